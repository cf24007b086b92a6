/*
 * Keeps a control's pressed flag in step with pointer events and derives its state and tint from
 * it. Both are computed on each call, so a change to interactable or to the colours shows at once.
 */
#include "platform/ui/selectable.h"
#include "platform/inspector.h"

#include "platform/scene_object.h"

namespace ds {

bool Selectable::IsInteractable() const { return interactable && IsActiveAndEnabled(); }

SelectionState Selectable::state() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

Color Selectable::CurrentTint() const {
  Color c = colors.normalColor;
  switch (state()) {
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
    case SelectionState::Normal: break;
  }
  float m = colors.colorMultiplier;
  // Alpha is scaled too, and clamping caps a bright multiplier: 0.78 times 1.5 is 1.17, which
  // becomes 1.
  return {mathf::Clamp01(c.r * m), mathf::Clamp01(c.g * m), mathf::Clamp01(c.b * m), mathf::Clamp01(c.a * m)};
}

Graphic* Selectable::target() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return gameObject().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

// A disabled control may not hear the release, and would otherwise come back still pressed.
void Selectable::OnDisable() { pressed_ = false; }

}  // namespace ds

namespace ds {

void Selectable::Inspect(Inspector& out) const {
  out.Field("interactable", interactable);
  // Indexed by the enum's value, so the order must match SelectionState.
  const char* names[] = {"Normal", "Pressed", "Disabled"};
  out.Field("state", names[static_cast<int>(state())]);
}

}  // namespace ds
