// What the event system tells components about the pointer, and the interfaces they
// implement to hear it. A component opts in by also deriving from a handler:
//
//   class Lever : public ds::Component, public ds::PointerDownHandler { ... };
//
// Events go to the first object, from the one under the pointer up through its parents,
// that has a component handling that kind of event; every enabled handler on that object
// hears it.
#pragma once

#include "platform/math.h"
#include "platform/object_ref.h"

namespace ds {

class SceneObject;

// One thing under the pointer, as the event system's ray cast finds it.
struct RaycastResult {
  SceneObject* gameObject = nullptr;  // valid this frame
  bool isUI = false;
  // Sorting depth: UI elements count 1, 2, ... in drawing order (higher is drawn later,
  // so it lies on top); scene objects have 0. Results come topmost first.
  int depth = 0;
  int sortingOrder = 0;      // the UI element's canvas sorting order
  float distance = 0;        // from the camera, for scene objects
  Vec3 worldPosition;        // hit point for scene objects; element centre on screen for UI
  Vec2 screenPosition;
  int displayIndex = 0;  // one display
};

struct PointerEventData {
  Vec2 position;       // now, screen pixels
  Vec2 pressPosition;  // where the press began
  Vec2 delta;          // movement since the previous frame
  bool dragging = false;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<SceneObject> pointerPress;  // the object that took the press, if any
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& event) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  // Sent to the object that took the press, wherever the pointer is released.
  virtual void OnPointerUp(PointerEventData& event) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  // Sent when the pointer is released over the object that took the press.
  virtual void OnPointerClick(PointerEventData& event) = 0;
};

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& event) = 0;
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& event) = 0;
};

}  // namespace ds
