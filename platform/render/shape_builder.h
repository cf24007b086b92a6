// Turns shapes into coloured triangles in canvas pixels. Shapes are given in local
// units; `placement` maps them to the canvas. Renderers and the procedural sprites
// both draw through it, so a sprite can be rendered anywhere a shape can.
#pragma once

#include <span>
#include <vector>

#include "platform/render/draw_types.h"

namespace ds {

class ShapeBuilder {
 public:
  explicit ShapeBuilder(std::vector<DrawVertex>& out) : out_(&out) {}

  // where local units land on the canvas, and a colour every vertex is multiplied by
  Affine2 placement;
  Color tint = Color::White();

  // Runs `draw` with the placement narrowed to a sub-box: local (0, 0) becomes `center`
  // and one unit becomes `scale` (used by sprites drawn in a unit box).
  template <class Fn>
  void Within(Vec2 center, Vec2 scale, Fn&& draw) {
    Affine2 saved = placement;
    placement = placement.Then(Affine2{center, {scale.x, 0}, {0, scale.y}});
    draw();
    placement = saved;
  }

  // fills
  void Triangle(Vec2 a, Vec2 b, Vec2 c, Color color);
  void Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color);  // a-b-c-d around
  void Rect(Vec2 min, Vec2 max, Color color);
  void RectGradient(Vec2 min, Vec2 max, Color bottom, Color top);
  void RoundedRect(Vec2 min, Vec2 max, float radius, Color color);
  void RoundedRectGradient(Vec2 min, Vec2 max, float radius, Color bottom, Color top);
  void Ellipse(Vec2 center, Vec2 radii, Color color);
  void Circle(Vec2 center, float radius, Color color) { Ellipse(center, {radius, radius}, color); }
  // Ring between two radii (a coin's rim, a lamp's bezel).
  void Ring(Vec2 center, float inner, float outer, Color color);
  // Pie slice from `start` counter-clockwise over `sweep` degrees.
  void Pie(Vec2 center, Vec2 radii, float startDegrees, float sweepDegrees, Color color);
  void ConvexPolygon(std::span<const Vec2> points, Color color);
  // Any simple polygon (ear clipping); falls back to a fan if it cannot be cut.
  void Polygon(std::span<const Vec2> points, Color color);
  // strokes
  void Line(Vec2 a, Vec2 b, float width, Color color);
  void Polyline(std::span<const Vec2> points, float width, Color color, bool closed, bool roundJoins);

  // Segments for a curve of `radius` local units at the current placement.
  int SegmentsFor(float radius) const;

  std::vector<DrawVertex>& vertices() { return *out_; }

 private:
  void Emit(Vec2 local, Color color);
  std::vector<DrawVertex>* out_;
};

}  // namespace ds
