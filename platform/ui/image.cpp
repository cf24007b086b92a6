#include "platform/ui/image.h"

#include "platform/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace ds {

void Image::SetFillAmount(float amount) { fill_amount_ = mathf::Clamp01(amount); }

Rect Image::DrawRect() const {
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  Rect r = rt ? rt->rect() : Rect{};
  if (!preserveAspect || spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  float sprite_aspect = spriteSize.x / spriteSize.y;
  if (r.width / r.height > sprite_aspect) {
    float w = r.height * sprite_aspect;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
  }
  float h = r.width / sprite_aspect;
  return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

Rect Image::FilledRect() const {
  Rect r = DrawRect();
  float f = fill_amount_;
  if (fillMethod == FillMethod::Horizontal) {
    float w = r.width * f;
    return {fillOrigin == kFillOriginRight ? r.x + r.width - w : r.x, r.y, w, r.height};
  }
  if (fillMethod == FillMethod::Vertical) {
    float h = r.height * f;
    return {r.x, fillOrigin == kFillOriginTop ? r.y + r.height - h : r.y, r.width, h};
  }
  return r;
}

void Image::RadialArc(float& start_degrees, float& sweep_degrees) const {
  static constexpr float kOriginAngle[4] = {270, 0, 90, 180};  // bottom, right, top, left
  int origin = fillOrigin >= 0 && fillOrigin < 4 ? fillOrigin : 0;
  start_degrees = kOriginAngle[origin];
  sweep_degrees = 360.0f * fill_amount_ * (fillClockwise ? -1.0f : 1.0f);
}

}  // namespace ds
