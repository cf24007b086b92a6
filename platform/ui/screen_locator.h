// Where an object appears on screen, so scripts can press it by name.
#pragma once

#include <optional>

#include "platform/math.h"

namespace ds {

class SceneObject;

// A component that knows its world-space box (renderers) can implement this, so the
// locator can aim at the middle of what is drawn.
class WorldBoundsSource {
 public:
  virtual ~WorldBoundsSource() = default;
  virtual Bounds WorldBounds() const = 0;
};

// The screen point (pixels, bottom-left origin) at the middle of an object: the centre of
// its UI rect; otherwise the main camera's projection of the centre of its collider (3D,
// then 2D), of a WorldBoundsSource's box, or of its position. None when the object is
// inactive, has no UI rect and there is no main camera, or lies behind the camera.
std::optional<Vec2> LocateOnScreen(const SceneObject& object);

}  // namespace ds
