// The ground themes of the drilling scene, as a designer tunes them: names, colours,
// surface pattern and layer thicknesses. One theme becomes one Environment.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/math.h"
#include "platform/render/shape_renderers.h"

namespace drilling_content {

// The ordinary layers of a theme match the default "layer_hardness_list" (11 entries).
inline constexpr int kOrdinaryLayers = 11;

struct LayerLook {
  std::string_view name;
  ds::Color color;        // band colour (also the debris colour)
  ds::SurfacePattern pattern;
  float thickness;        // world units
  float goldValue;        // paid (times level and gold multiplier) when the drill goes deeper
};

struct GroundTheme {
  std::string_view name;
  ds::Color skyTop, skyBottom;
  ds::Color grass;
  ds::Color oil, oilShine;
  std::array<LayerLook, kOrdinaryLayers> layers;
  float oilThickness;
};

std::span<const GroundTheme> GroundThemes();

}  // namespace drilling_content
