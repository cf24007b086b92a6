/*
 * Keeps a number within limits and shows it by moving the anchors of a fill and a handle. Pointer
 * events turn a screen point into a fraction of the track, then into a value that goes through
 * SetValue, the path that notifies listeners. Values set in code pass through the same Sanitize
 * step.
 */
#include "platform/ui/slider.h"
#include "platform/inspector.h"

#include <cmath>

#include "platform/scene_object.h"

namespace ds {

namespace {
bool Horizontal(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
}  // namespace

void Slider::Awake() {
  value_ = Sanitize(value_);
  UpdateVisuals();
}

float Slider::Sanitize(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // NaN must go before the clamp: it equals nothing, itself included, so SetValue would see a
  // change every time.
  if (std::isnan(v)) v = lo;
  v = mathf::Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValue(float v) {
  v = Sanitize(v);
  // An unchanged value stops here, so a listener that sets the same value again does not start a
  // loop.
  if (v == value_) return;
  value_ = v;
  // Runs before the listeners, so they find the fill and handle anchors already matching the new
  // value.
  UpdateVisuals();
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Sanitize(v);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // An empty range has no fraction to compute, so it counts as the start of the track.
  if (minValue == maxValue) return 0;
  return mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float t) { SetValue(mathf::LerpUnclamped(minValue, maxValue, mathf::Clamp01(t))); }

const RectTransform* Slider::Track() const {
  // The handle or fill moves inside its parent; that parent is the track.
  if (const RectTransform* h = handleRect.Get())
    if (const RectTransform* p = h->parentRect()) return p;
  if (const RectTransform* f = fillRect.Get())
    if (const RectTransform* p = f->parentRect()) return p;
  return gameObject().GetComponent<RectTransform>();
}

// Without a track, a hit on its plane or a positive length, the current value comes back, so the
// pointer asks for no change.
float Slider::ValueAtScreenPoint(Vec2 screen) const {
  const RectTransform* track = Track();
  if (!track) return value_;
  std::optional<Vec2> local = track->ScreenToLocalPoint(screen);
  if (!local) return value_;
  Rect r = track->rect();
  bool horizontal = Horizontal(direction);
  float length = horizontal ? r.width : r.height;
  if (length <= 0) return value_;
  float t = horizontal ? (local->x - r.x) / length : (local->y - r.y) / length;
  t = mathf::Clamp01(t);
  if (Reversed(direction)) t = 1 - t;
  // On a track from x = -100 to 100, a local x of 50 gives t = 0.75, or 7.5 in a range of 0 to 10.
  // Right to left, t becomes 0.25 and the value 2.5, which whole numbers round to 3.
  return Sanitize(mathf::LerpUnclamped(minValue, maxValue, t));
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  bool horizontal = Horizontal(direction);
  bool reversed = Reversed(direction);
  if (RectTransform* fill = fillRect.Get()) {
    // The fill grows from the end where the value starts: at t = 0.3 it spans 0 to 0.3, or 0.7 to
    // 1 when reversed. Only anchors along the slide axis change, and the elements move at their
    // next layout sync.
    float lo = reversed ? 1 - t : 0, hi = reversed ? 1 : t;
    if (horizontal) {
      fill->anchorMin.x = lo;
      fill->anchorMax.x = hi;
    } else {
      fill->anchorMin.y = lo;
      fill->anchorMax.y = hi;
    }
  }
  if (RectTransform* handle = handleRect.Get()) {
    float at = reversed ? 1 - t : t;
    if (horizontal) {
      handle->anchorMin.x = handle->anchorMax.x = at;
    } else {
      handle->anchorMin.y = handle->anchorMax.y = at;
    }
  }
}

void Slider::SetFromPointer(const PointerEventData& event) {
  if (IsInteractable()) SetValue(ValueAtScreenPoint(event.position));
}

void Slider::OnPointerDown(PointerEventData& event) {
  // The base handler sets the pressed flag first, so listeners called by the value change already
  // see the control as pressed.
  Selectable::OnPointerDown(event);
  SetFromPointer(event);
}

void Slider::OnBeginDrag(PointerEventData& event) { SetFromPointer(event); }

void Slider::OnDrag(PointerEventData& event) { SetFromPointer(event); }

}  // namespace ds

namespace ds {

void Slider::Inspect(Inspector& out) const {
  Selectable::Inspect(out);
  out.Field("value", value_);
  out.Field("minValue", minValue);
  out.Field("maxValue", maxValue);
}

}  // namespace ds
