// Routes the primary pointer to what lies under it, once per frame before Update.
//
// The ray cast takes UI elements (graphics that are raycast targets, topmost first) and
// scene objects together: UI above everything, then 3D colliders and then 2D colliders
// under the main camera, nearest first. Only the topmost result takes the pointer, so a
// panel blocks the scene and the buttons beneath it.
//
// A press goes to the first object (from the hit up through its parents) with a pointer-down
// handler, else a click handler; the release goes back to that object (pointer-up), and a
// click follows only when the pointer is released over the same object. Moving the held
// pointer beyond dragThreshold starts a drag (begin, then every frame it moves, then end on
// release). A press and release within one frame (a quick tap) is delivered once, in order.
#pragma once

#include <optional>
#include <vector>

#include "platform/object_ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/runtime.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/pointer_events.h"

namespace ds {

class Canvas;
class Graphic;

class EventSystem final : public RuntimeSystem {
 public:
  // The runtime's event system (created on first use).
  static EventSystem& Current();

  float dragThreshold = 10;  // screen pixels

  void BeforeUpdate() override;
  void OnSceneUnloading(Scene& scene) override;

  // Everything under a screen point, topmost first. `out` is cleared first.
  void RaycastAll(Vec2 screen, std::vector<RaycastResult>& out);
  std::vector<RaycastResult> RaycastAll(Vec2 screen);
  std::optional<RaycastResult> RaycastTop(Vec2 screen);
  // Whether the topmost thing under the pointer (now) is a UI element.
  bool IsPointerOverUI();
  bool IsPointerOverUI(Vec2 screen);

  // The control chosen by the latest press (the button just clicked, inside its onClick);
  // a press on anything that is not a control clears it.
  SceneObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(SceneObject* object) { selected_ = object; }

  // The object that took the current press, if the pointer is held.
  SceneObject* pressedObject() const { return press_target_.Get(); }
  bool isDragging() const { return dragging_; }

  // The drop-down whose list is open (one at a time); Dropdown calls these.
  Dropdown* openDropdown() const { return open_dropdown_.Get(); }
  void SetOpenDropdown(Dropdown* dropdown, Dropdown* closing = nullptr);

 private:
  void Press(Vec2 position);
  void Move(Vec2 position, Vec2 delta);
  void Release(Vec2 position);
  bool PressOpenDropdown(Vec2 position);
  void MoveOpenDropdownList(Vec2 position);
  void ReleaseOpenDropdownList(Vec2 position);
  void CollectGraphics();

  std::vector<RaycastResult> results_;
  std::vector<Canvas*> canvases_;
  std::vector<Graphic*> graphics_;  // drawing order, rebuilt for each cast
  PointerEventData event_;
  Ref<SceneObject> press_target_;   // took pointer-down / up
  Ref<SceneObject> click_target_;   // would take the click
  Ref<SceneObject> drag_target_;
  Ref<SceneObject> selected_;
  Ref<Dropdown> open_dropdown_;
  std::vector<RaycastHit> hits3d_;
  std::vector<RaycastHit2D> hits2d_;
  bool tracking_ = false;
  bool list_press_ = false;     // the press began on an open drop-down list
  bool list_scrolled_ = false;  // ... and has dragged it: the release chooses nothing
  float list_anchor_y_ = 0;
  bool dragging_ = false;
};

// Free-standing short form for game code.
inline bool IsPointerOverUI() { return EventSystem::Current().IsPointerOverUI(); }

}  // namespace ds
