// Shared behaviour of controls the player presses: interactable flag, pressed state and
// the tint the renderer applies to the control's target graphic.
#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"

namespace ds {

struct ColorBlock {
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
};

enum class SelectionState { Normal, Pressed, Disabled };

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable = true;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // tinted by state; defaults to a graphic on the same object

  // Interactable, enabled and active: the control reacts to the pointer.
  bool IsInteractable() const;
  SelectionState state() const;
  // The colour the renderer multiplies the target graphic's colour with.
  Color CurrentTint() const;
  bool isPressed() const { return pressed_; }
  // targetGraphic, or a graphic on the same object.
  Graphic* target() const;

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnDisable() override;
  void Inspect(Inspector& out) const override;

 private:
  bool pressed_ = false;
};

}  // namespace ds
