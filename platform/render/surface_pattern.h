// The subtle textures drawn over ground bands: pebbles, speckles, cracks and grass
// tufts placed by a hash of their cell, so a band looks the same every frame and every
// run, and stretching a band adds pebbles instead of stretching them.
#pragma once

#include <cstdint>

#include "platform/render/shape_builder.h"
#include "platform/render/shape_renderers.h"

namespace ds {

void DrawSurfacePattern(ShapeBuilder& out, const Rect& box, SurfacePattern pattern, uint32_t seed, Color base);

}  // namespace ds
