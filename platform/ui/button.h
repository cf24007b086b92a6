// A push button: onClick runs when the player presses and releases over it.
#pragma once

#include "platform/callbacks.h"
#include "platform/ui/selectable.h"

namespace ds {

class Button : public Selectable, public PointerClickHandler {
 public:
  Callbacks<> onClick;

  void OnPointerClick(PointerEventData& event) override;
  // A click from code or a script: runs onClick when the button is interactable.
  // Returns whether it ran.
  bool Click();
};

}  // namespace ds
