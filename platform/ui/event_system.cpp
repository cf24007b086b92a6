/*
 * Turns the frame's pointer state into handler calls on scene objects. BeforeUpdate splits each
 * frame into Press, Move and Release; Press raycasts and fixes the targets, which later moves and
 * the release use even when the pointer has left them. Targets are held as Ref and looked up again
 * around handler calls, since handlers may destroy objects. An open dropdown is served first: it
 * takes the whole press, and list_press_ then routes moves and the release to the list instead of
 * the handlers. The graphics, canvas and hit buffers are members reused between queries.
 */
#include "platform/ui/event_system.h"

#include "platform/camera.h"
#include "platform/physics/physics.h"
#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace ds {

namespace {

template <class Handler>
bool HasHandler(const SceneObject& object) {
  for (auto& c : object.components())
    if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
  return false;
}

// The hit object or the nearest parent with a live handler of that kind.
template <class Handler>
SceneObject* FindHandlerTarget(SceneObject* start) {
  // Climbing lets a press on a label inside a button reach the button.
  for (SceneObject* o = start; o; o = o->parent())
    if (HasHandler<Handler>(*o)) return o;
  return nullptr;
}

// Calls every live handler of that kind on the object. The object is looked up again
// before each call, since a handler may destroy it.
template <class Handler, class Fn>
void Execute(const Ref<SceneObject>& target, Fn&& fn) {
  SceneObject* object = target.Get();
  if (!object) return;
  // The size is read again on each pass because a handler may add or remove components during the
  // loop.
  for (size_t i = 0; object && i < object->components().size(); ++i) {
    Component* c = object->components()[i].get();
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<Handler*>(c)) fn(*h);
    object = target.Get();
  }
}

}  // namespace

EventSystem& EventSystem::Current() { return Runtime::Current().System<EventSystem>(); }

void EventSystem::CollectGraphics() { Canvas::GraphicsInDrawOrder(graphics_, canvases_); }

// Fills out with UI hits first, then 3D hits, then 2D hits. The groups are not merged by distance,
// so callers that take the front entry get UI over any scene object, and a 3D hit over a 2D one.
void EventSystem::RaycastAll(Vec2 screen, std::vector<RaycastResult>& out) {
  out.clear();
  CollectGraphics();
  // Topmost first: the last drawn graphic lies on top.
  for (size_t i = graphics_.size(); i-- > 0;) {
    Graphic* g = graphics_[i];
    if (!g->HitTest(screen)) continue;
    RaycastResult r;
    r.gameObject = &g->gameObject();
    r.isUI = true;
    // Depth is the drawing position counted from 1: of three graphics, the last drawn has depth 3
    // and is tested first.
    r.depth = static_cast<int>(i) + 1;
    if (Canvas* c = g->canvas()) r.sortingOrder = c->sortingOrder;
    const RectTransform* rt = g->gameObject().GetComponent<RectTransform>();
    Vec2 centre = rt ? rt->ScreenCenter() : screen;
    r.worldPosition = {centre.x, centre.y, 0};
    r.screenPosition = screen;
    out.push_back(r);
  }
  Camera* cam = Camera::main();
  // Without a main camera there is no ray to cast, so the result holds UI hits alone.
  if (!cam) return;
  Ray ray = cam->ScreenPointToRay(screen);
  float far = cam->farClipPlane;
  Physics::RaycastAll(ray, far, hits3d_);
  for (const RaycastHit& h : hits3d_) {
    RaycastResult r;
    r.gameObject = &h.gameObject();
    r.distance = h.distance;
    r.worldPosition = h.point;
    r.screenPosition = screen;
    out.push_back(r);
  }
  Physics2D::GetRayIntersectionAll(ray, far, hits2d_);
  for (const RaycastHit2D& h : hits2d_) {
    RaycastResult r;
    r.gameObject = &h.gameObject();
    r.distance = h.distance;
    r.worldPosition = ray.GetPoint(h.distance);
    r.screenPosition = screen;
    out.push_back(r);
  }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) {
  std::vector<RaycastResult> out;
  RaycastAll(screen, out);
  return out;
}

