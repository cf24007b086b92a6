/*
 * Fits the canvas into a window and maps pointer positions back, undoing offset and scale before
 * flipping y.
 */
#include "platform/render/letterbox.h"

#include <algorithm>

namespace ds {

Letterbox Letterbox::Fit(Vec2 canvas, Vec2 window) {
  Letterbox box;
  box.canvas = canvas;
  box.window = window;
  if (canvas.x <= 0 || canvas.y <= 0 || window.x <= 0 || window.y <= 0) {
    box.scale = 1;  // a minimised window: keep a usable mapping rather than dividing by zero
    box.offset = {};
    return box;
  }
  // The smaller ratio keeps the whole canvas visible: 540 x 960 in 1080 x 1080 gives scale 1.125
  // and side bars of 236.25 pixels.
  box.scale = std::min(window.x / canvas.x, window.y / canvas.y);
  box.offset = {(window.x - canvas.x * box.scale) * 0.5f, (window.y - canvas.y * box.scale) * 0.5f};
  return box;
}

std::optional<Vec2> Letterbox::WindowToScreen(Vec2 window_point, bool clamp) const {
  Vec2 c = (window_point - offset) * (1.0f / scale);
  const bool inside = c.x >= 0 && c.y >= 0 && c.x <= canvas.x && c.y <= canvas.y;
  if (!inside && !clamp) return std::nullopt;
  c.x = std::clamp(c.x, 0.0f, canvas.x);
  c.y = std::clamp(c.y, 0.0f, canvas.y);
  return Vec2{c.x, canvas.y - c.y};
}

}  // namespace ds
