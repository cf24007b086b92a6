// The rectangle of a UI element, laid out inside its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle (min and max corners); `sizeDelta` is the
// size beyond the anchored area; `anchoredPosition` places the pivot relative to the anchor
// point. The element's Transform holds the resulting local position (pivot relative to the
// parent's pivot, in canvas units), so moving the transform directly (a follower placing an
// element at a screen point) is seen by anchoredPosition, and a parent changing size keeps
// children at their anchored places.
//
// On a screen-space canvas, world units are screen pixels.
#pragma once

#include <optional>

#include "platform/component.h"
#include "platform/math.h"

namespace ds {

class Canvas;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // Stretches to fill the parent (anchors 0..1, no size delta, centred).
  void StretchToParent();

  // The element's rectangle in its own local units, relative to the pivot.
  Rect rect() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec3 out[4]) const;
  // Axis-aligned rectangle on screen (pixels, bottom-left origin). Empty when the element is
  // on a world-space canvas and there is no main camera.
  Rect ScreenRect() const;
  Vec2 ScreenCenter() const;
  // Whether a screen point falls on the element (exact for rotated elements).
  bool ContainsScreenPoint(Vec2 screen) const;
  // The element-local point (relative to the pivot) under a screen point, or none when
  // the element is edge-on or its world-space canvas has no main camera.
  std::optional<Vec2> ScreenToLocalPoint(Vec2 screen) const;
  // Where a world point of this element's canvas appears on screen.
  std::optional<Vec2> WorldToScreen(Vec3 world) const;

  // The nearest RectTransform up the parents (null at a canvas root).
  RectTransform* parentRect() const;
  // The outermost canvas this element belongs to (null when it is on none).
  Canvas* rootCanvas() const;

  void Inspect(Inspector& out) const override;

  // Brings the transform up to date with the layout values (parents first). Queries call it.
  void SyncLayout() const;

 private:
  Vec2 AnchorReference(const Rect& parent_rect) const;

  mutable Vec2 anchored_;
  mutable Vec2 last_reference_;
  mutable Vec3 written_local_;
  mutable bool has_written_ = false;
  mutable bool anchored_set_ = false;
};

}  // namespace ds
