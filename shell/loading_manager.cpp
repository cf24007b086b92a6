#include "shell/loading_manager.h"

#include "content/scene_list.h"
#include "platform/inspector.h"
#include "platform/runtime.h"
#include "services/tamber_game_manager.h"
#include "shell/loading_dots.h"

namespace ds {

void LoadingManager::Start() { StartRoutine(LoadNextScene()); }

std::string_view LoadingManager::NextSceneName() {
  return TamberGameManager::Tuning().is_refinery_area_active() ? scene_names::kRefineryArea : scene_names::kMainScreen;
}

Routine LoadingManager::LoadNextScene() {
  co_await WaitForSeconds{1.0f};
  std::shared_ptr<AsyncOperation> load = Runtime::Current().LoadSceneAsync(NextSceneName());
  // The dots move every frame, not on a timer; a load that never completes keeps them going.
  for (int i = 0; !load->isDone; ++i) {
    if (txtLoadingTextDots) txtLoadingTextDots->text = LoadingDotsText(i);
    co_await NextFrame{};
  }
}

void LoadingManager::Inspect(Inspector& out) const {
  out.Field("txtLoadingTextDots", txtLoadingTextDots ? std::string_view(txtLoadingTextDots->text) : std::string_view());
}

}  // namespace ds
