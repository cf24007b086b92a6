#include "platform/render/mask_clip.h"

#include <algorithm>

namespace ds {

namespace {

// Clipped pieces of a triangle stay small: a triangle cut by an n-gon has at most n + 3
// corners. Fixed arrays keep the per-frame clipping free of allocations.
constexpr int kMaxCorners = 48;

struct Piece {
  DrawVertex v[kMaxCorners];
  int n = 0;
};

DrawVertex Mix(const DrawVertex& a, const DrawVertex& b, float t) {
  return {a.position + (b.position - a.position) * t, mathf::LerpUnclamped(a.color, b.color, t)};
}

float Side(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Keeps the part of `in` where sign * Side(a, b, p) >= 0.
void ClipHalfPlane(const Piece& in, Vec2 a, Vec2 b, float sign, Piece& out) {
  out.n = 0;
  for (int i = 0; i < in.n; ++i) {
    const DrawVertex& p = in.v[i];
    const DrawVertex& q = in.v[(i + 1) % in.n];
    float dp = sign * Side(a, b, p.position), dq = sign * Side(a, b, q.position);
    if (dp >= 0 && out.n < kMaxCorners) out.v[out.n++] = p;
    if ((dp >= 0) != (dq >= 0) && out.n < kMaxCorners) out.v[out.n++] = Mix(p, q, dp / (dp - dq));
  }
}

float Winding(std::span<const Vec2> poly) {
  float area = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area >= 0 ? 1.0f : -1.0f;
}

void EmitFan(const Piece& p, std::vector<DrawVertex>& out) {
  for (int i = 1; i + 1 < p.n; ++i) {
    out.push_back(p.v[0]);
    out.push_back(p.v[i]);
    out.push_back(p.v[i + 1]);
  }
}

// Pieces of `piece` outside the convex `mask`, starting at edge `edge`; each edge's
// outside half is split off, the inside half goes on to the next edge.
void Subtract(const Piece& piece, std::span<const std::vector<Vec2>> masks, size_t mask_index,
              std::vector<DrawVertex>& out);

void SubtractFromMask(const Piece& piece, std::span<const std::vector<Vec2>> masks, size_t mask_index,
                      std::vector<DrawVertex>& out) {
  const std::vector<Vec2>& mask = masks[mask_index];
  if (mask.size() < 3) return Subtract(piece, masks, mask_index + 1, out);
  const float w = Winding(mask);
  Piece rest = piece, outside, inside;
  for (size_t e = 0; e < mask.size() && rest.n >= 3; ++e) {
    Vec2 a = mask[e], b = mask[(e + 1) % mask.size()];
    ClipHalfPlane(rest, a, b, -w, outside);
    if (outside.n >= 3) Subtract(outside, masks, mask_index + 1, out);
    ClipHalfPlane(rest, a, b, w, inside);
    rest = inside;
  }
  // what is left lies inside this mask: dropped
}

void Subtract(const Piece& piece, std::span<const std::vector<Vec2>> masks, size_t mask_index,
              std::vector<DrawVertex>& out) {
  if (piece.n < 3) return;
  if (mask_index >= masks.size()) return EmitFan(piece, out);
  SubtractFromMask(piece, masks, mask_index, out);
}

}  // namespace

void ClipTriangleInside(const DrawVertex tri[3], std::span<const Vec2> mask, std::vector<DrawVertex>& out) {
  if (mask.size() < 3) return;
  const float w = Winding(mask);
  Piece a, b;
  a.n = 3;
  std::copy(tri, tri + 3, a.v);
  for (size_t e = 0; e < mask.size() && a.n >= 3; ++e) {
    ClipHalfPlane(a, mask[e], mask[(e + 1) % mask.size()], w, b);
    a = b;
  }
  EmitFan(a, out);
}

void ClipTriangleOutside(const DrawVertex tri[3], std::span<const std::vector<Vec2>> masks,
                         std::vector<DrawVertex>& out) {
  Piece p;
  p.n = 3;
  std::copy(tri, tri + 3, p.v);
  Subtract(p, masks, 0, out);
}

}  // namespace ds
