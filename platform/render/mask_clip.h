// Cutting triangles by convex mask outlines, on the CPU, so masks work on any backend
// (the SDL renderer has no stencil) and can be checked headless.
#pragma once

#include <span>
#include <vector>

#include "platform/render/draw_types.h"

namespace ds {

// Appends the part of triangle `tri` inside `mask` (convex, either winding) as triangles.
void ClipTriangleInside(const DrawVertex tri[3], std::span<const Vec2> mask, std::vector<DrawVertex>& out);
// Appends the part of triangle `tri` outside every one of `masks`.
void ClipTriangleOutside(const DrawVertex tri[3], std::span<const std::vector<Vec2>> masks,
                         std::vector<DrawVertex>& out);

}  // namespace ds
