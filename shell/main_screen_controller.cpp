#include "shell/main_screen_controller.h"

#include "platform/inspector.h"
#include "platform/runtime.h"

namespace ds {

void MainScreenController::Update() {
  if (leaving_ || !GameInput().GetPointerUp()) return;
  leaving_ = true;  // one load, however many taps arrive before it is carried out
  Runtime::Current().LoadScene(playSceneName);
}

void MainScreenController::Inspect(Inspector& out) const {
  out.Field("playSceneName", std::string_view(playSceneName));
}

}  // namespace ds
