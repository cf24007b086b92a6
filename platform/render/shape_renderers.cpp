/*
 * Turns each renderer's size, pivot, points or radius into ShapeBuilder calls in the object's
 * local units. BuildShape draws the fill, BuildOutline draws the same silhouette enlarged by
 * `grow` in one colour, and LocalBounds gives the box without that growth. The box-shaped
 * renderers get their rectangle from PivotBox in these methods, so fill, outline and bounds stay
 * aligned when size or pivot changes. Point lists go through PointsBounds instead.
 */
#include "platform/render/shape_renderers.h"

#include <algorithm>
#include <cmath>

#include "platform/inspector.h"
#include "platform/render/shape_builder.h"
#include "platform/render/sprite_library.h"
#include "platform/render/surface_pattern.h"

namespace ds {

namespace {

// Size (2, 1) with pivot (0.5, 1) gives x -1, y -1, width 2, height 1: the origin sits at the
// middle of the top edge.
Rect PivotBox(Vec2 size, Vec2 pivot) { return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y}; }
Vec2 Min(const Rect& r) { return {r.x, r.y}; }
Vec2 Max(const Rect& r) { return {r.x + r.width, r.y + r.height}; }

Rect PointsBounds(const std::vector<Vec2>& points, float pad) {
  // The early return also protects points[0] below; an empty list gives a default Rect.
  if (points.empty()) return {};
  Vec2 lo = points[0], hi = points[0];
  for (Vec2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad, hi.y - lo.y + 2 * pad};
}

}  // namespace

// rectangle
void RectangleRenderer::BuildShape(ShapeBuilder& out, Color fill) const {
  Rect box = PivotBox(size, pivot);
  if (topColor.a > 0) {
    // The fill's alpha scales the top colour too, so the whole gradient fades together: top alpha
    // 0.8 under fill alpha 0.5 becomes 0.4.
    Color top{topColor.r, topColor.g, topColor.b, topColor.a * fill.a};
    out.RectGradient(Min(box), Max(box), fill, top);
  } else {
    out.Rect(Min(box), Max(box), fill);
  }
  if (pattern != SurfacePattern::None) DrawSurfacePattern(out, box, pattern, patternSeed, fill);
}
void RectangleRenderer::BuildOutline(ShapeBuilder& out, float grow, Color color) const {
  Rect box = PivotBox(size, pivot);
  // Using `grow` as the radius rounds the border around the square corners at an even distance.
  out.RoundedRect(Min(box) - Vec2{grow, grow}, Max(box) + Vec2{grow, grow}, grow, color);
}
Rect RectangleRenderer::LocalBounds() const { return PivotBox(size, pivot); }

// rounded rectangle
void RoundedRectRenderer::BuildShape(ShapeBuilder& out, Color fill) const {
  Rect box = PivotBox(size, pivot);
  out.RoundedRect(Min(box), Max(box), cornerRadius, fill);
}
void RoundedRectRenderer::BuildOutline(ShapeBuilder& out, float grow, Color color) const {
  Rect box = PivotBox(size, pivot);
  // The radius grows with the box, which keeps the border equally wide around the corners.
  out.RoundedRect(Min(box) - Vec2{grow, grow}, Max(box) + Vec2{grow, grow}, cornerRadius + grow, color);
}
Rect RoundedRectRenderer::LocalBounds() const { return PivotBox(size, pivot); }

// circle
void CircleRenderer::BuildShape(ShapeBuilder& out, Color fill) const {
  out.Pie({0, 0}, stretch * radius, startAngle, sweepAngle, fill);
}
void CircleRenderer::BuildOutline(ShapeBuilder& out, float grow, Color color) const {
  // `grow` is added after the stretch, so an ellipse gets the same extra radius on both axes.
  out.Pie({0, 0}, stretch * radius + Vec2{grow, grow}, startAngle, sweepAngle, color);
}
Rect CircleRenderer::LocalBounds() const {
  Vec2 r = stretch * radius;
  return {-r.x, -r.y, 2 * r.x, 2 * r.y};
}

// polygon
void PolygonRenderer::BuildShape(ShapeBuilder& out, Color fill) const { out.Polygon(points, fill); }
void PolygonRenderer::BuildOutline(ShapeBuilder& out, float grow, Color color) const {
  // A closed stroke centred on the edge, plus the fill underneath: grows the shape by
  // `grow` on every side without needing an offset polygon.
  out.Polygon(points, color);
  out.Polyline(points, grow * 2, color, true, true);
}
Rect PolygonRenderer::LocalBounds() const { return PointsBounds(points, 0); }

// line
void LineRenderer::BuildShape(ShapeBuilder& out, Color fill) const {
  out.Polyline(points, width, fill, loop, roundCaps);
}
void LineRenderer::BuildOutline(ShapeBuilder& out, float grow, Color color) const {
  out.Polyline(points, width + grow * 2, color, loop, roundCaps);
}
// Half the width is the padding because the stroke is centred on its points.
Rect LineRenderer::LocalBounds() const { return PointsBounds(points, width * 0.5f); }

// sprite
void SpriteRenderer::BuildShape(ShapeBuilder& out, Color fill) const {
  Rect box = PivotBox(size, pivot);
  Vec2 center{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
  // A negative scale mirrors the unit-box picture about its centre, so a flipped sprite still
  // fills the same box.
  Vec2 scale{flipX ? -size.x : size.x, flipY ? -size.y : size.y};
  Color saved = out.tint;
  // The art has colours of its own, so the fill is multiplied into the builder's tint and undone
  // after the draw.
  out.tint = {saved.r * fill.r, saved.g * fill.g, saved.b * fill.b, saved.a * fill.a};
  out.Within(center, scale, [&] { DrawSprite(out, sprite, Color::White()); });
  out.tint = saved;
}
void SpriteRenderer::BuildOutline(ShapeBuilder& out, float grow, Color color) const {
  // Sprites carry their own outlines; a requested one becomes a soft rounded backing.
  Rect box = PivotBox(size, pivot);
  out.RoundedRect(Min(box) - Vec2{grow, grow}, Max(box) + Vec2{grow, grow},
                  std::min(box.width, box.height) * 0.2f + grow, color);
}
Rect SpriteRenderer::LocalBounds() const { return PivotBox(size, pivot); }
void SpriteRenderer::Inspect(Inspector& out) const {
  Renderer::Inspect(out);
  out.Field("sprite", sprite);
}

}  // namespace ds
