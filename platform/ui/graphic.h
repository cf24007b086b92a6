// Something a canvas draws (an image, a text). Graphics are what the pointer hits.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace ds {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::White();
  // Whether the pointer can land on this graphic (a decorative overlay turns it off).
  bool raycastTarget = true;

  // The RectTransform on the same object (added on first use if missing).
  RectTransform& rectTransform();
  Canvas* canvas() const;
  // Whether the graphic takes the pointer at a screen point (active, enabled, a raycast
  // target, the point inside its rect). Override to let presses through in places (a
  // tutorial overlay with a hole over the highlighted object).
  virtual bool HitTest(Vec2 screen) const;
};

}  // namespace ds
