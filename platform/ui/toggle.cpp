/*
 * Keeps the on/off state and its check graphic in step. Clicks go through SetIsOn, which also
 * tells the listeners; SetIsOnWithoutNotify changes the state silently.
 */
#include "platform/ui/toggle.h"
#include "platform/inspector.h"

namespace ds {

void Toggle::Awake() { UpdateGraphic(); }

void Toggle::SetIsOn(bool on) {
  // An equal value ends here, so a listener that sets the same value again cannot loop.
  if (on == is_on_) return;
  is_on_ = on;
  UpdateGraphic();
  onValueChanged.Invoke(is_on_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  is_on_ = on;
  UpdateGraphic();
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(is_on_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!is_on_);
}

}  // namespace ds

namespace ds {

void Toggle::Inspect(Inspector& out) const {
  Selectable::Inspect(out);
  out.Field("isOn", is_on_);
}

}  // namespace ds
