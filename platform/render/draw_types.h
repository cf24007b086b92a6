// Screen-space drawing primitives: what the draw list hands to a drawing backend.
// Coordinates are logical canvas pixels (540 x 960 by default), origin top-left, y down,
// the way a backend rasterises them. Game and input code use bottom-left / y up; the draw
// list converts once, at the edge.
#pragma once

#include <cstdint>

#include "platform/math.h"
#include "platform/object_ref.h"

namespace ds {

struct DrawVertex {
  Vec2 position;
  Color color;
};

// A 2D affine map (local shape space to canvas pixels): p' = origin + x * axisX + y * axisY.
struct Affine2 {
  Vec2 origin;
  Vec2 axisX{1, 0};
  Vec2 axisY{0, 1};
  Vec2 Apply(Vec2 p) const { return origin + axisX * p.x + axisY * p.y; }
  // How many canvas pixels one local unit spans (the larger axis), for curve detail.
  float PixelsPerUnit() const { return std::max(axisX.Length(), axisY.Length()); }
  Affine2 Then(const Affine2& inner) const {  // this ∘ inner
    return {Apply(inner.origin), axisX * inner.axisX.x + axisY * inner.axisX.y,
            axisX * inner.axisY.x + axisY * inner.axisY.y};
  }
};

enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                           LowerLeft, LowerCenter, LowerRight };

enum class DrawLayer : uint8_t { Scene, Particles, Ui, Overlay };

struct DrawItem {
  enum class Kind : uint8_t { Triangles, Text };
  Kind kind = Kind::Triangles;
  DrawLayer layer = DrawLayer::Scene;
  ObjectId source;  // the component that produced it (tests, picking)
  // triangles: vertices [firstVertex, firstVertex + vertexCount) of the list, 3 per triangle
  uint32_t firstVertex = 0;
  uint32_t vertexCount = 0;
  // text: characters [textOffset, textOffset + textLength) of the list's text arena, laid
  // out by the backend inside `box` (canvas pixels)
  uint32_t textOffset = 0;
  uint32_t textLength = 0;
  Rect box;
  float fontSize = 0;  // canvas pixels
  Color color;
  Color outlineColor = Color::Clear();
  float outlineWidth = 0;  // canvas pixels, 0 for none
  Color shadowColor = Color::Clear();
  Vec2 shadowOffset;  // canvas pixels, y down
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool wrap = true;
  bool bestFit = false;  // shrink to fit the box instead of overflowing
};

}  // namespace ds
