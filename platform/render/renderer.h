// Renderer components: what a scene object looks like in the world.
//
// A renderer describes its shape in the object's local x/y plane, in world units; the
// draw list places it through the object's transform and the main camera. Side-view
// scenes see that plane directly. Objects in a view from above either lie flat (rotate
// them 90 degrees about x) or set `faceCamera` so they stand up like a cut-out.
//
// `materials[0]` is the fill colour. Further materials are drawn over the same shape in
// order (a heat glow on the drill: materials[1] with a changing alpha).
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace ds {

class ShapeBuilder;
class DrawList;
struct Affine2;

struct Material {
  Color color = Color::White();
};

// How a renderer relates to the sprite masks around it.
enum class SpriteMaskInteraction {
  None,                // masks do not affect it
  VisibleInsideMask,   // drawn only where a mask covers it (the drilled shaft)
  VisibleOutsideMask,  // drawn everywhere except under masks (ground around the shaft)
};

class Renderer : public Component {
 public:
  // visuals
  std::vector<Material> materials{Material{}};
  Color outlineColor{0.1f, 0.08f, 0.06f, 0.45f};
  float outlineWidth = 0;  // world units, drawn outside the shape; 0 for none
  // ordering: higher orders are drawn later (on top); equal orders keep scene order
  int sortingOrder = 0;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
  // Drawn flat to the screen at the object's projected position (idle-area cut-outs).
  bool faceCamera = false;

  Material& material() {
    if (materials.empty()) materials.emplace_back();
    return materials[0];
  }
  Color color() const { return materials.empty() ? Color::White() : materials[0].color; }
  void SetColor(Color c) { material().color = c; }
  // Enabled, on an active object, and with a visible fill or overlay.
  bool IsVisible() const;

  // The shape in local units (no outline); the builder carries colour and placement.
  virtual void BuildShape(ShapeBuilder& out, Color fill) const = 0;
  // The outline: the shape grown by `grow` local units, in the outline colour.
  virtual void BuildOutline(ShapeBuilder& out, float grow, Color color) const = 0;
  // The local-space box the shape covers (picking, culling).
  virtual Rect LocalBounds() const = 0;
  // Renderers that also write text (after their shape) add it here.
  virtual void AddText(DrawList& out, const Affine2& placement) const {}

  void Inspect(Inspector& out) const override;
};

}  // namespace ds
