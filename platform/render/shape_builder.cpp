/*
 * Turns shapes given in local units into a flat run of coloured triangles, three vertices each.
 * Vertices pass through Emit, which applies the placement and tint and appends to the output, so
 * all three must be set before drawing. Larger shapes are built from smaller ones: an ellipse is a
 * full pie, a polyline a chain of lines. Gradients call Emit directly because Triangle takes a
 * single colour. Curve detail follows the placement's scale through SegmentsFor.
 */
#include "platform/render/shape_builder.h"

#include <algorithm>
#include <cmath>

namespace ds {

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

float Cross2(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Positive for counter-clockwise points with y up, negative for clockwise; Polygon uses only the
// sign.
float SignedArea(std::span<const Vec2> p) {
  float area = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const Vec2& a = p[i];
    const Vec2& b = p[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross2(a, b, p) >= 0 && Cross2(b, c, p) >= 0 && Cross2(c, a, p) >= 0;
}

}  // namespace

void ShapeBuilder::Emit(Vec2 local, Color color) {
  out_->push_back({placement.Apply(local), Multiply(color, tint)});
}

// Detail follows size on the canvas: a radius of 50 pixels gives 30 + 6 = 36 segments. Tiny
// circles keep 8, and large ones stop at 72.
int ShapeBuilder::SegmentsFor(float radius) const {
  float pixels = std::fabs(radius) * placement.PixelsPerUnit();
  return std::clamp(static_cast<int>(pixels * 0.6f) + 6, 8, 72);
}

void ShapeBuilder::Triangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  // Tests the colour before tint, which is only multiplied in by Emit.
  if (color.a <= 0) return;
  Emit(a, color);
  Emit(b, color);
  Emit(c, color);
}

// Corners must go round the outline in order, since the shape is split along the diagonal from a
// to c.
void ShapeBuilder::Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color) {
  Triangle(a, b, c, color);
  Triangle(a, c, d, color);
}

void ShapeBuilder::Rect(Vec2 min, Vec2 max, Color color) {
  Quad(min, {max.x, min.y}, max, {min.x, max.y}, color);
}

void ShapeBuilder::RectGradient(Vec2 min, Vec2 max, Color bottom, Color top) {
  if (bottom.a <= 0 && top.a <= 0) return;
  Emit(min, bottom);
  Emit({max.x, min.y}, bottom);
  Emit(max, top);
  Emit(min, bottom);
  Emit(max, top);
  Emit({min.x, max.y}, top);
}

void ShapeBuilder::RoundedRect(Vec2 min, Vec2 max, float radius, Color color) {
  RoundedRectGradient(min, max, radius, color, color);
}

