/*
 * Ties a drawn element to the RectTransform on its object: asking for the reference adds one if it
 * is missing, while a hit test without one simply fails and adds nothing.
 */
#include "platform/ui/graphic.h"

#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace ds {

RectTransform& Graphic::rectTransform() {
  if (auto* rt = gameObject().GetComponent<RectTransform>()) return *rt;
  return *gameObject().AddComponent<RectTransform>();
}

Canvas* Graphic::canvas() const { return Canvas::RootOf(gameObject()); }

bool Graphic::HitTest(Vec2 screen) const {
  if (!raycastTarget || !IsActiveAndEnabled()) return false;
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  return rt && rt->ContainsScreenPoint(screen);
}

}  // namespace ds
