// The start screen shown when the refinery area is switched off: a tap anywhere starts
// drilling.
#pragma once

#include <string>

#include "platform/component.h"

namespace ds {

class MainScreenController : public Component {
 public:
  std::string playSceneName = "GamePlay";  // set with the scene

  void Update() override;
  void Inspect(Inspector& out) const override;

 private:
  bool leaving_ = false;
};

}  // namespace ds
