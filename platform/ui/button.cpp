/*
 * Pointer clicks and scripted clicks share one path, gated by IsInteractable.
 */
#include "platform/ui/button.h"

namespace ds {

void Button::OnPointerClick(PointerEventData&) { Click(); }

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

}  // namespace ds
