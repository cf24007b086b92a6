/*
 * Scatters small marks over a rectangle, or rules mortar lines across it for bricks, following a
 * style row chosen by pattern. DrawSurfacePattern picks the row, settles on a cell size that
 * bounds the work, then walks the grid and hashes cell and seed into one 32-bit number. Bits of
 * that number decide whether the cell gets a mark and its size, place and shade, so nothing has to
 * be stored between calls.
 */
#include "platform/render/surface_pattern.h"

#include <algorithm>
#include <cmath>

namespace ds {

namespace {

// The casts to unsigned make negative cell indices wrap by defined rules, so cells left of or
// below the origin hash like the others.
uint32_t Hash(int32_t x, int32_t y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

// Maps the eight bits from `shift` upwards onto 0 to 1, both ends included; 24 is the largest
// shift that still finds a full byte.
float Unit(uint32_t h, int shift) { return static_cast<float>((h >> shift) & 0xff) / 255.0f; }

Color Shade(Color c, float k, float alpha) {
  return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f), c.a * alpha};
}

struct Style {
  float cell;        // world units per cell
  float minSize, maxSize;
  float darker, lighter;
  float chance;      // share of cells with a mark
};

Style StyleFor(SurfacePattern p) {
  switch (p) {
    case SurfacePattern::Soil: return {0.45f, 0.05f, 0.12f, 0.78f, 1.15f, 0.7f};
    case SurfacePattern::Clay: return {0.6f, 0.06f, 0.16f, 0.85f, 1.12f, 0.55f};
    case SurfacePattern::Sand: return {0.3f, 0.025f, 0.06f, 0.86f, 1.1f, 0.8f};
    case SurfacePattern::Stone: return {0.7f, 0.1f, 0.24f, 0.8f, 1.18f, 0.6f};
    case SurfacePattern::Grass: return {0.25f, 0.05f, 0.12f, 0.8f, 1.2f, 0.9f};
    case SurfacePattern::Bricks: return {0.5f, 0, 0, 0.85f, 1, 1};
    case SurfacePattern::None: break;
  }
  return {1, 0, 0, 1, 1, 0};
}

}  // namespace

void DrawSurfacePattern(ShapeBuilder& out, const Rect& box, SurfacePattern pattern, uint32_t seed, Color base) {
  if (pattern == SurfacePattern::None || box.width <= 0 || box.height <= 0) return;
  const Style s = StyleFor(pattern);
  // Very large bands get coarser cells rather than thousands of pebbles.
  float cell = s.cell;
  while ((box.width / cell) * (box.height / cell) > 1600) cell *= 1.5f;
  // Cells are counted from the coordinate origin, not from the box corner, so moving an edge
  // leaves existing marks in place while `cell` is unchanged. With cell 0.45, box.x = -1 gives
  // floor(-2.22) = -3.
  const int x0 = static_cast<int>(std::floor(box.x / cell)), x1 = static_cast<int>(std::ceil((box.x + box.width) / cell));
  const int y0 = static_cast<int>(std::floor(box.y / cell)), y1 = static_cast<int>(std::ceil((box.y + box.height) / cell));
  const float right = box.x + box.width, top = box.y + box.height;

  if (pattern == SurfacePattern::Bricks) {
    Color mortar = Shade(base, s.darker, 0.6f);
    for (int y = y0; y <= y1; ++y) {
      float yy = y * cell * 0.5f;
      if (yy < box.y || yy > top) continue;
      out.Line({box.x, yy}, {right, yy}, cell * 0.05f, mortar);
    }
    return;
  }

  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      uint32_t h = Hash(x, y, seed);
      if (Unit(h, 0) > s.chance) continue;
      float size = s.minSize + (s.maxSize - s.minSize) * Unit(h, 8);
      // The centre stays between 0.15 and 0.85 of its cell: for x = 2 and cell 0.45 that is 0.9675
      // to 1.2825.
      Vec2 c{(x + 0.15f + 0.7f * Unit(h, 16)) * cell, (y + 0.15f + 0.7f * Unit(h, 24)) * cell};
      // keep every mark whole inside the band
      if (c.x - size < box.x || c.x + size > right || c.y - size < box.y || c.y + size > top) continue;
      bool light = (h & 0x10000000u) != 0;
      Color col = Shade(base, light ? s.lighter : s.darker, light ? 0.55f : 0.7f);
      if (pattern == SurfacePattern::Grass) {
        out.Triangle(c + Vec2{-size * 0.4f, 0}, c + Vec2{size * 0.4f, 0}, c + Vec2{size * 0.2f * (Unit(h, 4) - 0.5f), size * 2}, col);
      } else if (pattern == SurfacePattern::Stone) {
        // angular chips
        Vec2 pts[5];
        for (int i = 0; i < 5; ++i) {
          // The jitter is at most 25 degrees of a 72 degree sector, so the corners keep their
          // order around the centre.
          float a = (i * 72.0f + 25.0f * Unit(h, i * 5)) * kDegToRad;
          float r = size * (0.6f + 0.4f * Unit(h, i * 3 + 2));
          pts[i] = c + Vec2{std::cos(a) * r, std::sin(a) * r * 0.75f};
        }
        out.ConvexPolygon(pts, col);
      } else {
        out.Ellipse(c, {size, size * (0.65f + 0.3f * Unit(h, 4))}, col);
      }
    }
}

}  // namespace ds
