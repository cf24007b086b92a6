// A camera: how the world maps to the screen and back.
//
// The camera looks along its local +z with local +y up. Screen points are logical pixels
// of the runtime's ScreenState, origin bottom-left, y up; the z of a screen point is the
// distance in front of the camera along its view direction. Viewport points run 0..1.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ray.h"

namespace ds {

class Camera : public Component {
 public:
  bool orthographic = false;
  float orthographicSize = 5;  // half the visible height, in world units
  float fieldOfView = 60;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor = Color::Hex(0x314d79);
  int depth = 0;  // cameras draw in increasing depth

  // The first enabled camera whose object is tagged "MainCamera", or null.
  static Camera* main();
  // Every enabled camera, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  // From the near plane through the screen point, away from the camera.
  Ray ScreenPointToRay(Vec2 screen) const;
  Ray ViewportPointToRay(Vec2 viewport) const;

  // A world point in the camera's own frame (x right, y up, z forward), without scale.
  Vec3 WorldToCameraSpace(Vec3 world) const;
  Vec3 CameraToWorldSpace(Vec3 local) const;

  void OnEnable() override;
  void OnDisable() override;
  void Inspect(Inspector& out) const override;
};

}  // namespace ds
