/*
 * Draws world-space text in two steps that share the box from LocalBounds: BuildShape adds an
 * optional backing plate, and AddText queues the letters with their lengths scaled to the canvas.
 */
#include "platform/render/text_renderer.h"

#include <cmath>

#include "platform/inspector.h"
#include "platform/render/draw_list.h"
#include "platform/render/shape_builder.h"

namespace ds {

TextRenderer::TextRenderer() {
  outlineColor = Color{0.1f, 0.07f, 0.04f, 0.9f};
  outlineWidth = 0;
}

Rect TextRenderer::LocalBounds() const { return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y}; }

void TextRenderer::BuildShape(ShapeBuilder& out, Color fill) const {
  // Only the backing plate is a shape; the letters follow in AddText.
  if (backgroundColor.a <= 0) return;
  const Rect b = LocalBounds();
  out.RoundedRect({b.x, b.y}, {b.x + b.width, b.y + b.height}, std::min(b.width, b.height) * 0.25f, backgroundColor);
}

void TextRenderer::AddText(DrawList& out, const Affine2& m) const {
  if (text.empty() || color().a <= 0) return;
  const Rect b = LocalBounds();
  // The letters stay upright: the box is the canvas-aligned rectangle around the corners.
  const Vec2 c0 = m.Apply({b.x, b.y}), c1 = m.Apply({b.x + b.width, b.y + b.height});
  // Minimum and absolute difference are needed because the placement may flip an axis, which swaps
  // the corners.
  const Rect box{std::min(c0.x, c1.x), std::min(c0.y, c1.y), std::fabs(c1.x - c0.x), std::fabs(c1.y - c0.y)};
  // Canvas units per world unit, taken from the y axis alone: stretching along x changes the box
  // but not the glyph height.
  const float ppu = m.axisY.Length();
  DrawItem& item = out.AddText(DrawLayer::Scene, Id(), text, box, fontSize * ppu, color());
  item.alignment = alignment;
  item.wrap = wrap;
  item.bestFit = bestFit;
  item.outlineColor = outlineColor;
  item.outlineWidth = outlineWidth * ppu;
  item.shadowColor = shadowColor;
  // The y sign turns around: with ppu 100 the default offset (0.03, -0.04) becomes (3, 4).
  item.shadowOffset = {shadowOffset.x * ppu, -shadowOffset.y * ppu};
}

void TextRenderer::Inspect(Inspector& out) const {
  Renderer::Inspect(out);
  out.Field("text", text);
}

}  // namespace ds
