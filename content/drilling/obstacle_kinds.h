// The obstacle kinds and how often each layer gets them, as a designer tunes them.
//
// Hardness: each kind reads its own tuning key; the value is multiplied by the level's
// hardness multiplier, like the layers. The defaults keep every rock slower than the
// band it sits in (with the starting drill power of 20 a stone grinds at 0.1 units/s, the
// top layer drills at 1): stones in the top three bands, big stones from the fourth, metal
// and diamonds deep, where only they are slower than the minimum speed; gold anywhere.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "content/drilling/ground_themes.h"
#include "core/item_type.h"
#include "core/obstacle_type.h"
#include "platform/math.h"

namespace drilling_content {

struct ObstacleTemplate {
  std::string_view sprite;  // procedural picture
  ds::Vec2 size;            // world units (the box follows the picture)
};

struct ObstacleKind {
  ObstacleType type;
  std::string_view name;
  std::string_view hardnessKey;  // tuning key of the kind's hardness
  float hardnessDefault;
  ItemType itemType;             // Rock or Gold (also the tag)
  float goldValue;               // paid when broken (times level and gold multiplier)
  ds::Color color;               // tint, debris and break colour
  std::array<ObstacleTemplate, 2> templates;
};

std::span<const ObstacleKind> ObstacleKinds();

// Per ordinary layer (top to bottom): how many obstacles, and each kind's percentage in
// the order Stone, BigStone, Metal, Gold, Diamond.
struct LayerObstacles {
  int count;
  std::array<int, 5> percent;
};
std::span<const LayerObstacles, kOrdinaryLayers> LayerObstacleTable();

}  // namespace drilling_content
