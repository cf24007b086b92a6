// Fitting the logical canvas (540 x 960 portrait) into a window of any shape: scaled
// uniformly as large as it fits, centred, with bars on the spare sides. Pointer
// positions go the other way, from window pixels to the game's screen coordinates.
#pragma once

#include <optional>

#include "platform/math.h"

namespace ds {

struct Letterbox {
  Vec2 canvas{540, 960};  // logical size
  Vec2 window{540, 960};  // drawable size in physical pixels
  float scale = 1;        // physical pixels per logical pixel
  Vec2 offset;            // physical position of the canvas's top-left corner

  static Letterbox Fit(Vec2 canvas, Vec2 window);

  // canvas pixels (top-left origin, y down) -> physical window pixels
  Vec2 CanvasToWindow(Vec2 canvas_point) const { return offset + canvas_point * scale; }
  // Physical window pixels -> the game's screen coordinates (bottom-left origin, y up).
  // Points on the bars are clamped to the canvas edge when `clamp`, else nullopt, so a
  // press on a bar is ignored while a drag that leaves the canvas keeps following.
  std::optional<Vec2> WindowToScreen(Vec2 window_point, bool clamp) const;
  Rect CanvasRectInWindow() const { return {offset.x, offset.y, canvas.x * scale, canvas.y * scale}; }
};

}  // namespace ds
