// The basic shapes: rectangles, rounded rectangles, circles, polygons, lines, sprites.
// Sizes are world units; `pivot` is the point of the box at the object's origin
// ((0.5, 0.5) centre, (0.5, 1) top middle).
#pragma once

#include <string>
#include <vector>

#include "platform/render/renderer.h"

namespace ds {

// A subtle surface pattern drawn over a rectangle, at a fixed density in world units,
// so stretched ground bands keep round pebbles.
enum class SurfacePattern { None, Soil, Clay, Sand, Stone, Grass, Bricks };

class RectangleRenderer : public Renderer {
 public:
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  // vertical gradient: the fill colour at the bottom, this at the top (alpha 0: none)
  Color topColor = Color::Clear();
  SurfacePattern pattern = SurfacePattern::None;
  uint32_t patternSeed = 1;

  void BuildShape(ShapeBuilder& out, Color fill) const override;
  void BuildOutline(ShapeBuilder& out, float grow, Color color) const override;
  Rect LocalBounds() const override;
};

class RoundedRectRenderer : public Renderer {
 public:
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  float cornerRadius = 0.2f;

  void BuildShape(ShapeBuilder& out, Color fill) const override;
  void BuildOutline(ShapeBuilder& out, float grow, Color color) const override;
  Rect LocalBounds() const override;
};

class CircleRenderer : public Renderer {
 public:
  float radius = 0.5f;
  // Ellipse stretch (1, 1 for a circle) and an optional pie: the arc from startAngle,
  // counter-clockwise over sweepAngle degrees (360 for a full disc).
  Vec2 stretch{1, 1};
  float startAngle = 0;
  float sweepAngle = 360;

  void BuildShape(ShapeBuilder& out, Color fill) const override;
  void BuildOutline(ShapeBuilder& out, float grow, Color color) const override;
  Rect LocalBounds() const override;
};

// Any simple polygon (convex or not), points counter-clockwise or clockwise.
class PolygonRenderer : public Renderer {
 public:
  std::vector<Vec2> points;

  void BuildShape(ShapeBuilder& out, Color fill) const override;
  void BuildOutline(ShapeBuilder& out, float grow, Color color) const override;
  Rect LocalBounds() const override;
};

class LineRenderer : public Renderer {
 public:
  std::vector<Vec2> points;
  float width = 0.1f;
  bool loop = false;
  bool roundCaps = true;

  void BuildShape(ShapeBuilder& out, Color fill) const override;
  void BuildOutline(ShapeBuilder& out, float grow, Color color) const override;
  Rect LocalBounds() const override;
};

// A procedural picture by name ("coin", "rig", "rock"...; see sprite_library.h), drawn
// into a box of `size` and tinted by the fill colour (white keeps its own colours).
class SpriteRenderer : public Renderer {
 public:
  std::string sprite;
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  bool flipX = false;
  bool flipY = false;

  void BuildShape(ShapeBuilder& out, Color fill) const override;
  void BuildOutline(ShapeBuilder& out, float grow, Color color) const override;
  Rect LocalBounds() const override;
  void Inspect(Inspector& out) const override;
};

}  // namespace ds