std::optional<RaycastResult> EventSystem::RaycastTop(Vec2 screen) {
  RaycastAll(screen, results_);
  if (results_.empty()) return std::nullopt;
  return results_.front();
}

bool EventSystem::IsPointerOverUI() { return IsPointerOverUI(Runtime::Current().input().pointerPosition()); }

bool EventSystem::IsPointerOverUI(Vec2 screen) {
  if (open_dropdown_) return true;  // the open list covers the screen
  // UI lies above every scene object, so any UI hit is the top one; no physics needed.
  CollectGraphics();
  for (Graphic* g : graphics_)
    if (g->HitTest(screen)) return true;
  return false;
}

void EventSystem::SetOpenDropdown(Dropdown* dropdown, Dropdown* closing) {
  if (closing) {
    // A dropdown that closes late must not clear the entry of one that has since opened.
    if (open_dropdown_.Get() == closing) open_dropdown_ = nullptr;
    return;
  }
  Dropdown* previous = open_dropdown_.Get();
  // Replaced before the previous list is hidden: its Hide calls back here with itself as closing,
  // no longer matches, and leaves the new entry alone.
  open_dropdown_ = dropdown;
  if (previous && previous != dropdown) previous->Hide();
}

// Drops the press instead of finishing it: no pointer-up, click or end-drag handler runs, and no
// target in the old scene is kept.
void EventSystem::OnSceneUnloading(Scene&) {
  tracking_ = list_press_ = false;
  dragging_ = false;
  press_target_ = click_target_ = drag_target_ = selected_ = nullptr;
  open_dropdown_ = nullptr;
}

void EventSystem::BeforeUpdate() {
  const Input& in = Runtime::Current().input();
  Vec2 pos = in.pointerPosition();
  bool down = in.GetPointerDown(), up = in.GetPointerUp(), held = in.GetPointer();
  bool released = false;
  // Events of one frame in the order they can have happened: an earlier press ends, a new
  // press begins, and a press that was also released this frame (a quick tap) ends.
  if (tracking_ && up && (held || !down)) {
    Release(pos);
    released = true;
  }
  if (down) Press(pos);
  // Ends a quick tap begun just above, and also a press whose button is no longer held although no
  // up was reported.
  if (tracking_ && !held && (!released || down)) {
    Release(pos);
  } else if (tracking_ && held && !down) {
    Move(pos, in.pointerDelta());
  }
}

bool EventSystem::PressOpenDropdown(Vec2 position) {
  Dropdown* open = open_dropdown_.Get();
  if (!open) return false;
  // The open list takes the whole press: on the list it may choose or scroll; anywhere
  // else it only closes the list.
  if (open->ListScreenRect().Contains(position)) {
    tracking_ = list_press_ = true;
    list_scrolled_ = false;
    list_anchor_y_ = position.y;
    event_ = PointerEventData{};
    event_.position = event_.pressPosition = position;
    return true;
  }
  // tracking_ stays false, so the rest of this press does nothing. A press on the dropdown's own
  // control therefore closes the list without a click that would open it again.
  open->Hide();
  open_dropdown_ = nullptr;
  return true;
}

void EventSystem::MoveOpenDropdownList(Vec2 position) {
  Dropdown* open = open_dropdown_.Get();
  if (!open) return;
  // Once past the threshold the flag stays set for this press, so returning to the start and
  // letting go chooses nothing.
  if ((position - event_.pressPosition).Length() >= dragThreshold) list_scrolled_ = true;
  float row = open->rowHeight();
  if (!list_scrolled_ || row <= 0) return;
  // Pushing the list up brings later options into view.
  int rows = static_cast<int>((position.y - list_anchor_y_) / row);
  if (rows == 0) return;
  open->ScrollRows(rows);
  // The anchor moves by whole rows only, which keeps the remainder for the next move: with
  // 40-pixel rows, 100 pixels up scrolls 2 rows, advances the anchor by 80 and leaves 20 over.
  list_anchor_y_ += static_cast<float>(rows) * row;
}

