/*
 * Holds the look and tuning of three ground themes as constant data and hands them out as one
 * read-only view. Position carries meaning: the scene builder stacks the layers in array order
 * from the surface down and pairs layer j with row j of the obstacle table. The three themes share
 * the same thicknesses, which add up to 15 units above the oil, and the same gold values, 2 to 12,
 * so a theme changes names, colours and patterns but not the depth or the pay.
 */
#include "content/drilling/ground_themes.h"

namespace drilling_content {

using ds::Color;
using P = ds::SurfacePattern;

namespace {

// Thicknesses grow with depth so each band takes about as long to drill as the one
// above it once the drill has been upgraded for it.
constexpr GroundTheme kThemes[] = {
    {"Meadow",
     Color::Hex(0x6ec6ff), Color::Hex(0xc8ecff), Color::Hex(0x5fcf4a), Color::Hex(0x241a33), Color::Hex(0x6b4fa0),
     {{
         {"Topsoil", Color::Hex(0x9a6a3f), P::Soil, 0.8f, 2},
         {"Clay", Color::Hex(0xc4713d), P::Clay, 1.0f, 3},
         {"Sand", Color::Hex(0xe2b460), P::Sand, 1.0f, 4},
         {"Loam", Color::Hex(0x8b5a2b), P::Soil, 1.2f, 5},
         {"Red clay", Color::Hex(0xb5543a), P::Clay, 1.2f, 6},
         {"Gravel", Color::Hex(0x9c8b7a), P::Stone, 1.4f, 7},
         {"Shale", Color::Hex(0x7a6f86), P::Stone, 1.4f, 8},
         {"Limestone", Color::Hex(0xcdbb94), P::Sand, 1.6f, 9},
         {"Slate", Color::Hex(0x5d6a7c), P::Stone, 1.6f, 10},
         {"Granite", Color::Hex(0x8f7f8f), P::Stone, 1.8f, 11},
         {"Bedrock", Color::Hex(0x4d4452), P::Stone, 2.0f, 12},
     }},
     1.6f},
    {"Desert",
     Color::Hex(0xffb56b), Color::Hex(0xffe7b8), Color::Hex(0xe8c25a), Color::Hex(0x2a1d12), Color::Hex(0x9a6b2f),
     {{
         {"Dune sand", Color::Hex(0xf2c46d), P::Sand, 0.8f, 2},
         {"Sandstone", Color::Hex(0xe09a52), P::Bricks, 1.0f, 3},
         {"Caliche", Color::Hex(0xf0d9a8), P::Sand, 1.0f, 4},
         {"Ochre", Color::Hex(0xd17a2e), P::Clay, 1.2f, 5},
         {"Rust rock", Color::Hex(0xb2502d), P::Stone, 1.2f, 6},
         {"Salt", Color::Hex(0xf5efe6), P::Sand, 1.4f, 7},
         {"Mudstone", Color::Hex(0x9b6a4a), P::Clay, 1.4f, 8},
         {"Siltstone", Color::Hex(0xa88c6b), P::Stone, 1.6f, 9},
         {"Basalt", Color::Hex(0x5b4a48), P::Stone, 1.6f, 10},
         {"Jasper", Color::Hex(0x8e3b36), P::Stone, 1.8f, 11},
         {"Deep rock", Color::Hex(0x3f3236), P::Stone, 2.0f, 12},
     }},
     1.6f},
    {"Tundra",
     Color::Hex(0x8fb8ff), Color::Hex(0xe6f2ff), Color::Hex(0xf4fbff), Color::Hex(0x121a2e), Color::Hex(0x4f6fa0),
     {{
         {"Snow", Color::Hex(0xeef6ff), P::Sand, 0.8f, 2},
         {"Permafrost", Color::Hex(0x9fb7c9), P::Soil, 1.0f, 3},
         {"Peat", Color::Hex(0x6a5a4a), P::Soil, 1.0f, 4},
         {"Blue clay", Color::Hex(0x7f98b2), P::Clay, 1.2f, 5},
         {"Ice", Color::Hex(0xbfe6f5), P::None, 1.2f, 6},
         {"Moraine", Color::Hex(0x8d8f96), P::Stone, 1.4f, 7},
         {"Schist", Color::Hex(0x6d7892), P::Stone, 1.4f, 8},
         {"Quartzite", Color::Hex(0xd9d4e6), P::Stone, 1.6f, 9},
         {"Gneiss", Color::Hex(0x6a6377), P::Stone, 1.6f, 10},
         {"Gabbro", Color::Hex(0x474a5c), P::Stone, 1.8f, 11},
         {"Ancient rock", Color::Hex(0x2f3142), P::Stone, 2.0f, 12},
     }},
     1.6f},
};

}  // namespace

// The length comes from the array, so a new row in kThemes reaches callers without another change
// here. The view points at static data and stays valid for the whole run. The first row has an
// extra role: the scene builder takes its colours for the scenery and for the oil effects on the
// rig.
std::span<const GroundTheme> GroundThemes() { return kThemes; }

}  // namespace drilling_content
