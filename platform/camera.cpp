/*
 * Maps points between world, camera, viewport and screen space, and keeps the list of enabled
 * cameras that main() searches. Screen conversions go through viewport space, where the work is
 * done with half the height and width of the view: fixed when orthographic, growing with depth in
 * perspective. The z of a viewport or screen point carries the camera-space depth unchanged, which
 * is what lets ScreenToWorldPoint undo WorldToScreenPoint.
 */
#include "platform/camera.h"
#include "platform/inspector.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "platform/ui/event_system.h"

namespace ds {

namespace {
// Enabled cameras. One runtime runs at a time, and a camera leaves the list when it is
// disabled or destroyed, so a plain list is enough.
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> cameras;
  return cameras;
}

constexpr float kMinDepth = 1e-6f;
}  // namespace

void Camera::OnEnable() {
  auto& list = Registry();
  // The search keeps a camera from being listed twice if it is enabled again without a disable
  // between.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  EventSystem::Current();  // scene objects under the pointer are found through the camera
}

void Camera::OnDisable() { std::erase(Registry(), this); }

Camera* Camera::main() {
  for (Camera* c : Registry())
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

int Camera::pixelWidth() const { return Runtime::Current().screen().width; }
int Camera::pixelHeight() const { return Runtime::Current().screen().height; }

float Camera::aspect() const {
  // A screen of zero height counts as square, which avoids a division by zero.
  int h = pixelHeight();
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vec3 Camera::WorldToCameraSpace(Vec3 world) const {
  return transform().rotation().Inverse().Rotate(world - transform().position());
}

Vec3 Camera::CameraToWorldSpace(Vec3 local) const {
  return transform().rotation().Rotate(local) + transform().position();
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 p = WorldToCameraSpace(world);
  float half_h, half_w;
  if (orthographic) {
    half_h = orthographicSize;
  } else {
    // A point behind the camera keeps its sign (it lands mirrored), as followers expect.
    float depth = std::fabs(p.z) < kMinDepth ? std::copysign(kMinDepth, p.z == 0 ? 1.0f : p.z) : p.z;
    // Depth is held at least kMinDepth away from 0 because half_h is a divisor below. At 60
    // degrees a depth of 10 gives about 5.77 and a depth of -10 gives -5.77, which flips both
    // axes.
    half_h = depth * std::tan(fieldOfView * 0.5f * kDegToRad);
  }
  half_w = half_h * aspect();
  float vx = half_w != 0 ? p.x / half_w : 0;
  float vy = half_h != 0 ? p.y / half_h : 0;
  // The z returned is the true depth, not the one adjusted for the division.
  return {(vx + 1) * 0.5f, (vy + 1) * 0.5f, p.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  float vx = viewport.x * 2 - 1, vy = viewport.y * 2 - 1;
  // In perspective the depth sets the size of the view, so with z = 0 any viewport point lands on
  // the camera's position.
  float half_h = orthographic ? orthographicSize : viewport.z * std::tan(fieldOfView * 0.5f * kDegToRad);
  float half_w = half_h * aspect();
  return CameraToWorldSpace({vx * half_w, vy * half_h, viewport.z});
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  // A width or height of 0 is taken as 1 to keep the division finite; the reverse conversion
  // multiplies and needs no such floor.
  float w = static_cast<float>(std::max(1, pixelWidth())), h = static_cast<float>(std::max(1, pixelHeight()));
  return {screen.x / w, screen.y / h, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
  float vx = viewport.x * 2 - 1, vy = viewport.y * 2 - 1;
  if (orthographic) {
    float half_h = orthographicSize, half_w = half_h * aspect();
    // Orthographic rays are parallel: the viewport point shifts the origin and leaves the
    // direction alone.
    Vec3 origin = CameraToWorldSpace({vx * half_w, vy * half_h, nearClipPlane});
    return {origin, Normalized(transform().rotation().Rotate({0, 0, 1}))};
  }
  float tan_half = std::tan(fieldOfView * 0.5f * kDegToRad);
  // With z at 1, multiplying by nearClipPlane puts the origin exactly on the near plane, so the
  // vector must not be normalised until after that. At 60 degrees and aspect 2, the middle of the
  // right edge gives about (1.15, 0, 1).
  Vec3 dir_local{vx * tan_half * aspect(), vy * tan_half, 1};
  Vec3 origin = CameraToWorldSpace(dir_local * nearClipPlane);
  return {origin, Normalized(transform().rotation().Rotate(dir_local))};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  // The depth of 0 has no effect, as the ray takes x and y alone.
  Vec3 v = ScreenToViewportPoint({screen.x, screen.y, 0});
  return ViewportPointToRay({v.x, v.y});
}

}  // namespace ds

namespace ds {

void Camera::Inspect(Inspector& out) const {
  out.Field("orthographic", orthographic);
  // Reports the size setting that the current projection uses and leaves out the other.
  out.Field(orthographic ? "orthographicSize" : "fieldOfView", orthographic ? orthographicSize : fieldOfView);
  out.Field("position", transform().position());
}

}  // namespace ds
