/*
 * Works out which part of an element's rectangle a picture covers: DrawRect fits the sprite,
 * FilledRect cuts that down for straight fills, and RadialArc gives the sweep for round ones.
 */
#include "platform/ui/image.h"
#include "platform/inspector.h"

#include "platform/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace ds {

void Image::SetFillAmount(float amount) { fill_amount_ = ClampFillAmount(amount); }

Rect Image::DrawRect() const {
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  Rect r = rt ? rt->rect() : Rect{};
  if (!preserveAspect || spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  float sprite_aspect = spriteSize.x / spriteSize.y;
  // An element wider than the sprite keeps its height and centres the narrower picture: a 200x100
  // rect with a 50x50 sprite gives w = 100 and moves x by 50.
  if (r.width / r.height > sprite_aspect) {
    float w = r.height * sprite_aspect;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
  }
  float h = r.width / sprite_aspect;
  return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

Rect Image::FilledRect() const {
  if (type == ImageType::Simple || fillMethod == FillMethod::Radial360) return DrawRect();
  return FillRect(DrawRect(), fill_amount_, fillSettings());
}

void Image::RadialArc(float& start_degrees, float& sweep_degrees) const {
  static constexpr float kOriginAngle[4] = {270, 0, 90, 180};  // bottom, right, top, left
  int origin = fillOrigin >= 0 && fillOrigin < 4 ? fillOrigin : 0;
  start_degrees = kOriginAngle[origin];
  // A clockwise fill of 0.25 from the top starts at 90 and sweeps -90, ending at 0 degrees.
  sweep_degrees = 360.0f * fill_amount_ * (fillClockwise ? -1.0f : 1.0f);
}

}  // namespace ds

namespace ds {

void Image::Inspect(Inspector& out) const {
  out.Field("sprite", std::string_view(sprite));
  out.Field("fillAmount", fill_amount_);
}

}  // namespace ds
