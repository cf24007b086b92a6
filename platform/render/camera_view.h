// Where the world lands on the canvas: the main camera reduced to what drawing needs.
//   Side:  orthographic, looking along +z; x right, y up (the drilling scene).
//   Above: looking straight down at the x/z plane; x right, z up the screen; the camera's
//          height sets the zoom through its field of view (the idle areas).
#pragma once

#include "platform/math.h"

namespace ds {

class Camera;

struct CameraView {
  enum class Kind { Side, Above };
  Kind kind = Kind::Side;
  Vec3 position;
  float orthographicSize = 5;  // side: half the visible height, world units
  float fieldOfView = 60;      // above: vertical angle, degrees
  Vec2 canvas{540, 960};       // logical canvas size
  Color background = Color::Hex(0x8fd3ff);
  // When set, points go through this camera's own projection (any angle, perspective or
  // not) instead of the two fixed views; `screen` is the runtime's screen size.
  const Camera* camera = nullptr;
  Vec2 screen{540, 960};

  // Pixels per world unit at the look-at distance (at `world` for a camera).
  float PixelsPerUnit() const;
  float PixelsPerUnitAt(Vec3 world) const;
  // World point to canvas pixels (origin top-left, y down).
  Vec2 WorldToCanvas(Vec3 world) const;
  // Canvas pixel to the world point on the view plane (z = camera plane for side views,
  // y = 0 for views from above).
  Vec3 CanvasToWorld(Vec2 canvas_point) const;
};

}  // namespace ds
