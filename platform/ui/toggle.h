// An on/off switch: a click flips isOn; the check graphic is shown while on.
#pragma once

#include "platform/callbacks.h"
#include "platform/object_ref.h"
#include "platform/ui/selectable.h"

namespace ds {

class Toggle : public Selectable, public PointerClickHandler {
 public:
  Ref<Graphic> graphic;  // the check mark
  Callbacks<bool> onValueChanged;

  bool isOn() const { return is_on_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(PointerEventData& event) override;
  void Awake() override;
  void Inspect(Inspector& out) const override;

 private:
  void UpdateGraphic();
  bool is_on_ = true;
};

}  // namespace ds
