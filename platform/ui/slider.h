// A slider: a value between minValue and maxValue that the player sets by pressing or
// dragging along the slider. The fill rect is stretched and the handle placed to show it.
#pragma once

#include "platform/callbacks.h"
#include "platform/object_ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace ds {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public BeginDragHandler, public DragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;    // stretched from the start to the value
  Ref<RectTransform> handleRect;  // placed at the value
  Callbacks<float> onValueChanged;

  float value() const { return value_; }
  // Clamped (and rounded with wholeNumbers); onValueChanged runs when it changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  // The slider value a screen point stands for (along the slider's track).
  float ValueAtScreenPoint(Vec2 screen) const;

  void OnPointerDown(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void Awake() override;
  void Inspect(Inspector& out) const override;

 private:
  float Sanitize(float v) const;
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& event);
  const RectTransform* Track() const;

  float value_ = 0;
};

}  // namespace ds
