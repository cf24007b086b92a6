/*
 * Encodes RGBA pixels as a PNG in memory, then writes it to disk in one go. The picture becomes
 * three chunks, IHDR, IDAT and IEND, each framed by Chunk with its length and checksum. Pixel data
 * is stored uncompressed, so the code only has to produce the zlib framing around it.
 */
#include "platform/render/png_writer.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace ds {

namespace {

// Built once, on first use: entry n is the remainder of byte n after eight shift steps, so Crc can
// take a whole byte per lookup.
const std::array<uint32_t, 256>& CrcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

// Returns the running value without the final inversion; Chunk applies that.
uint32_t Crc(const uint8_t* data, size_t n, uint32_t crc = 0xffffffffu) {
  const auto& t = CrcTable();
  for (size_t i = 0; i < n; ++i) crc = t[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
  return crc;
}

void Be32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The length counts the body alone, while the checksum covers type and body, hence start is taken
// after the length is written.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
  Be32(out, static_cast<uint32_t>(body.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  Be32(out, Crc(out.data() + start, out.size() - start) ^ 0xffffffffu);
}

}  // namespace

std::vector<uint8_t> EncodePng(int width, int height, const uint8_t* rgba) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  Be32(header, static_cast<uint32_t>(width));
  Be32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
  Chunk(png, "IHDR", header);

  // raw scanlines (filter byte 0), wrapped in zlib stored blocks
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> raw;
  raw.reserve((row + 1) * height);
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    raw.insert(raw.end(), rgba + y * row, rgba + (y + 1) * row);
  }
  std::vector<uint8_t> z = {0x78, 0x01};
  // A stored block's length has 16 bits, so 65535 bytes is the most it holds. A 540 x 960 picture
  // has 2074560 raw bytes and takes 32 blocks. The at == 0 test still gives empty data its one
  // final block.
  for (size_t at = 0; at < raw.size() || at == 0;) {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    const bool last = at + n >= raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<uint8_t>(n));
    z.push_back(static_cast<uint8_t>(n >> 8));
    // The format wants the length again with its bits inverted, low byte first like the length
    // itself.
    z.push_back(static_cast<uint8_t>(~n));
    z.push_back(static_cast<uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
    at += n;
    if (last) break;
  }
  uint32_t a = 1, b = 0;  // Adler-32
  for (uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  // The checksum covers the raw scanlines, not the block headers, and goes high byte first, unlike
  // the block lengths.
  Be32(z, (b << 16) | a);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  return png;
}

bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba, std::string& error) {
  // Refused before the file is opened, so an existing file at the path is left as it was.
  if (width <= 0 || height <= 0 || !rgba) {
    error = "there is no picture to write";
    return false;
  }
  std::vector<uint8_t> png = EncodePng(width, height, rgba);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!out) {
    error = "writing " + path + " failed";
    return false;
  }
  return true;
}

}  // namespace ds
