// The obstacle kinds placed in the ground. The values are fixed: scene data stores them.
#pragma once

#include <cstdint>
#include <string_view>

enum class ObstacleType : int32_t {
  Stone = 0,
  BigStone = 1,
  Metal = 2,
  Gold = 3,
  Diamond = 4,
};

constexpr std::string_view ObstacleTypeName(ObstacleType type) {
  switch (type) {
    case ObstacleType::Stone: return "Stone";
    case ObstacleType::BigStone: return "BigStone";
    case ObstacleType::Metal: return "Metal";
    case ObstacleType::Gold: return "Gold";
    case ObstacleType::Diamond: return "Diamond";
  }
  return "Unknown";
}
