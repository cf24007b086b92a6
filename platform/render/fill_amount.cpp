/*
 * Works out which part of a box a fill amount covers. Straight methods give a smaller rectangle,
 * the radial one a fan of points cut to the box. Both pass the amount through ClampFillAmount
 * first, so they agree on what counts as empty.
 */
#include "platform/render/fill_amount.h"

#include <algorithm>
#include <cmath>

namespace ds {

float ClampFillAmount(float amount) {
  if (std::isnan(amount)) return 0;
  return mathf::Clamp01(amount);
}

Rect FillRect(const Rect& box, float amount, const FillSettings& settings) {
  const float a = ClampFillAmount(amount);
  switch (settings.method) {
    case FillMethod::Horizontal: {
      float w = box.width * a;
      // Any origin but 1 fills from the left. With x 10, width 200, amount 0.25 and origin 1, w is
      // 50 and x is 160.
      float x = settings.origin == 1 ? box.x + box.width - w : box.x;
      return {x, box.y, w, box.height};
    }
    case FillMethod::Vertical: {
      float h = box.height * a;
      float y = settings.origin == 1 ? box.y + box.height - h : box.y;
      return {box.x, y, box.width, h};
    }
    case FillMethod::Radial360:
      break;
  }
  // A rectangle cannot show a pie, so radial gives the whole box once anything is filled.
  return a > 0 ? box : Rect{box.x, box.y, 0, 0};
}

namespace {

// Where the ray from the centre at `radians` leaves a box of half size (hw, hh).
Vec2 BoxEdgePoint(float radians, float hw, float hh) {
  float c = std::cos(radians), s = std::sin(radians);
  // A ray almost parallel to an axis never meets that pair of sides; the huge distance lets the
  // other pair win and avoids dividing by zero.
  float tx = std::fabs(c) > 1e-6f ? hw / std::fabs(c) : 1e30f;
  float ty = std::fabs(s) > 1e-6f ? hh / std::fabs(s) : 1e30f;
  float t = std::min(tx, ty);
  return {c * t, s * t};
}

}  // namespace

void FillRadialPolygon(const Rect& box, float amount, const FillSettings& settings, std::vector<Vec2>& out) {
  out.clear();
  const float a = ClampFillAmount(amount);
  if (a <= 0 || box.width <= 0 || box.height <= 0) return;
  const float hw = box.width * 0.5f, hh = box.height * 0.5f;
  const Vec2 center{box.x + hw, box.y + hh};
  static constexpr float kOriginDegrees[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  const float start = kOriginDegrees[std::clamp(settings.origin, 0, 3)] * kDegToRad;
  const float dir = settings.clockwise ? -1.0f : 1.0f;  // y up: clockwise turns negative
  const float sweep = a * 2 * kPi;

  out.push_back(center);
  out.push_back(center + BoxEdgePoint(start, hw, hh));
  // The box corners the sweep passes, in sweep order, keep the outline on the box.
  const float corner = std::atan2(hh, hw);
  const float corners[4] = {corner, kPi - corner, kPi + corner, 2 * kPi - corner};
  float passed[16];
  int count = 0;
  for (int turn = 0; turn < 2; ++turn)
    for (float c : corners) {
      float rel = dir > 0 ? c - start : start - c;  // distance along the sweep
      // Adding two full turns makes the distance positive before fmod, which would otherwise keep
      // a negative sign.
      rel = std::fmod(rel + 4 * kPi, 2 * kPi) + turn * 2 * kPi;
      if (rel > 1e-5f && rel < sweep - 1e-5f && count < 8) passed[count++] = rel;
    }
  std::sort(passed, passed + count);
  // Half a square, clockwise from the top, passes corners at 45 and 135 degrees: centre, top
  // middle, top right, bottom right, bottom middle.
  for (int i = 0; i < count; ++i) out.push_back(center + BoxEdgePoint(start + dir * passed[i], hw, hh));
  out.push_back(center + BoxEdgePoint(start + dir * sweep, hw, hh));
}

}  // namespace ds