void ShapeBuilder::RoundedRectGradient(Vec2 min, Vec2 max, float radius, Color bottom, Color top) {
  if (bottom.a <= 0 && top.a <= 0) return;
  float w = max.x - min.x, h = max.y - min.y;
  if (w <= 0 || h <= 0) return;
  // At most half the shorter side, so neighbouring arcs meet but never cross.
  radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
  if (radius <= 0) return RectGradient(min, max, bottom, top);
  // Fan from the centre over the outline: corners as quarter arcs, colour by height.
  int seg = std::max(3, SegmentsFor(radius) / 4);
  Vec2 center{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
  auto shade = [&](Vec2 p) { return mathf::LerpUnclamped(bottom, top, (p.y - min.y) / h); };
  // Counter-clockwise from the top right, so corner c has its arc start at c * 90 degrees; corner
  // 1, top left, runs from 90 to 180. The straight sides appear where one arc's last point joins
  // the next arc's first.
  const Vec2 corners[4] = {{max.x - radius, max.y - radius}, {min.x + radius, max.y - radius},
                           {min.x + radius, min.y + radius}, {max.x - radius, min.y + radius}};
  Vec2 first{}, prev{};
  bool have_prev = false;
  for (int c = 0; c < 4; ++c) {
    for (int i = 0; i <= seg; ++i) {
      float a = (c * 90.0f + 90.0f * i / seg) * kDegToRad;
      Vec2 p = corners[c] + Vec2{std::cos(a), std::sin(a)} * radius;
      if (have_prev) {
        Emit(center, shade(center));
        Emit(prev, shade(prev));
        Emit(p, shade(p));
      } else {
        first = p;
      }
      prev = p;
      have_prev = true;
    }
  }
  // Closes the fan from the last arc point back to the first, which is the right-hand side.
  Emit(center, shade(center));
  Emit(prev, shade(prev));
  Emit(first, shade(first));
}

void ShapeBuilder::Ellipse(Vec2 center, Vec2 radii, Color color) { Pie(center, radii, 0, 360, color); }

void ShapeBuilder::Pie(Vec2 center, Vec2 radii, float startDegrees, float sweepDegrees, Color color) {
  if (color.a <= 0 || sweepDegrees == 0) return;
  // A negative sweep turns clockwise; more than a full turn would cover the same area twice.
  sweepDegrees = std::clamp(sweepDegrees, -360.0f, 360.0f);
  // A share of the full circle's segments: 90 degrees of a 36-segment circle gets 9.
  int seg = std::max(2, static_cast<int>(SegmentsFor(std::max(radii.x, radii.y)) * std::fabs(sweepDegrees) / 360.0f));
  Vec2 prev = center + Vec2{std::cos(startDegrees * kDegToRad) * radii.x, std::sin(startDegrees * kDegToRad) * radii.y};
  for (int i = 1; i <= seg; ++i) {
    float a = (startDegrees + sweepDegrees * i / seg) * kDegToRad;
    Vec2 p = center + Vec2{std::cos(a) * radii.x, std::sin(a) * radii.y};
    Triangle(center, prev, p, color);
    prev = p;
  }
}

void ShapeBuilder::Ring(Vec2 center, float inner, float outer, Color color) {
  if (color.a <= 0) return;
  int seg = SegmentsFor(outer);
  for (int i = 0; i < seg; ++i) {
    float a0 = 2 * kPi * i / seg, a1 = 2 * kPi * (i + 1) / seg;
    Vec2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
    Quad(center + d0 * inner, center + d0 * outer, center + d1 * outer, center + d1 * inner, color);
  }
}

// A fan from the first point, which fits the outline only when it is convex. Fewer than three
// points draw nothing.
void ShapeBuilder::ConvexPolygon(std::span<const Vec2> points, Color color) {
  for (size_t i = 1; i + 1 < points.size(); ++i) Triangle(points[0], points[i], points[i + 1], color);
}

void ShapeBuilder::Polygon(std::span<const Vec2> points, Color color) {
  const size_t n = points.size();
  if (n < 3 || color.a <= 0) return;
  // Ear clipping over an index ring, oriented counter-clockwise.
  int idx[64];
  // Larger outlines do not fit the index array, so callers with concave shapes must stay within 64
  // points.
  if (n > 64) return ConvexPolygon(points, color);
  bool ccw = SignedArea(points) >= 0;
  for (size_t i = 0; i < n; ++i) idx[i] = static_cast<int>(ccw ? i : n - 1 - i);
  size_t count = n;
  size_t guard = 0;
  size_t i = 0;
  // The guard ends the search when no ear can be found, as with crossing edges.
  while (count > 3 && guard < n * n) {
    ++guard;
    int a = idx[(i + count - 1) % count], b = idx[i % count], c = idx[(i + 1) % count];
    // A corner that is reflex or straight is no ear. A convex one still fails if another remaining
    // point lies in its triangle, since cutting it would cover area outside the outline.
    bool ear = Cross2(points[a], points[b], points[c]) > 0;
    for (size_t k = 0; ear && k < count; ++k) {
      int p = idx[k];
      if (p != a && p != b && p != c && InTriangle(points[p], points[a], points[b], points[c])) ear = false;
    }
    if (ear) {
      Triangle(points[a], points[b], points[c], color);
      // Drops the ear's tip and keeps the order: ring 0 1 2 3 4 cut at 1 becomes 0 2 3 4.
      for (size_t k = i % count; k + 1 < count; ++k) idx[k] = idx[k + 1];
      --count;
      i = 0;
    } else {
      ++i;
    }
  }
  if (count == 3) {
    Triangle(points[idx[0]], points[idx[1]], points[idx[2]], color);
  } else {
    // Self-intersecting input: a fan of what is left is still better than nothing.
    for (size_t k = 1; k + 1 < count; ++k) Triangle(points[idx[0]], points[idx[k]], points[idx[k + 1]], color);
  }
}

void ShapeBuilder::Line(Vec2 a, Vec2 b, float width, Color color) {
  Vec2 d = b - a;
  float len = d.Length();
  // Coinciding ends give no direction and would divide by zero below.
  if (len <= 0 || color.a <= 0) return;
  // The normal scaled to half the width: from (0, 0) to (3, 4) with width 2 it is (-0.8, 0.6),
  // length 1.
  Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f / len);
  Quad(a + n, a - n, b - n, b + n, color);
}

void ShapeBuilder::Polyline(std::span<const Vec2> points, float width, Color color, bool closed, bool roundJoins) {
  const size_t n = points.size();
  if (n < 2) return;
  // A closed line has one more segment, from the last point back to the first through the modulo.
  size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) Line(points[i], points[(i + 1) % n], width, color);
  // Circles fill the gaps at bends, and also round both ends of an open line.
  if (roundJoins)
    for (size_t i = 0; i < n; ++i) Circle(points[i], width * 0.5f, color);
}

}  // namespace ds
