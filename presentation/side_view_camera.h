// The drilling scene's camera as the game code needs it: an orthographic side view, to
// project the drag area onto the screen and to turn the pointer back into the world.
// TODO(rt-scene): stands in for the scene layer's Camera component until it lands.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/render/camera_view.h"

class SideViewCamera : public ds::Component {
 public:
  float orthographicSize = 5;  // half the visible height, world units
  ds::Color background = ds::Color::Hex(0x8fd3ff);

  // The camera tagged "MainCamera" with this component, if any.
  static SideViewCamera* Main();

  ds::CameraView View() const;
  // Input screen coordinates: logical pixels, bottom-left origin, y up.
  ds::Vec2 WorldToScreenPoint(ds::Vec3 world) const;
  // The world point under a screen point, `depth` in front of the camera.
  ds::Vec3 ScreenToWorldPoint(ds::Vec2 screen, float depth) const;

  void Inspect(ds::Inspector& out) const override;
};
