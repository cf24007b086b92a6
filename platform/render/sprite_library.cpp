/*
 * Holds the procedural pictures and looks them up by name. Each one is a function that draws into
 * a unit box from -0.5 to 0.5, y up; the caller's placement decides where that box lands, and the
 * builder's tint multiplies its colours. DrawSprite sets the tint, finds the function through Find
 * and the kSprites table, runs it and puts the tint back. Within a picture the order of calls is
 * the layering: later shapes cover earlier ones, so moving a line changes the image.
 */
#include "platform/render/sprite_library.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>
#include <string>

#include "platform/log.h"

namespace ds {

namespace {

using B = ShapeBuilder;
constexpr Color H(uint32_t rgb, float a = 1) { return Color::Hex(rgb, a); }
// A part drawn in white comes out in exactly the current tint, which is what makes the plain icons
// recolourable; other colours are multiplied by it.
const Color kWhite = Color::White();

// Angles run counter-clockwise from the +x axis, so 90 degrees is straight up: Polar({0, 0}, 0.5,
// 90) is about (0, 0.5).
Vec2 Polar(Vec2 c, float radius, float degrees) {
  return c + Vec2{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)} * radius;
}

// Star polygon around c (points outer tips).
void Star(B& b, Vec2 c, float outer, float inner, int tips, float rotation, Color color) {
  // Room for 12 tips, each with one outer and one inner point; the clamp below keeps larger counts
  // inside the array.
  Vec2 pts[24];
  int n = std::min(tips, 12) * 2;
  // Even indices are tips and odd ones notches, starting straight up. With 5 tips n is 10 and the
  // step is 180 / 5 = 36 degrees.
  for (int i = 0; i < n; ++i) pts[i] = Polar(c, (i % 2) ? inner : outer, rotation + 90.0f + i * 180.0f / (n / 2));
  // A star is not convex, but a fan from its centre covers it exactly; the modulo joins the last
  // point to the first.
  for (int i = 0; i < n; ++i) b.Triangle(c, pts[i], pts[(i + 1) % n], color);
}

void Sparkle(B& b, Vec2 c, float size, Color color) { Star(b, c, size, size * 0.28f, 4, 0, color); }

// Draws with x spanning the box's aspect so corners of frames stay round when stretched.
template <class Fn>
void Framed(B& b, Fn&& fn) {
  // The axis lengths are the box's width and height on the canvas, without any rotation or
  // mirroring, which stays in the placement.
  float ax = b.placement.axisX.Length(), ay = b.placement.axisY.Length();
  // A 3 by 1 box gives aspect 3. Scaling x by 1/3 then makes a unit equally long on both axes, and
  // `fn` receives 1.5, the half-width that reaches the box's sides. A zero height falls back to
  // aspect 1 to avoid the division.
  float aspect = ay > 0 ? ax / ay : 1;
  b.Within({0, 0}, {1 / aspect, 1}, [&] { fn(aspect * 0.5f); });
}

// frames and plain shapes
void Panel(B& b) {
  Framed(b, [&](float hx) {
    float r = 0.12f;
    b.RoundedRect({-hx, -0.5f}, {hx, 0.5f}, r, H(0xd9d2c5));
    // Starting 0.03 higher than the beige shape leaves a thin strip of it showing along the bottom
    // edge.
    b.RoundedRect({-hx, -0.47f}, {hx, 0.5f}, r, kWhite);
  });
}
void Button(B& b, Color face, Color lip) {
  Framed(b, [&](float hx) {
    // The cap at hx stops the corner radius from exceeding half the width when the button is
    // narrow.
    float r = std::min(0.42f, hx);
    b.RoundedRect({-hx, -0.5f}, {hx, 0.5f}, r, lip);
    // The face starts at -0.38, leaving 0.12 of the lip visible below it as the button's
    // thickness. The top colour is 12 percent brighter, and the min holds channels at 1: 0.95
    // would otherwise reach 1.064.
    b.RoundedRectGradient({-hx, -0.38f}, {hx, 0.5f}, r, face, {std::min(1.f, face.r * 1.12f), std::min(1.f, face.g * 1.12f), std::min(1.f, face.b * 1.12f), face.a});
    b.RoundedRect({-hx + 0.12f, 0.16f}, {hx - 0.12f, 0.36f}, 0.1f, H(0xffffff, 0.28f));
  });
}
void Rounded(B& b) {
  Framed(b, [&](float hx) { b.RoundedRect({-hx, -0.5f}, {hx, 0.5f}, 0.2f, kWhite); });
}

// money
void Coin(B& b) {
  // The dark disc sits 0.04 below the others, so more of it shows at the bottom and reads as the
  // coin's edge.
  b.Circle({0, -0.02f}, 0.5f, H(0xb86e00));
  b.Circle({0, 0.02f}, 0.48f, H(0xf0a500));
  b.Circle({0, 0.02f}, 0.40f, H(0xffc928));
  b.Ring({0, 0.02f}, 0.30f, 0.34f, H(0xe39a00));
  Star(b, {0, 0.02f}, 0.2f, 0.09f, 5, 0, H(0xfff0a0));
  // A translucent wedge from 100 to 170 degrees puts the shine on the upper left.
  b.Pie({0, 0.02f}, {0.40f, 0.40f}, 100, 70, H(0xffffff, 0.45f));
  Sparkle(b, {0.24f, 0.26f}, 0.13f, H(0xffffff, 0.95f));
}
void CoinStack(B& b) {
  // Drawn from the bottom up so each coin overlaps the one beneath. The last has y = -0.38 + 3 *
  // 0.14 = 0.04, the height the highlight after the loop uses; a new count or step must move that
  // highlight too.
  for (int i = 0; i < 4; ++i) {
    float y = -0.38f + i * 0.14f;
    b.Ellipse({0, y - 0.03f}, {0.42f, 0.14f}, H(0xb86e00));
    b.Ellipse({0, y}, {0.42f, 0.14f}, H(0xffc928));
  }
  b.Ellipse({0, 0.04f}, {0.3f, 0.08f}, H(0xfff0a0));
  Sparkle(b, {0.2f, 0.18f}, 0.12f, kWhite);
}
void Gem(B& b) {
  const Vec2 outline[] = {{-0.45f, 0.15f}, {-0.25f, 0.4f}, {0.25f, 0.4f}, {0.45f, 0.15f}, {0, -0.45f}};
  b.ConvexPolygon(outline, H(0x1f9bd6));
  // These are the first four outline points again, so the light crown meets the darker lower part
  // exactly at y = 0.15.
  const Vec2 top[] = {{-0.45f, 0.15f}, {-0.25f, 0.4f}, {0.25f, 0.4f}, {0.45f, 0.15f}};
  b.ConvexPolygon(top, H(0x6fd3ff));
  b.Triangle({-0.2f, 0.15f}, {0.2f, 0.15f}, {0, -0.45f}, H(0x45b9f0));
  Sparkle(b, {-0.15f, 0.28f}, 0.1f, kWhite);
}

// drill
void DrillBit(B& b) {
  // shank and fluted body, then the cutting tip
  b.Rect({-0.12f, 0.3f}, {0.12f, 0.5f}, H(0x59636b));
  b.RoundedRect({-0.26f, -0.2f}, {0.26f, 0.32f}, 0.05f, H(0xaab6bf));
  // Each band climbs 0.1 from left to right, which makes the repeated grooves look like a spiral
  // around the body.
  for (int i = 0; i < 4; ++i) {
    float y = -0.16f + i * 0.13f;
    b.Quad({-0.26f, y}, {0.26f, y + 0.1f}, {0.26f, y + 0.15f}, {-0.26f, y + 0.05f}, H(0x6d7a84));
  }
  b.Rect({-0.2f, -0.2f}, {-0.13f, 0.32f}, H(0xffffff, 0.35f));
  b.Triangle({-0.26f, -0.2f}, {0.26f, -0.2f}, {0, -0.5f}, H(0x4f5961));
  // Covers just the left half of the tip with a lighter grey, as if lit from the left.
  b.Triangle({-0.26f, -0.2f}, {0, -0.2f}, {0, -0.5f}, H(0x7b8790));
}
void DrillHead(B& b) {
  b.Triangle({-0.5f, 0.5f}, {0.5f, 0.5f}, {0, -0.5f}, H(0x59636b));
  b.Triangle({-0.5f, 0.5f}, {0, 0.5f}, {0, -0.5f}, H(0x8a96a0));
  for (int i = 0; i < 3; ++i) {
    // w is the triangle's half-width at height y: 0.5 at the top and 0 at the point. The three
    // grooves start at y 0.35, 0.07 and -0.21, with w 0.425, 0.285 and 0.145.
    float y = 0.35f - i * 0.28f, w = 0.5f * (y + 0.5f);
    b.Line({-w, y}, {w, y - 0.1f}, 0.05f, H(0x3b434a));
  }
}
void Derrick(B& b) {
  const Color red = H(0xe8553b), dark = H(0xa8321f);
  const float base = 0.42f, top = 0.08f, y0 = -0.5f, y1 = 0.42f;
  b.Line({-base, y0}, {-top, y1}, 0.05f, red);
  b.Line({base, y0}, {top, y1}, 0.05f, red);
  for (int i = 0; i < 5; ++i) {
    // t0 and t1 are the lower and upper ends of one of five bays, as fractions of the height. They
    // interpolate both height and half-width, so the braces follow the slanted legs: bay 0 runs
    // from y -0.5 to -0.316 while the half-width shrinks from 0.42 to 0.352.
    float t0 = i / 5.0f, t1 = (i + 1) / 5.0f;
    float ya = y0 + (y1 - y0) * t0, yb = y0 + (y1 - y0) * t1;
    float wa = base + (top - base) * t0, wb = base + (top - base) * t1;
    b.Line({-wa, ya}, {wa, ya}, 0.025f, dark);
    b.Line({-wa, ya}, {wb, yb}, 0.02f, dark);
    b.Line({wa, ya}, {-wb, yb}, 0.02f, dark);
  }
  b.Rect({-0.14f, y1 - 0.02f}, {0.14f, 0.5f}, H(0x3d4650));
  b.Rect({-0.16f, 0.46f}, {0.16f, 0.5f}, H(0xffc928));
}
void Rig(B& b) {
  // derrick on a platform with a cabin and a fuel tank, seen from the side
  b.Within({0, 0.12f}, {0.62f, 0.76f}, [&] { Derrick(b); });
  b.Rect({-0.5f, -0.5f}, {0.5f, -0.3f}, H(0x3d4650));
  // The derrick's foot is at 0.12 - 0.76 / 2 = -0.26, the top of this strip, so it stands right on
  // the platform. Move both together.
  b.Rect({-0.5f, -0.33f}, {0.5f, -0.26f}, H(0xffc928));
  // Six dark marks, each 0.06 wide and 0.17 apart; the last spans 0.37 to 0.43.
  for (int i = 0; i < 6; ++i) b.Rect({-0.48f + i * 0.17f, -0.33f}, {-0.42f + i * 0.17f, -0.26f}, H(0x2b2118));
  b.RoundedRect({0.22f, -0.26f}, {0.48f, 0.02f}, 0.03f, H(0x2f7fd0));
  b.Rect({0.27f, -0.14f}, {0.43f, -0.03f}, H(0xbfe6ff));
  b.RoundedRect({-0.48f, -0.26f}, {-0.24f, -0.08f}, 0.08f, H(0xf2f2f2));
  b.Rect({-0.48f, -0.2f}, {-0.24f, -0.17f}, H(0xe8553b));
}

// ground pieces
void RockShape(B& b, Color face, Color light, Color shadow) {
  const Vec2 body[] = {{-0.5f, -0.12f}, {-0.3f, -0.45f}, {0.18f, -0.5f}, {0.5f, -0.2f}, {0.42f, 0.25f}, {0.1f, 0.48f}, {-0.32f, 0.36f}};
  b.Polygon(body, shadow);
  // A smaller copy of the outline, so the shadow colour remains visible as a rim around the face.
  const Vec2 front[] = {{-0.42f, -0.08f}, {-0.26f, -0.36f}, {0.16f, -0.4f}, {0.42f, -0.16f}, {0.35f, 0.2f}, {0.08f, 0.38f}, {-0.28f, 0.3f}};
  b.Polygon(front, face);
  const Vec2 facet[] = {{-0.28f, 0.3f}, {0.08f, 0.38f}, {0.0f, 0.08f}, {-0.36f, 0.0f}};
  b.ConvexPolygon(facet, light);
  // Uses three corner points of `front` and one of `facet`, so the shaded side joins both without
  // a sliver of face colour along the shared edges.
  const Vec2 low[] = {{0.0f, 0.08f}, {0.35f, 0.2f}, {0.42f, -0.16f}, {0.16f, -0.4f}};
  b.ConvexPolygon(low, shadow);
}
void Rock(B& b) { RockShape(b, H(0x8c939c), H(0xb4bac2), H(0x5f666f)); }
void GoldNugget(B& b) {
  RockShape(b, H(0xffc21a), H(0xffe680), H(0xd08c00));
  Sparkle(b, {-0.18f, 0.2f}, 0.14f, kWhite);
  Sparkle(b, {0.22f, -0.1f}, 0.09f, H(0xffffff, 0.8f));
}
void GoldVein(B& b) {
  Rock(b);
  const Vec2 spots[] = {{-0.2f, 0.1f}, {0.15f, 0.15f}, {0.05f, -0.18f}, {-0.15f, -0.2f}, {0.25f, -0.05f}};
  for (Vec2 s : spots) {
    b.Circle(s, 0.07f, H(0xd08c00));
    // The smaller, lighter disc is shifted up and left, leaving a thicker dark edge at the lower
    // right.
    b.Circle(s + Vec2{-0.01f, 0.01f}, 0.05f, H(0xffd33a));
  }
  Sparkle(b, {0.15f, 0.2f}, 0.1f, kWhite);
}
void SoilChunk(B& b) {
  const Vec2 body[] = {{-0.5f, -0.2f}, {-0.2f, -0.5f}, {0.35f, -0.35f}, {0.5f, 0.1f}, {0.15f, 0.45f}, {-0.35f, 0.3f}};
  // White, so the tint alone gives the chunk the colour of its ground.
  b.ConvexPolygon(body, kWhite);
  b.Circle({-0.12f, 0.12f}, 0.12f, H(0xffffff, 0.35f));
}

// oil
void OilDrop(B& b) {
  const Color oil = H(0x1d1830);
  b.Circle({0, -0.15f}, 0.34f, oil);
  // The base lies where the circle is about 0.305 wide to each side (the root of 0.34² - 0.15²),
  // so corners at 0.3 are just inside it and the outline has no step. Changing the circle means
  // refitting these corners.
  b.Triangle({-0.3f, -0.0f}, {0.3f, -0.0f}, {0, 0.5f}, oil);
  b.Pie({0, -0.15f}, {0.27f, 0.27f}, 200, 80, H(0x5a4f8a, 0.7f));
  b.Ellipse({-0.12f, -0.02f}, {0.07f, 0.13f}, H(0xffffff, 0.65f));
  b.Circle({-0.13f, -0.24f}, 0.035f, H(0xffffff, 0.5f));
}
void OilPool(B& b) {
  b.Ellipse({0, 0}, {0.5f, 0.3f}, H(0x1d1830));
  b.Ellipse({-0.12f, 0.08f}, {0.22f, 0.07f}, H(0x4a4175, 0.8f));
  b.Ellipse({-0.18f, 0.1f}, {0.08f, 0.03f}, H(0xffffff, 0.6f));
}
void Barrel(B& b) {
  b.RoundedRect({-0.36f, -0.5f}, {0.36f, 0.5f}, 0.08f, H(0x2f7fd0));
  b.Rect({-0.36f, 0.22f}, {0.36f, 0.3f}, H(0x1f5a96));
  b.Rect({-0.36f, -0.3f}, {0.36f, -0.22f}, H(0x1f5a96));
  b.Rect({-0.28f, -0.45f}, {-0.18f, 0.45f}, H(0xffffff, 0.25f));
  // The oil drop is reused as the label, shrunk to a 0.3 box.
  b.Within({0.02f, 0}, {0.3f, 0.3f}, [&] { OilDrop(b); });
}

// HUD pieces
void Lamp(B& b, bool lit) {
  b.Circle({0, 0}, 0.5f, H(0x30343b));
  // Lit glass is white and takes its colour from the tint; unlit glass has its own grey, which a
  // coloured tint only shades.
  b.Circle({0, 0}, 0.4f, lit ? kWhite : H(0x6b7078));
  if (lit) b.Circle({0, 0}, 0.26f, H(0xffffff, 0.5f));
  b.Ellipse({-0.12f, 0.16f}, {0.14f, 0.09f}, H(0xffffff, lit ? 0.7f : 0.3f));
}
void Lever(B& b) {
  Framed(b, [&](float hx) {
    // A radius of half the width turns the ends into half circles when the box is taller than it
    // is wide.
    b.RoundedRect({-hx, -0.5f}, {hx, 0.5f}, hx, H(0x30343b));
    b.RoundedRect({-hx * 0.45f, -0.45f}, {hx * 0.45f, 0.45f}, hx * 0.45f, H(0x15171b));
    // Nine scale marks from y -0.4 to 0.4. They start at 0.55 of hx, clear of the slot that ends
    // at 0.45, and scale with the lever's width.
    for (int i = 0; i < 9; ++i) {
      float y = -0.4f + i * 0.1f;
      b.Rect({hx * 0.55f, y - 0.004f}, {hx * 0.85f, y + 0.004f}, H(0xffffff, 0.35f));
    }
  });
}
void LeverKnob(B& b) {
  b.RoundedRect({-0.5f, -0.2f}, {0.5f, 0.2f}, 0.12f, H(0x4a4f57));
  b.Circle({0, 0}, 0.32f, H(0x9e1f14));
  // Radius 0.29 raised by 0.03 touches the dark disc's top at 0.32 and leaves a crescent 0.06 deep
  // at the bottom.
  b.Circle({0, 0.03f}, 0.29f, H(0xe8453b));
  b.Ellipse({-0.09f, 0.13f}, {0.12f, 0.07f}, H(0xffffff, 0.7f));
}
void FuelCan(B& b) {
  b.RoundedRect({-0.38f, -0.5f}, {0.38f, 0.36f}, 0.08f, H(0xd63a2c));
  b.Rect({-0.05f, 0.32f}, {0.25f, 0.46f}, H(0x30343b));
  b.RoundedRect({-0.3f, 0.24f}, {-0.05f, 0.46f}, 0.05f, H(0x30343b));
  b.Line({-0.3f, -0.42f}, {0.3f, 0.2f}, 0.08f, H(0xa8281d));
  b.Line({0.3f, -0.42f}, {-0.3f, 0.2f}, 0.08f, H(0xa8281d));
  b.Rect({-0.3f, -0.45f}, {-0.22f, 0.3f}, H(0xffffff, 0.25f));
}
void Thermometer(B& b) {
  b.RoundedRect({-0.14f, -0.2f}, {0.14f, 0.5f}, 0.14f, kWhite);
  b.Circle({0, -0.3f}, 0.22f, kWhite);
  b.Circle({0, -0.3f}, 0.16f, H(0xe8453b));
  // The column starts at the bulb's centre so the two reds merge without a gap. Its height is part
  // of the picture, not a reading.
  b.Rect({-0.06f, -0.3f}, {0.06f, 0.25f}, H(0xe8453b));
}
void Flame(B& b) {
  b.Circle({0, -0.18f}, 0.32f, H(0xff7a1a));
  // As in the oil drop, the base corners lie on or near the circle's edge at that height, which
  // gives a smooth teardrop; the inner flame repeats the construction.
  b.Triangle({-0.3f, -0.08f}, {0.3f, -0.08f}, {0.05f, 0.5f}, H(0xff7a1a));
  b.Circle({0, -0.24f}, 0.18f, H(0xffd33a));
  b.Triangle({-0.17f, -0.18f}, {0.17f, -0.18f}, {0.02f, 0.15f}, H(0xffd33a));
}
void Snowflake(B& b) {
  for (int i = 0; i < 3; ++i) {
    // Each line joins opposite points, so three lines turned 60 degrees apart make six arms.
    Vec2 a = Polar({0, 0}, 0.45f, 90 + i * 60.0f), c = Polar({0, 0}, 0.45f, 270 + i * 60.0f);
    b.Line(a, c, 0.08f, H(0x8fd8ff));
  }
  b.Circle({0, 0}, 0.1f, kWhite);
}
void Wrench(B& b) {
  b.Line({-0.3f, -0.3f}, {0.2f, 0.2f}, 0.16f, H(0x8a96a0));
  b.Circle({0.25f, 0.25f}, 0.2f, H(0x8a96a0));
  // The jaw's opening is painted dark rather than cut out. It runs from 20 to 70 degrees, centred
  // on 45, the direction of the handle.
  b.Pie({0.25f, 0.25f}, {0.1f, 0.1f}, 20, 50, H(0x30343b));
  b.Circle({-0.3f, -0.3f}, 0.08f, H(0x8a96a0));
}

// idle world
void Pump(B& b) {
  const Color frame = H(0x3d4650), beam = H(0xffb31a), head = H(0xe8553b);
  b.Rect({-0.5f, -0.5f}, {0.5f, -0.4f}, H(0x59636b));
  b.Line({-0.05f, -0.4f}, {0.05f, 0.2f}, 0.06f, frame);
  b.Line({0.2f, -0.4f}, {0.05f, 0.2f}, 0.06f, frame);
  b.Quad({-0.45f, 0.12f}, {0.35f, 0.3f}, {0.35f, 0.38f}, {-0.45f, 0.2f}, beam);
  const Vec2 horse[] = {{-0.5f, 0.25f}, {-0.42f, -0.05f}, {-0.34f, 0.1f}, {-0.34f, 0.27f}};
  b.ConvexPolygon(horse, head);
  b.Line({-0.46f, -0.05f}, {-0.46f, -0.4f}, 0.02f, H(0x2b2118));
  // Drawn after the legs and beam to cover the joint where both legs meet at (0.05, 0.2).
  b.Circle({0.05f, 0.22f}, 0.06f, frame);
  b.Circle({0.35f, -0.22f}, 0.14f, H(0x59636b));
  b.Line({0.35f, -0.22f}, {0.32f, 0.33f}, 0.04f, frame);
  b.RoundedRect({0.28f, -0.4f}, {0.48f, -0.3f}, 0.02f, H(0x2f7fd0));
}
void Tank(B& b) {
  b.RoundedRect({-0.45f, -0.5f}, {0.45f, 0.3f}, 0.06f, H(0xe8edf2));
  // Centred on the body's top edge with the same half-width, this lid makes the flat rectangle
  // look like a cylinder.
  b.Ellipse({0, 0.3f}, {0.45f, 0.14f}, H(0xc9d1d9));
  b.Rect({-0.45f, -0.2f}, {0.45f, -0.1f}, H(0x2f7fd0));
  b.Rect({-0.35f, -0.45f}, {-0.25f, 0.28f}, H(0xffffff, 0.5f));
}
void Refinery(B& b) {
  // The chimney comes first because its foot at -0.3 must disappear behind the right-hand tank.
  b.Rect({0.2f, -0.3f}, {0.32f, 0.5f}, H(0xc9d1d9));
  b.Rect({0.2f, 0.32f}, {0.32f, 0.38f}, H(0xe8553b));
  b.Within({-0.22f, -0.12f}, {0.5f, 0.6f}, [&] { Tank(b); });
  b.Within({0.2f, -0.22f}, {0.4f, 0.45f}, [&] { Tank(b); });
  // Drawn last to hide the tank bottoms, which reach down to -0.42 and -0.445.
  b.Rect({-0.5f, -0.5f}, {0.5f, -0.4f}, H(0x59636b));
}
void Truck(B& b) {
  b.RoundedRect({-0.5f, -0.2f}, {0.2f, 0.25f}, 0.12f, H(0xe8edf2));
  b.Rect({-0.5f, -0.05f}, {0.2f, 0.02f}, H(0xe8553b));
  b.RoundedRect({0.22f, -0.2f}, {0.5f, 0.2f}, 0.05f, H(0x2f7fd0));
  b.Rect({0.3f, 0.02f}, {0.45f, 0.15f}, H(0xbfe6ff));
  for (float x : {-0.35f, -0.1f, 0.36f}) {
    // Wheels follow the body so that their upper halves overlap its lower edge at -0.2.
    b.Circle({x, -0.25f}, 0.1f, H(0x2b2118));
    b.Circle({x, -0.25f}, 0.04f, H(0xaab6bf));
  }
}
void Cloud(B& b) {
  const Color c = H(0xffffff, 0.95f);
  b.Circle({-0.22f, -0.05f}, 0.22f, c);
  b.Circle({0.05f, 0.08f}, 0.3f, c);
  b.Circle({0.3f, -0.06f}, 0.2f, c);
  b.RoundedRect({-0.44f, -0.27f}, {0.5f, -0.02f}, 0.12f, c);
}
void Sun(B& b) {
  for (int i = 0; i < 12; ++i) {
    float a = i * 30.0f;
    // Each ray spans 16 degrees at its base. The bases lie at radius 0.3, inside the 0.32 disc
    // drawn afterwards, so no gap shows between rays and sun.
    b.Triangle(Polar({0, 0}, 0.3f, a - 8), Polar({0, 0}, 0.3f, a + 8), Polar({0, 0}, 0.5f, a), H(0xffd33a, 0.8f));
  }
  b.Circle({0, 0}, 0.32f, H(0xffe14d));
  b.Circle({-0.08f, 0.08f}, 0.18f, H(0xfff3a6, 0.7f));
}
void Tree(B& b) {
  b.Rect({-0.06f, -0.5f}, {0.06f, -0.1f}, H(0x7a4a22));
  // The crown reaches down to -0.22 and covers the trunk's top at -0.1.
  b.Circle({0, 0.12f}, 0.34f, H(0x3fae3f));
  b.Circle({-0.1f, 0.2f}, 0.18f, H(0x62c95a));
}
void Bush(B& b) {
  b.Circle({-0.22f, -0.15f}, 0.26f, H(0x3fae3f));
  b.Circle({0.18f, -0.12f}, 0.3f, H(0x3fae3f));
  b.Circle({0.0f, 0.02f}, 0.3f, H(0x4cbc48));
  b.Circle({-0.06f, 0.1f}, 0.14f, H(0x74d66a));
}
void Hill(B& b) {
  // Only the upper half of an ellipse centred on the box's bottom edge, so the hill has a flat
  // foot and peaks at -0.5 + 0.9 = 0.4.
  b.Pie({0, -0.5f}, {0.5f, 0.9f}, 0, 180, H(0x5cc04f));
  b.Pie({-0.1f, -0.5f}, {0.25f, 0.6f}, 60, 60, H(0x7ed66f, 0.5f));
}
void Flag(B& b) {
  b.Rect({-0.35f, -0.5f}, {-0.29f, 0.5f}, H(0x59636b));
  b.Quad({-0.29f, 0.45f}, {0.45f, 0.3f}, {0.45f, -0.02f}, {-0.29f, 0.1f}, H(0xe8453b));
}
void Lock(B& b) {
  // A whole ring; the body drawn next ends at the ring's centre height, 0.12, and hides the lower
  // half, leaving the shackle's arch.
  b.Ring({0, 0.12f}, 0.18f, 0.28f, H(0xaab6bf));
  b.RoundedRect({-0.38f, -0.5f}, {0.38f, 0.12f}, 0.1f, H(0xffb31a));
  b.Circle({0, -0.14f}, 0.08f, H(0x6b4a00));
  b.Rect({-0.03f, -0.34f}, {0.03f, -0.14f}, H(0x6b4a00));
}
void StarSprite(B& b, bool filled) {
  // The larger dark star acts as an outline. Filled and empty versions share it, so switching
  // between them does not shift the shape.
  Star(b, {0, -0.02f}, 0.52f, 0.24f, 5, 0, H(0xc98a00));
  Star(b, {0, 0.0f}, 0.46f, 0.21f, 5, 0, filled ? H(0xffcf2e) : H(0xc7ccd3));
  if (filled) Star(b, {-0.04f, 0.06f}, 0.22f, 0.1f, 5, 0, H(0xfff0a0));
}
void Heart(B& b) {
  b.Circle({-0.2f, 0.15f}, 0.26f, H(0xe8453b));
  b.Circle({0.2f, 0.15f}, 0.26f, H(0xe8453b));
  b.Triangle({-0.45f, 0.05f}, {0.45f, 0.05f}, {0, -0.48f}, H(0xe8453b));
  b.Circle({-0.24f, 0.24f}, 0.08f, H(0xffffff, 0.6f));
}
void Arrow(B& b) {
  b.Triangle({-0.45f, 0.05f}, {0.45f, 0.05f}, {0, 0.5f}, kWhite);
  b.Rect({-0.18f, -0.5f}, {0.18f, 0.06f}, kWhite);
}
void UpgradeArrow(B& b) {
  b.Within({0, -0.03f}, {1, 1}, [&] {
    Color saved = b.tint;
    // Arrow draws in white, so the tint is what colours it: a white tint becomes dark green (0.12,
    // 0.5, 0.1) here and a lighter green in the second pass. Within restores just the placement,
    // so the tint has to be restored by hand.
    b.tint = {saved.r * 0.12f, saved.g * 0.5f, saved.b * 0.1f, saved.a};
    Arrow(b);
    b.tint = saved;
  });
  b.Within({0, 0.02f}, {0.86f, 0.86f}, [&] {
    Color saved = b.tint;
    b.tint = {saved.r * 0.35f, saved.g * 0.85f, saved.b * 0.25f, saved.a};
    Arrow(b);
    b.tint = saved;
  });
}
void Hand(B& b) {
  const Color skin = H(0xffffff), edge = H(0x2b2118, 0.8f);
  // Each part is a dark shape with a white one inset on top. The inner radius shrinks by 0.03 like
  // the sides, which keeps the outline even around the corners.
  b.RoundedRect({-0.12f, 0.0f}, {0.08f, 0.5f}, 0.1f, edge);
  b.RoundedRect({-0.09f, 0.02f}, {0.05f, 0.47f}, 0.07f, skin);
  b.RoundedRect({-0.32f, -0.5f}, {0.34f, 0.12f}, 0.18f, edge);
  b.RoundedRect({-0.29f, -0.47f}, {0.31f, 0.09f}, 0.15f, skin);
  for (int i = 0; i < 3; ++i) b.Line({0.06f + i * 0.09f, 0.08f}, {0.06f + i * 0.09f, -0.05f}, 0.025f, edge);
}
void Check(B& b) {
  const Vec2 pts[] = {{-0.45f, 0.0f}, {-0.15f, -0.35f}, {0.45f, 0.35f}};
  b.Polyline(pts, 0.18f, kWhite, false, true);
}
void Cross(B& b) {
  b.Line({-0.35f, -0.35f}, {0.35f, 0.35f}, 0.18f, kWhite);
  b.Line({-0.35f, 0.35f}, {0.35f, -0.35f}, 0.18f, kWhite);
  // Radius 0.09 is half the stroke width, so these discs round off the ends of the two lines.
  b.Circle({-0.35f, -0.35f}, 0.09f, kWhite);
  b.Circle({0.35f, 0.35f}, 0.09f, kWhite);
  b.Circle({-0.35f, 0.35f}, 0.09f, kWhite);
  b.Circle({0.35f, -0.35f}, 0.09f, kWhite);
}
void Gear(B& b) {
  for (int i = 0; i < 8; ++i) {
    float a = i * 45.0f;
    // Unit directions 12 degrees either side of the tooth's middle; scaling them to 0.3 and 0.5
    // gives the quad's inner and outer corners.
    Vec2 d0 = Polar({0, 0}, 1, a - 12), d1 = Polar({0, 0}, 1, a + 12);
    b.Quad(d0 * 0.3f, d0 * 0.5f, d1 * 0.5f, d1 * 0.3f, kWhite);
  }
  // The ring overlaps the teeth's inner ends, and its centre stays open so the background shows
  // through the hole.
  b.Ring({0, 0}, 0.16f, 0.38f, kWhite);
}
void Speaker(B& b) {
  b.Rect({-0.45f, -0.15f}, {-0.25f, 0.15f}, kWhite);
  const Vec2 cone[] = {{-0.25f, -0.15f}, {0.05f, -0.4f}, {0.05f, 0.4f}, {-0.25f, 0.15f}};
  b.ConvexPolygon(cone, kWhite);
}
void SoundOn(B& b) {
  Speaker(b);
  for (int i = 0; i < 2; ++i) {
    float r = 0.22f + i * 0.15f;
    Vec2 pts[9];
    // Nine points at 11.25 degree steps cover -45 to 45 degrees, centred on the speaker's mouth.
    // The two waves have radii 0.22 and 0.37.
    for (int k = 0; k < 9; ++k) pts[k] = Polar({0.05f, 0}, r, -45 + k * 11.25f);
    b.Polyline(pts, 0.07f, kWhite, false, true);
  }
}
void SoundOff(B& b) {
  Speaker(b);
  b.Line({0.15f, -0.15f}, {0.45f, 0.15f}, 0.08f, kWhite);
  b.Line({0.15f, 0.15f}, {0.45f, -0.15f}, 0.08f, kWhite);
}
void Note(B& b) {
  b.Ellipse({-0.22f, -0.3f}, {0.16f, 0.12f}, kWhite);
  b.Ellipse({0.28f, -0.2f}, {0.16f, 0.12f}, kWhite);
  b.Rect({-0.1f, -0.3f}, {-0.04f, 0.42f}, kWhite);
  b.Rect({0.4f, -0.2f}, {0.46f, 0.5f}, kWhite);
  b.Quad({-0.1f, 0.3f}, {0.46f, 0.4f}, {0.46f, 0.5f}, {-0.1f, 0.42f}, kWhite);
}
void MusicOff(B& b) {
  Note(b);
  // The slash goes over the same note that "music_on" uses, so both states line up.
  b.Line({-0.45f, -0.45f}, {0.45f, 0.45f}, 0.09f, H(0xe8453b));
}
void Vibration(B& b) {
  b.RoundedRect({-0.18f, -0.4f}, {0.18f, 0.4f}, 0.07f, kWhite);
  b.RoundedRect({-0.13f, -0.3f}, {0.13f, 0.3f}, 0.03f, H(0x30343b));
  // s mirrors the bars to the left and right; the outer pair is shorter, so the waves seem to
  // fade.
  for (float s : {-1.0f, 1.0f}) {
    b.Line({s * 0.28f, -0.2f}, {s * 0.28f, 0.2f}, 0.05f, kWhite);
    b.Line({s * 0.4f, -0.12f}, {s * 0.4f, 0.12f}, 0.05f, kWhite);
  }
}
void MapIcon(B& b) {
  const Vec2 a[] = {{-0.5f, -0.38f}, {-0.17f, -0.5f}, {-0.17f, 0.4f}, {-0.5f, 0.5f}};
  // Shares its side edges with the neighbouring panels; the darker colour and the zigzag of the
  // corners suggest the folds.
  const Vec2 m[] = {{-0.17f, -0.5f}, {0.17f, -0.38f}, {0.17f, 0.5f}, {-0.17f, 0.4f}};
  const Vec2 c[] = {{0.17f, -0.38f}, {0.5f, -0.5f}, {0.5f, 0.4f}, {0.17f, 0.5f}};
  b.ConvexPolygon(a, H(0xf4e3b5));
  b.ConvexPolygon(m, H(0xe2cc92));
  b.ConvexPolygon(c, H(0xf4e3b5));
  b.Circle({0.05f, 0.12f}, 0.12f, H(0xe8453b));
  // The triangle points down, so the pin's tip marks (0.05, -0.12).
  b.Triangle({-0.05f, 0.06f}, {0.15f, 0.06f}, {0.05f, -0.12f}, H(0xe8453b));
}
void Globe(B& b) {
  b.Circle({0, 0}, 0.46f, H(0x2f9be8));
  b.Ellipse({-0.12f, 0.12f}, {0.18f, 0.14f}, H(0x5cc04f));
  b.Ellipse({0.18f, -0.15f}, {0.14f, 0.18f}, H(0x5cc04f));
  b.Pie({0, 0}, {0.46f, 0.46f}, 100, 60, H(0xffffff, 0.3f));
}
void Play(B& b) { b.Triangle({-0.3f, -0.42f}, {0.42f, 0}, {-0.3f, 0.42f}, kWhite); }
void Video(B& b) {
  b.RoundedRect({-0.45f, -0.3f}, {0.2f, 0.3f}, 0.08f, kWhite);
  b.Triangle({0.18f, 0}, {0.48f, 0.26f}, {0.48f, -0.26f}, kWhite);
  b.Triangle({-0.2f, -0.14f}, {0.02f, 0}, {-0.2f, 0.14f}, H(0x2f7fd0));
}
void Gift(B& b) {
  b.Rect({-0.4f, -0.5f}, {0.4f, 0.1f}, H(0xe8453b));
  b.Rect({-0.46f, 0.1f}, {0.46f, 0.28f}, H(0xff6a5c));
  b.Rect({-0.07f, -0.5f}, {0.07f, 0.28f}, H(0xffcf2e));
  b.Ellipse({-0.15f, 0.36f}, {0.15f, 0.09f}, H(0xffcf2e));
  b.Ellipse({0.15f, 0.36f}, {0.15f, 0.09f}, H(0xffcf2e));
}
void Smoke(B& b) {
  // With ordinary alpha blending one puff covers 80 percent and two overlapping ones 96, so the
  // middle looks denser.
  const Color c = H(0xf0f0f0, 0.8f);
  b.Circle({-0.15f, -0.1f}, 0.3f, c);
  b.Circle({0.18f, 0.05f}, 0.3f, c);
  b.Circle({0.0f, 0.2f}, 0.26f, c);
}
void Spark(B& b) { Star(b, {0, 0}, 0.5f, 0.16f, 4, 45, kWhite); }
void Shaft(B& b) { b.RectGradient({-0.5f, -0.5f}, {0.5f, 0.5f}, H(0x1a120c), H(0x3a2a1c)); }

// Black lower-left and upper-right quarters over magenta make a 2 by 2 checker that fills the box
// and is hard to miss.
void Placeholder(B& b) {
  b.Rect({-0.5f, -0.5f}, {0.5f, 0.5f}, H(0xff00ff));
  b.Rect({-0.5f, -0.5f}, {0, 0}, H(0x000000));
  b.Rect({0, 0}, {0.5f, 0.5f}, H(0x000000));
}

// `draw` is a plain function pointer, so table lambdas cannot capture; pictures with parameters,
// such as Lamp or Button, are wrapped with fixed arguments.
struct Entry {
  std::string_view name;
  void (*draw)(B&);
};

// A picture can be drawn by name only once it is listed here. The order is also the order
// SpriteNames returns.
const Entry kSprites[] = {
    {"coin", Coin},
    {"coin_stack", CoinStack},
    {"gem", Gem},
    {"drill_bit", DrillBit},
    {"drill_head", DrillHead},
    {"rig", Rig},
    {"derrick", Derrick},
    {"rock", Rock},
    {"rock_small", [](B& b) { b.Within({0, 0}, {0.7f, 0.7f}, [&] { Rock(b); }); }},
    {"gold_nugget", GoldNugget},
    {"gold_vein", GoldVein},
    {"oil_drop", OilDrop},
    {"oil_pool", OilPool},
    {"barrel", Barrel},
    {"lamp", [](B& b) { Lamp(b, true); }},
    {"lamp_off", [](B& b) { Lamp(b, false); }},
    {"lever", Lever},
    {"lever_knob", LeverKnob},
    {"fuel_can", FuelCan},
    {"pump", Pump},
    {"refinery", Refinery},
    {"truck", Truck},
    {"tank", Tank},
    {"cloud", Cloud},
    {"sun", Sun},
    {"tree", Tree},
    {"bush", Bush},
    {"hill", Hill},
    {"flag", Flag},
    {"lock", Lock},
    {"star", [](B& b) { StarSprite(b, true); }},
    {"star_empty", [](B& b) { StarSprite(b, false); }},
    {"heart", Heart},
    {"arrow", Arrow},
    {"hand", Hand},
    {"check", Check},
    {"cross", Cross},
    {"gear", Gear},
    {"sound_on", SoundOn},
    {"sound_off", SoundOff},
    {"music_on", Note},
    {"music_off", MusicOff},
    {"vibration", Vibration},
    {"map", MapIcon},
    {"globe", Globe},
    {"play", Play},
    {"video", Video},
    {"gift", Gift},
    {"thermometer", Thermometer},
    {"snowflake", Snowflake},
    {"flame", Flame},
    {"wrench", Wrench},
    {"upgrade_arrow", UpgradeArrow},
    {"panel", Panel},
    {"button", [](B& b) { Button(b, H(0xffb31a), H(0xc97a00)); }},
    {"button_green", [](B& b) { Button(b, H(0x4cc94a), H(0x2b8a2a)); }},
    {"button_blue", [](B& b) { Button(b, H(0x2f9be8), H(0x1c64a6)); }},
    {"button_red", [](B& b) { Button(b, H(0xe8453b), H(0x9e1f14)); }},
    {"circle", [](B& b) { b.Circle({0, 0}, 0.5f, kWhite); }},
    {"square", [](B& b) { b.Rect({-0.5f, -0.5f}, {0.5f, 0.5f}, kWhite); }},
    {"white", [](B& b) { b.Rect({-0.5f, -0.5f}, {0.5f, 0.5f}, kWhite); }},
    {"rounded", Rounded},
    {"soil_chunk", SoilChunk},
    {"smoke", Smoke},
    {"spark", Spark},
    {"shine", [](B& b) { Sparkle(b, {0, 0}, 0.5f, kWhite); }},
    {"shaft", Shaft},
};

// Linear search in which the first match wins. The pointer refers to the static table and stays
// valid while the program runs; null means the name is unknown.
const Entry* Find(std::string_view name) {
  for (const Entry& e : kSprites)
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace

// Multiplies `tint` into the builder's current tint for one picture, then restores it, so nested
// tints combine. Returns true for a known or empty name and false when the placeholder was drawn.
bool DrawSprite(ShapeBuilder& out, std::string_view name, Color tint) {
  Color saved = out.tint;
  out.tint = {saved.r * tint.r, saved.g * tint.g, saved.b * tint.b, saved.a * tint.a};
  const Entry* e = name.empty() ? nullptr : Find(name);
  if (e) {
    e->draw(out);
  } else if (!name.empty()) {
    Placeholder(out);
    // The set is shared by all callers, so the lock covers both the insert and the log call. Table
    // lookup and drawing happen outside it.
    static std::mutex mutex;
    static std::set<std::string, std::less<>> warned;
    std::lock_guard lock(mutex);
    // insert reports true only for a new name, so a missing sprite drawn on each frame is logged
    // once, though every such call still returns false.
    if (warned.insert(std::string(name)).second) log::Warn("Sprite \"{}\" not found; drawing a placeholder", name);
  } else {
    // no sprite set: a plain tinted box, as an image without a picture shows its colour
    out.Rect({-0.5f, -0.5f}, {0.5f, 0.5f}, Color::White());
  }
  out.tint = saved;
  return e != nullptr || name.empty();
}

// An empty name gives false here, although DrawSprite accepts it and draws a plain box.
bool HasSprite(std::string_view name) { return Find(name) != nullptr; }

// The views point at the string literals in the table, so they remain valid after the returned
// vector is gone.
std::vector<std::string_view> SpriteNames() {
  std::vector<std::string_view> names;
  for (const Entry& e : kSprites) names.push_back(e.name);
  return names;
}

}  // namespace ds
