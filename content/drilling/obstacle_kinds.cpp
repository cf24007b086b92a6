/*
 * Holds two constant tables: what an obstacle kind is, and which mix of kinds an ordinary layer
 * gets. The scene builder turns the first into inactive templates and copies the second into the
 * layers' records. They meet through the order Stone, BigStone, Metal, Gold, Diamond, which the
 * percentage columns must keep.
 */
#include "content/drilling/obstacle_kinds.h"

namespace drilling_content {

using ds::Color;

namespace {

// Stone, BigStone and Metal share the rock pictures, so size and tint tell them apart. Diamond is
// ItemType::Gold too, and so gets the Gold tag.
constexpr ObstacleKind kKinds[] = {
    {ObstacleType::Stone, "Stone", "stone_hardness", 25, ItemType::Rock, 0, Color::Hex(0xa39a92),
     {{{"rock_small", {0.42f, 0.34f}}, {"rock", {0.46f, 0.38f}}}}},
    {ObstacleType::BigStone, "BigStone", "big_stone_hardness", 70, ItemType::Rock, 0, Color::Hex(0x857b74),
     {{{"rock", {0.62f, 0.5f}}, {"rock", {0.7f, 0.54f}}}}},
    {ObstacleType::Metal, "Metal", "metal_hardness", 100, ItemType::Rock, 0, Color::Hex(0x9fb3c8),
     {{{"rock", {0.5f, 0.4f}}, {"rock_small", {0.46f, 0.38f}}}}},
    {ObstacleType::Gold, "Gold", "gold_hardness", 80, ItemType::Gold, 10, Color::Hex(0xffd23f),
     {{{"gold_nugget", {0.44f, 0.36f}}, {"gold_vein", {0.5f, 0.38f}}}}},
    {ObstacleType::Diamond, "Diamond", "diamond_hardness", 150, ItemType::Gold, 40, Color::Hex(0x7fe9ff),
     {{{"gem", {0.34f, 0.34f}}, {"gem", {0.3f, 0.3f}}}}},
};

//                                  Stone BigSt Metal Gold  Diam
constexpr LayerObstacles kLayers[kOrdinaryLayers] = {
    {1, {70, 0, 0, 30, 0}},   // Topsoil
    {2, {60, 10, 0, 30, 0}},
    {2, {50, 20, 0, 30, 0}},
    {2, {0, 70, 0, 30, 0}},   // stones would grind faster than this band from here on
    {2, {0, 60, 10, 30, 0}},
    {2, {0, 50, 20, 25, 5}},
    {2, {0, 30, 40, 25, 5}},
    {2, {0, 20, 45, 25, 10}},
    {2, {0, 10, 50, 25, 15}},
    {2, {0, 0, 55, 25, 20}},
    {2, {0, 0, 50, 25, 25}},  // Bedrock
};

}  // namespace

std::span<const ObstacleKind> ObstacleKinds() { return kKinds; }
// The fixed length ties the table to kOrdinaryLayers. Raising that constant without adding rows
// still compiles, and the new layers read as zero obstacles. The percentages of a row add up to
// 100, as in 50 + 25 + 25 for the last one.
std::span<const LayerObstacles, kOrdinaryLayers> LayerObstacleTable() {
  return std::span<const LayerObstacles, kOrdinaryLayers>(kLayers);
}

}  // namespace drilling_content
