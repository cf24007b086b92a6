/*
 * Tries its sources for a screen point in a fixed order, each reached only when the one before is
 * absent. An element on a canvas is settled by its rect alone and does not fall back to the camera
 * path.
 */
#include "platform/ui/screen_locator.h"

#include "platform/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace ds {

std::optional<Vec2> LocateOnScreen(const SceneObject& object) {
  if (!object.activeInHierarchy() || object.IsDestroyed()) return std::nullopt;
  if (const RectTransform* rt = object.GetComponent<RectTransform>(); rt && Canvas::RootOf(object)) {
    Rect r = rt->ScreenRect();
    // ScreenRect returns an all-zero rect when it cannot project, so that counts as no place
    // rather than the screen's corner.
    if (r.width <= 0 && r.height <= 0 && r.x == 0 && r.y == 0) return std::nullopt;
    return Vec2{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  const Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  Vec3 world = object.transform().position();
  if (const Collider* c = object.GetComponentInChildren<Collider>()) {
    world = c->bounds().center;
  } else if (const Collider2D* c2 = object.GetComponentInChildren<Collider2D>()) {
    world = c2->bounds().center;
  } else if (const WorldBoundsSource* b = object.GetComponentInChildren<WorldBoundsSource>()) {
    world = b->WorldBounds().center;
  }
  Vec3 s = cam->WorldToScreenPoint(world);
  // On their own, x and y cannot tell a point behind the camera from one in front.
  if (s.z < 0) return std::nullopt;
  return Vec2{s.x, s.y};
}

}  // namespace ds
