// The loading scene: waits a second, then loads the idle area the tuning asks for and
// animates the dots until the load is done.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/render/text_renderer.h"

namespace ds {

class LoadingManager : public Component {
 public:
  // The text that shows the animated dots (set with the scene; skipped when absent).
  Ref<TextRenderer> txtLoadingTextDots;

  void Start() override;
  void Inspect(Inspector& out) const override;

  // The scene the loading scene opens: "RefineryArea" or "MainScreen".
  static std::string_view NextSceneName();

 private:
  Routine LoadNextScene();
};

}  // namespace ds
