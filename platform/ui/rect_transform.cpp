/*
 * Turns anchors, pivot, size and anchored position into a local position on the element's
 * Transform, and answers screen and world queries from the result. SyncLayout does the placing,
 * parents first, and the position queries run it before they read the transform, so layout is
 * brought up to date on demand. It remembers the position and anchor reference it last wrote,
 * which is how a later pass tells a direct move from its own output. Sizes are not cached: rect()
 * computes them up the parent chain.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/inspector.h"
#include "platform/scene_object.h"
#include "platform/ui/canvas.h"

namespace ds {

RectTransform* RectTransform::parentRect() const {
  SceneObject* p = gameObject().parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const { return Canvas::RootOf(gameObject()); }

Rect RectTransform::rect() const {
  Vec2 size = sizeDelta;
  if (const RectTransform* parent = parentRect()) {
    Rect pr = parent->rect();
    // Under a parent 400 wide, anchors 0 and 1 with a sizeDelta of -20 give a width of 380.
    size = size + Vec2{(anchorMax.x - anchorMin.x) * pr.width, (anchorMax.y - anchorMin.y) * pr.height};
  } else if (const Canvas* canvas = gameObject().GetComponent<Canvas>()) {
    canvas->SyncToScreen();
    // Read again, because syncing the canvas may have changed this element's sizeDelta after the
    // copy above was taken.
    size = sizeDelta;
  }
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference(const Rect& pr) const {
  Vec2 lo{pr.x + anchorMin.x * pr.width, pr.y + anchorMin.y * pr.height};
  Vec2 hi{pr.x + anchorMax.x * pr.width, pr.y + anchorMax.y * pr.height};
  // The pivot picks the point between the two anchors: with a parent from x = -200 to 200, anchors
  // 0.25 and 0.75 lie at -100 and 100, and a pivot of 0.5 refers to 0.
  return {lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
}

void RectTransform::SyncLayout() const {
  const RectTransform* parent = parentRect();
  if (!parent) {
    if (const Canvas* canvas = gameObject().GetComponent<Canvas>()) canvas->SyncToScreen();
    return;
  }
  parent->SyncLayout();
  Vec2 ref = AnchorReference(parent->rect());
  Transform& t = transform();
  Vec3 local = t.localPosition();
  // After the first write, a difference from the written position means a direct move. Before it,
  // a nonzero x or y does, unless an anchored position was already set while there was no parent
  // rect to lay out against.
  bool placed_directly = has_written_ ? !(local == written_local_)
                                      : (!anchored_set_ && (local.x != 0 || local.y != 0));
  if (placed_directly) {
    // Someone placed the transform directly (a follower, or the scene before any layout):
    // that placement is the anchored position, measured from the anchors it was made under.
    Vec2 from = has_written_ ? last_reference_ : ref;
    // With a last reference of 0, an element moved to x = 30 gets an anchored x of 30; if the
    // reference is now 50, it is placed at 80.
    anchored_ = {local.x - from.x, local.y - from.y};
  }
  Vec3 placed{ref.x + anchored_.x, ref.y + anchored_.y, local.z};
  if (!(placed == local)) t.SetLocalPosition(placed);
  written_local_ = placed;
  last_reference_ = ref;
  has_written_ = true;
}

Vec2 RectTransform::anchoredPosition() const {
  SyncLayout();
  return anchored_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  // This first sync absorbs any direct move of the transform. Without it, the sync below would
  // take that move for the newer placement and overwrite the position being set.
  SyncLayout();
  anchored_ = position;
  anchored_set_ = true;
  SyncLayout();
}

void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  pivot = {0.5f, 0.5f};
  // Comes last so that the sync inside it places the element by the new anchors and pivot.
  SetAnchoredPosition({0, 0});
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  SyncLayout();
  Rect r = rect();
  const Transform& t = transform();
  out[0] = t.TransformPoint({r.x, r.y, 0});
  out[1] = t.TransformPoint({r.x, r.y + r.height, 0});
  out[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
  out[3] = t.TransformPoint({r.x + r.width, r.y, 0});
}

std::optional<Vec2> RectTransform::WorldToScreen(Vec3 world) const {
  const Canvas* canvas = rootCanvas();
  if (!canvas || canvas->renderMode == RenderMode::ScreenSpaceOverlay) return Vec2{world.x, world.y};
  const Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  Vec3 s = cam->WorldToScreenPoint(world);
  return Vec2{s.x, s.y};
}

Rect RectTransform::ScreenRect() const {
  Vec3 corners[4];
  GetWorldCorners(corners);
  Vec2 lo{kInfinity, kInfinity}, hi{-kInfinity, -kInfinity};
  for (const Vec3& c : corners) {
    std::optional<Vec2> s = WorldToScreen(c);
    if (!s) return {};
    lo = {std::min(lo.x, s->x), std::min(lo.y, s->y)};
    hi = {std::max(hi.x, s->x), std::max(hi.y, s->y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::ScreenCenter() const {
  Rect r = ScreenRect();
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

std::optional<Vec2> RectTransform::ScreenToLocalPoint(Vec2 screen) const {
  SyncLayout();
  const Canvas* canvas = rootCanvas();
  Ray ray;
  if (!canvas || canvas->renderMode == RenderMode::ScreenSpaceOverlay) {
    ray = {{screen.x, screen.y, -1e6f}, {0, 0, 1}};
  } else {
    const Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    ray = cam->ScreenPointToRay(screen);
  }
  // Meet the element's plane, then read the point in the element's own frame.
  const Transform& t = transform();
  Vec3 o = t.TransformPoint({0, 0, 0});
  // The normal comes from the element's own x and y axes, so rotation is accounted for. It need
  // not have unit length, since its scale cancels out in the division for dist.
  Vec3 n = Cross(t.TransformPoint({1, 0, 0}) - o, t.TransformPoint({0, 1, 0}) - o);
  float denom = Dot(n, ray.direction);
  // Near zero when the ray runs along the plane, or when a zero scale collapses an axis; dividing
  // would give a meaningless distance.
  if (std::fabs(denom) < 1e-12f) return std::nullopt;
  float dist = Dot(n, o - ray.origin) / denom;
  Vec3 local = t.InverseTransformPoint(ray.GetPoint(dist));
  return Vec2{local.x, local.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  std::optional<Vec2> p = ScreenToLocalPoint(screen);
  return p && rect().Contains(*p);
}

}  // namespace ds

namespace ds {

void RectTransform::Inspect(Inspector& out) const {
  Vec2 a = anchoredPosition();
  out.Field("anchoredPosition", Vec3{a.x, a.y, 0});
  out.Field("sizeDelta", Vec3{sizeDelta.x, sizeDelta.y, 0});
  Rect r = ScreenRect();
  out.Field("screenRect", Vec3{r.x, r.y, 0});
  out.Field("screenSize", Vec3{r.width, r.height, 0});
}

}  // namespace ds
