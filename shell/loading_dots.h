// The loading scene's animated dots: ".", "..", "..." in turn, one step per frame.
#pragma once

#include <string_view>

namespace ds {

constexpr std::string_view LoadingDotsText(int frame_counter) {
  switch (((frame_counter % 3) + 3) % 3) {
    case 0: return ".";
    case 1: return "..";
    default: return "...";
  }
}

}  // namespace ds