void EventSystem::ReleaseOpenDropdownList(Vec2 position) {
  tracking_ = list_press_ = false;
  Dropdown* open = open_dropdown_.Get();
  if (!open || list_scrolled_) return;
  int option = open->OptionAt(position);
  if (option < 0) return;
  // The row is looked up first because OptionAt returns -1 on a closed list. The list is closed
  // and its entry cleared before SetValue, so a listener may open another dropdown without that
  // entry being wiped here.
  open->Hide();
  open_dropdown_ = nullptr;
  open->SetValue(option);
}

void EventSystem::Press(Vec2 position) {
  if (tracking_) Release(position);
  if (PressOpenDropdown(position)) return;
  RaycastAll(position, results_);
  event_ = PointerEventData{};
  event_.position = event_.pressPosition = position;
  // Copied into event_ because results_ is shared: a handler that calls RaycastTop overwrites it.
  if (!results_.empty()) event_.pointerCurrentRaycast = event_.pointerPressRaycast = results_.front();
  SceneObject* hit = results_.empty() ? nullptr : results_.front().gameObject;
  SceneObject* down_target = FindHandlerTarget<PointerDownHandler>(hit);
  click_target_ = FindHandlerTarget<PointerClickHandler>(hit);
  // An object with just a click handler still becomes the press target, so pointerPress is set for
  // it.
  press_target_ = down_target ? down_target : click_target_.Get();
  SceneObject* drag = FindHandlerTarget<DragHandler>(hit);
  // A DragHandler on any ancestor wins over a nearer object that has just a BeginDragHandler.
  drag_target_ = drag ? drag : FindHandlerTarget<BeginDragHandler>(hit);
  event_.pointerPress = press_target_;
  // A press that finds no Selectable clears the selection.
  selected_ = FindHandlerTarget<Selectable>(hit);
  tracking_ = true;
  dragging_ = false;
  if (down_target) Execute<PointerDownHandler>(press_target_, [&](PointerDownHandler& h) { h.OnPointerDown(event_); });
}

void EventSystem::Move(Vec2 position, Vec2 delta) {
  if (list_press_) {
    MoveOpenDropdownList(position);
    return;
  }
  event_.position = position;
  event_.delta = delta;
  if (!drag_target_) return;
  if (!dragging_) {
    // Smaller movements count as jitter. Once the threshold is passed, the first OnDrag follows
    // OnBeginDrag in the same frame.
    if ((position - event_.pressPosition).Length() < dragThreshold) return;
    dragging_ = event_.dragging = true;
    Execute<BeginDragHandler>(drag_target_, [&](BeginDragHandler& h) { h.OnBeginDrag(event_); });
  }
  if (delta.x != 0 || delta.y != 0 || event_.dragging) {
    Execute<DragHandler>(drag_target_, [&](DragHandler& h) { h.OnDrag(event_); });
  }
}

void EventSystem::Release(Vec2 position) {
  if (list_press_) {
    ReleaseOpenDropdownList(position);
    return;
  }
  tracking_ = false;
  event_.position = position;
  RaycastAll(position, results_);
  SceneObject* hit = results_.empty() ? nullptr : results_.front().gameObject;
  event_.pointerCurrentRaycast = results_.empty() ? RaycastResult{} : results_.front();
  // The targets move to locals and the members are cleared before any handler runs, so a handler
  // that starts a new press or unloads the scene does not have its changes overwritten afterwards.
  Ref<SceneObject> press = press_target_, click = click_target_, drag = drag_target_;
  press_target_ = click_target_ = drag_target_ = nullptr;
  bool was_dragging = dragging_;
  dragging_ = false;

  // Decided before any handler runs: a pointer-up handler may destroy what lies under it.
  bool released_over_press = click && click.Get() == FindHandlerTarget<PointerClickHandler>(hit);
  Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(event_); });
  if (released_over_press)
    Execute<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.OnPointerClick(event_); });
  if (was_dragging) Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(event_); });
  // Cleared last, so pointer-up, click and end-drag handlers can still see that the press was a
  // drag.
  event_.dragging = false;
}

}  // namespace ds
