// Gauge fills: the part of an image drawn for a fill amount.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/render/fill_amount.h"

namespace {

using namespace ds;

TEST(FillAmount, StraightFillsCoverTheRightShareFromTheirOrigin) {
  const Rect box{10, 20, 100, 200};
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    Rect expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.25f, {10, 20, 25, 200}},
      {FillMethod::Horizontal, 1, 0.25f, {85, 20, 25, 200}},
      {FillMethod::Vertical, 0, 0.5f, {10, 20, 100, 100}},
      {FillMethod::Vertical, 1, 0.5f, {10, 120, 100, 100}},
      {FillMethod::Vertical, 0, 1.7f, {10, 20, 100, 200}},   // clamped full
      {FillMethod::Vertical, 0, -0.3f, {10, 20, 100, 0}},    // clamped empty
      {FillMethod::Horizontal, 0, nan, {10, 20, 0, 200}},    // NaN counts as empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount);
    EXPECT_EQ(FillRect(box, c.amount, {c.method, c.origin, true}), c.expected);
  }
}

float FanArea(const std::vector<Vec2>& p) {
  float area = 0;
  for (size_t i = 1; i + 1 < p.size(); ++i)
    area += std::fabs((p[i].x - p[0].x) * (p[i + 1].y - p[0].y) - (p[i].y - p[0].y) * (p[i + 1].x - p[0].x)) * 0.5f;
  return area;
}

TEST(FillAmount, RadialFillsTheBoxLikeAClockFace) {
  const Rect box{0, 0, 100, 100};
  std::vector<Vec2> fan;
  for (float amount : {0.0f, 0.125f, 0.25f, 0.5f, 0.8f, 1.0f}) {
    SCOPED_TRACE(amount);
    FillRadialPolygon(box, amount, {FillMethod::Radial360, 2, true}, fan);
    if (amount == 0) {
      EXPECT_TRUE(fan.empty());
      continue;
    }
    // the hand ends at the amount's angle, clockwise from twelve o'clock
    const Vec2 end = fan.back() - Vec2{50, 50};
    float turned = 90.0f - std::atan2(end.y, end.x) * 57.29578f;
    if (turned < 0.5f && amount > 0.5f) turned += 360;
    EXPECT_NEAR(turned, amount * 360, 0.05f);
    // eighths fall on corners and edge centres, where angle and area agree
    if (amount == 0.125f || amount == 0.25f || amount == 0.5f || amount == 1.0f) {
      EXPECT_NEAR(FanArea(fan) / 10000.0f, amount, 0.001f);
    }
    for (Vec2 p : fan) {
      EXPECT_GE(p.x, -0.01f);
      EXPECT_LE(p.x, 100.01f);
      EXPECT_GE(p.y, -0.01f);
      EXPECT_LE(p.y, 100.01f);
    }
  }
  // A quarter from the top, clockwise, covers the top-right quadrant; counter-clockwise
  // the top-left one.
  FillRadialPolygon(box, 0.25f, {FillMethod::Radial360, 2, true}, fan);
  for (Vec2 p : fan) EXPECT_GE(p.x, 49.99f);
  FillRadialPolygon(box, 0.25f, {FillMethod::Radial360, 2, false}, fan);
  for (Vec2 p : fan) EXPECT_LE(p.x, 50.01f);
}

}  // namespace
