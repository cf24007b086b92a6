/*
 * Converts between world units and canvas pixels. With `camera` set, points go through its
 * projection and are rescaled between screen and canvas size; otherwise one uniform scale about
 * the canvas centre does it. The two scale methods call each other, but in opposite cases of
 * `camera`, so the calls end.
 */
#include "platform/render/camera_view.h"

#include <cmath>

#include "platform/camera.h"
#include "platform/transform.h"

namespace ds {

float CameraView::PixelsPerUnit() const {
  if (camera) {
    const Vec3 ahead = camera->transform().position() + camera->transform().rotation().Rotate({0, 0, 10});
    return PixelsPerUnitAt(ahead);
  }
  // Half the visible height in world units: size 5 on a canvas 960 high gives 480 / 5 = 96 pixels
  // per unit. From above, height 10 and 60 degrees give 10 * tan(30) = 5.77, about 83 pixels.
  float half_height = orthographicSize;
  if (kind == Kind::Above) half_height = std::fabs(position.y) * std::tan(fieldOfView * 0.5f * kDegToRad);
  if (!(half_height > 1e-4f)) half_height = 1e-4f;  // a camera on the ground still draws
  return canvas.y * 0.5f / half_height;
}

float CameraView::PixelsPerUnitAt(Vec3 world) const {
  if (!camera) return PixelsPerUnit();
  const Vec3 right = camera->transform().rotation().Rotate({1, 0, 0});
  // One unit along the camera's right, measured on the canvas, is the scale at this point.
  const Vec2 a = WorldToCanvas(world), b = WorldToCanvas(world + right);
  return (b - a).Length();
}

Vec2 CameraView::WorldToCanvas(Vec3 world) const {
  if (camera) {
    const Vec3 s = camera->WorldToScreenPoint(world);
    const float kx = screen.x > 0 ? canvas.x / screen.x : 1, ky = screen.y > 0 ? canvas.y / screen.y : 1;
    return {s.x * kx, canvas.y - s.y * ky};
  }
  const float ppu = PixelsPerUnit();
  const float up = kind == Kind::Side ? world.y - position.y : world.z - position.z;
  return {canvas.x * 0.5f + (world.x - position.x) * ppu, canvas.y * 0.5f - up * ppu};
}

Vec3 CameraView::CanvasToWorld(Vec2 p) const {
  if (camera) {
    const float kx = canvas.x > 0 ? screen.x / canvas.x : 1, ky = canvas.y > 0 ? screen.y / canvas.y : 1;
    return camera->ScreenToWorldPoint({p.x * kx, (canvas.y - p.y) * ky, 10});
  }
  const float ppu = PixelsPerUnit();
  const float x = position.x + (p.x - canvas.x * 0.5f) / ppu;
  const float up = (canvas.y * 0.5f - p.y) / ppu;
  if (kind == Kind::Side) return {x, position.y + up, 0};
  return {x, 0, position.z + up};
}

}  // namespace ds
