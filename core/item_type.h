// What a layer or obstacle record is. The values are fixed: scene data stores them.
#pragma once

#include <cstdint>
#include <string_view>

enum class ItemType : int32_t {
  Layer = 0,
  Oil = 1,
  Rock = 2,
  Gold = 3,
};

constexpr std::string_view ItemTypeName(ItemType type) {
  switch (type) {
    case ItemType::Layer: return "Layer";
    case ItemType::Oil: return "Oil";
    case ItemType::Rock: return "Rock";
    case ItemType::Gold: return "Gold";
  }
  return "Unknown";
}
