#include "platform/render/camera_view.h"

#include <cmath>

namespace ds {

float CameraView::PixelsPerUnit() const {
  float half_height = orthographicSize;
  if (kind == Kind::Above) half_height = std::fabs(position.y) * std::tan(fieldOfView * 0.5f * kDegToRad);
  if (!(half_height > 1e-4f)) half_height = 1e-4f;  // a camera on the ground still draws
  return canvas.y * 0.5f / half_height;
}

Vec2 CameraView::WorldToCanvas(Vec3 world) const {
  const float ppu = PixelsPerUnit();
  const float up = kind == Kind::Side ? world.y - position.y : world.z - position.z;
  return {canvas.x * 0.5f + (world.x - position.x) * ppu, canvas.y * 0.5f - up * ppu};
}

Vec3 CameraView::CanvasToWorld(Vec2 p) const {
  const float ppu = PixelsPerUnit();
  const float x = position.x + (p.x - canvas.x * 0.5f) / ppu;
  const float up = (canvas.y * 0.5f - p.y) / ppu;
  if (kind == Kind::Side) return {x, position.y + up, 0};
  return {x, 0, position.z + up};
}

}  // namespace ds
