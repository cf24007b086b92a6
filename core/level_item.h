// One level's record in the level manager's list.
#pragma once

#include <cstdint>

struct LevelItem {
  int32_t LevelNo = 1;
};
