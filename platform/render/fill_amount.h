// Partial fills of an image (gauges, countdown rings): which part of the box is drawn
// for a fill amount in [0, 1]. Plain functions so gauges can be checked without a canvas.
#pragma once

#include <vector>

#include "platform/math.h"

namespace ds {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom,
// 1 from the top. Radial360: 0 starts at the bottom, 1 right, 2 top, 3 left.
struct FillSettings {
  FillMethod method = FillMethod::Horizontal;
  int origin = 0;
  bool clockwise = true;  // radial only
};

// The amount as drawn: clamped to [0, 1]; NaN counts as empty.
float ClampFillAmount(float amount);

// The filled part of `box` for the straight methods (y up, like the UI).
Rect FillRect(const Rect& box, float amount, const FillSettings& settings);

// The filled part of `box` for the radial method, as a triangle fan around the
// box centre (first point the centre); empty when nothing is filled. The pie is cut to
// the box, so a square box fills like a clock face.
void FillRadialPolygon(const Rect& box, float amount, const FillSettings& settings, std::vector<Vec2>& out);

}  // namespace ds
