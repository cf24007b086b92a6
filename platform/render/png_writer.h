// Writes RGBA pixels as a PNG file (screenshots). Uncompressed deflate blocks: no
// library needed and fast to write; shrink them with an image tool when they are kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ds {

// `rgba`: height rows of width * 4 bytes, top row first.
std::vector<uint8_t> EncodePng(int width, int height, const uint8_t* rgba);
bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba, std::string& error);

}  // namespace ds
