// Text placed in the world (signs, titles, floating numbers), drawn like any renderer:
// sorted with the shapes, seen through the camera. The box is in world units; the
// glyph height is `fontSize` world units. The fill colour is `materials[0]`, the
// Renderer's outline settings outline the letters.
#pragma once

#include <string>

#include "platform/render/draw_types.h"
#include "platform/render/renderer.h"

namespace ds {

class TextRenderer : public Renderer {
 public:
  std::string text;
  float fontSize = 0.5f;
  Vec2 size{4, 1};
  Vec2 pivot{0.5f, 0.5f};
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool wrap = true;
  bool bestFit = false;
  Color shadowColor = Color::Clear();
  Vec2 shadowOffset{0.03f, -0.04f};  // world units
  Color backgroundColor = Color::Clear();

  TextRenderer();
  void BuildShape(ShapeBuilder& out, Color fill) const override;
  void BuildOutline(ShapeBuilder& out, float grow, Color color) const override {}
  Rect LocalBounds() const override;
  void AddText(DrawList& out, const Affine2& placement) const override;
  void Inspect(Inspector& out) const override;
};

}  // namespace ds
