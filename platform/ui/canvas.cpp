/*
 * Keeps one static list of enabled canvases and turns it into the flat, back-to-front list of
 * graphics that hit testing walks. Enabling adds a canvas and disabling removes it; a query then
 * picks the roots, sorts them and walks their object trees. Nested canvases are not sorted on
 * their own: their graphics come out at their place in the root's tree. Scale and placement are
 * worked out on demand from the current screen size.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace ds {

namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// Pushing an object's own graphics before its children's is what puts parents underneath. Children
// need just activeSelf, because the walk reaches them through active parents.
void CollectGraphics(SceneObject& object, std::vector<Graphic*>& out) {
  if (!object.activeInHierarchy()) return;
  for (auto& c : object.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsActiveAndEnabled()) out.push_back(g);
  for (auto& child : object.children())
    if (child->activeSelf() && !child->IsDestroyed()) CollectGraphics(*child, out);
}
}  // namespace

void Canvas::Awake() {
  if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  auto& list = Registry();
  // A second entry would list the canvas's graphics twice in every query.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  EventSystem::Current();  // UI needs pointer events
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

float Canvas::scaleFactor() const {
  if (renderMode == RenderMode::WorldSpace) return 1;
  const ScreenState& screen = Runtime::Current().screen();
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.width <= 0 || screen.height <= 0) return 1;
  // Blend in log space, so halfway between matching width and height is fair to both.
  float log_w = std::log2(static_cast<float>(screen.width) / referenceResolution.x);
  float log_h = std::log2(static_cast<float>(screen.height) / referenceResolution.y);
  // For example, a 1080 x 960 screen against 540 x 960 gives logs 1 and 0; a match of 0.5 yields
  // 2^0.5, about 1.41, not the plain mean 1.5.
  return std::exp2(mathf::LerpUnclamped(log_w, log_h, mathf::Clamp01(matchWidthOrHeight)));
}

void Canvas::SyncToScreen() const {
  if (renderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
  const ScreenState& screen = Runtime::Current().screen();
  float s = scaleFactor();
  Transform& t = transform();
  Vec3 centre{screen.width * 0.5f, screen.height * 0.5f, 0};
  if (!(t.position() == centre)) t.SetPosition(centre);
  if (!(t.localScale() == Vec3{s, s, 1})) t.SetLocalScale({s, s, 1});
  if (!(t.rotation() == Quat{})) t.SetRotation({});
  if (auto* rt = gameObject().GetComponent<RectTransform>()) {
    // The size is in canvas units, so scale times size fills the screen: 1080 x 2400 matched by
    // height gives s = 2.5 and a 432 x 960 rectangle.
    rt->sizeDelta = {screen.width / s, screen.height / s};
    rt->pivot = {0.5f, 0.5f};
  }
}

bool Canvas::isRootCanvas() const {
  // Starts at the parent, and a disabled canvas above does not count, so disabling an outer canvas
  // makes the inner ones roots.
  for (SceneObject* p = gameObject().parent(); p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

Canvas* Canvas::RootOf(const SceneObject& object) {
  Canvas* found = nullptr;
  for (const SceneObject* o = &object; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) found = c;
  return found;
}

void Canvas::RootCanvasesInDrawOrder(std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : Registry())
    if (c->isRootCanvas()) out.push_back(c);
  // A stable insertion sort in place: std::stable_sort takes a temporary buffer on every
  // frame, and there are only a handful of root canvases.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j]->sortingOrder < out[j - 1]->sortingOrder; --j) std::swap(out[j], out[j - 1]);
}

void Canvas::GraphicsInDrawOrder(std::vector<Graphic*>& out, std::vector<Canvas*>& scratch) {
  out.clear();
  RootCanvasesInDrawOrder(scratch);
  for (Canvas* c : scratch) CollectGraphics(c->gameObject(), out);
}

}  // namespace ds
