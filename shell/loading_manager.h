// The loading scene: waits a second, then loads the idle area the tuning asks for and
// animates the dots until the load is done.
#pragma once

#include <string>

#include "platform/component.h"

namespace ds {

class LoadingManager : public Component {
 public:
  // The text that shows the animated dots.
  // TODO(ui): becomes a reference to the canvas text once the UI text component is in.
  std::string txtLoadingTextDots = ".";

  void Start() override;
  void Inspect(Inspector& out) const override;

  // The scene the loading scene opens: "RefineryArea" or "MainScreen".
  static std::string_view NextSceneName();

 private:
  Routine LoadNextScene();
};

}  // namespace ds
