/*
 * Draws and measures UTF-8 text with SDL_ttf, using glyphs rasterised once in white and kept in
 * one texture per font size and outline. Draw picks a face, splits the text into lines, places
 * them in the item's box and emits shadow, outline and fill as separate passes of textured quads.
 * Layout and Emit walk the text the same way, with the same kerning and advances, so measured and
 * drawn widths agree. Open has to come first, and Close has to run while the renderer still
 * exists.
 */
#include "platform/sdl/sdl_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "platform/log.h"

namespace ds {

namespace {

constexpr int kAtlasSize = 1024;
// Glyphs are rasterised at these sizes and scaled a little to the size asked for, so a
// punching or best-fitting text does not make a new atlas every frame.
constexpr int kBuckets[] = {12, 14, 16, 18, 20, 23, 26, 30, 34, 40, 46, 54, 62, 72, 84, 98, 114, 132, 160};

// Decodes the character at i and moves i past it; i must be below the size on entry. The lead byte
// gives the number of bytes that follow, or -1 for an invalid one. For C3 A9 one byte follows: C3
// keeps its low five bits, 3, and 3 << 6 joined with 0x29 gives U+00E9. A broken or cut-off
// sequence moves i by a single byte, so callers' loops still end.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
  const auto c = static_cast<unsigned char>(s[i]);
  const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + extra >= s.size()) {
    ++i;
    return 0xfffd;  // broken UTF-8 shows a replacement mark, never reads past the end
  }
  uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
  for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
  i += extra + 1;
  return cp;
}

SDL_Color ToSdl(Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

bool FileExists(const std::string& path) { return std::ifstream(path).good(); }

}  // namespace

SdlText::~SdlText() { Close(); }

// The environment variable wins if it names a file that opens; otherwise the first existing
// candidate is taken, bold ones before the regular one. An empty result means none was found.
std::string SdlText::FindFontFile() {
  if (const char* env = std::getenv("DEEPSHAFT_FONT"); env && *env && FileExists(env)) return env;
  const char* candidates[] = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
      "/usr/local/share/fonts/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  for (const char* c : candidates)
    if (FileExists(c)) return c;
  return {};
}

// Only settles which font file to use; FaceFor opens it later, once for each size and outline. The
// renderer is borrowed, not owned.
bool SdlText::Open(SDL_Renderer* renderer, std::string& error) {
  renderer_ = renderer;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error = std::string("the font library did not start: ") + TTF_GetError();
    return false;
  }
  font_path_ = FindFontFile();
  if (font_path_.empty()) {
    error =
        "no font found: install the Debian package fonts-dejavu-core (DejaVuSans-Bold.ttf), or point "
        "DEEPSHAFT_FONT at a TrueType file";
    return false;
  }
  return true;
}

// Can run twice: the host calls it before destroying the renderer, and the destructor then finds
// an empty list.
void SdlText::Close() {
  for (auto& f : faces_) {
    if (f->atlas) SDL_DestroyTexture(f->atlas);
    if (f->font) TTF_CloseFont(f->font);
  }
  faces_.clear();
}

// Finds or creates the face for one pixel size and outline width, or returns null when the font or
// its texture cannot be made. Faces sit behind unique_ptr, so their addresses hold while the
// vector grows or shifts.
SdlText::Face* SdlText::FaceFor(int px, int outline) {
  for (auto& f : faces_)
    if (f->px == px && f->outline == outline) return f.get();
  auto face = std::make_unique<Face>();
  face->px = px;
  face->outline = outline;
  face->font = TTF_OpenFont(font_path_.c_str(), px);
  if (!face->font) {
    log::Error("Font {} cannot be opened: {}", font_path_, TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(face->font, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(face->font, outline);
  face->ascent = TTF_FontAscent(face->font);
  face->lineSkip = TTF_FontLineSkip(face->font);
  face->atlas = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kAtlasSize, kAtlasSize);
  if (!face->atlas) {
    log::Error("Glyph atlas cannot be made: {}", SDL_GetError());
    TTF_CloseFont(face->font);
    return nullptr;
  }
  SDL_SetTextureBlendMode(face->atlas, SDL_BLENDMODE_BLEND);
  // Transparent white rather than transparent black, so smooth scaling does not mix a dark fringe
  // into glyph edges.
  std::vector<Uint32> clear(kAtlasSize * kAtlasSize, 0x00ffffffu);
  SDL_UpdateTexture(face->atlas, nullptr, clear.data(), kAtlasSize * 4);
  // A handful of faces covers a screen; drop the oldest beyond that.
  if (faces_.size() >= 24) {
    // The oldest is the one created first, however recently it was used.
    SDL_DestroyTexture(faces_.front()->atlas);
    TTF_CloseFont(faces_.front()->font);
    faces_.erase(faces_.begin());
  }
  faces_.push_back(std::move(face));
  return faces_.back().get();
}

const SdlText::Glyph& SdlText::GlyphFor(Face& face, uint32_t codepoint) {
  Glyph& g = face.glyphs[codepoint];
  if (g.ready) return g;
  // Set before any work, so a glyph that cannot be rendered is not tried again at each use.
  g.ready = true;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(face.font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) {
    // A character without metrics borrows the question mark's glyph; the check stops endless
    // recursion when that one is missing too.
    if (codepoint != '?') {
      g = GlyphFor(face, '?');
      return g;
    }
  }
  g.advance = advance;
  g.offsetX = 0;
  // Rendered in white so that the vertex colour alone decides the tint, and one glyph serves fill
  // and shadow in any colour.
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.font, codepoint, SDL_Color{255, 255, 255, 255});
  if (!rendered) return g;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return g;
  // Glyphs fill the atlas in rows, one pixel apart so that smooth scaling does not pick up a
  // neighbour. With the cursor at 1000, a glyph 30 wide would pass 1024, so it starts a new row
  // below the tallest glyph of the last one.
  if (face.cursorX + surface->w + 1 > kAtlasSize) {
    face.cursorX = 0;
    face.cursorY += face.rowHeight + 1;
    face.rowHeight = 0;
  }
  if (face.cursorY + surface->h > kAtlasSize) {
    // Full atlas (a very large character set): start over; the next frame refills it.
    SDL_FreeSurface(surface);
    face.glyphs.clear();
    face.cursorX = face.cursorY = face.rowHeight = 0;
    static Glyph blank;
    return blank;
  }
  g.src = {face.cursorX, face.cursorY, surface->w, surface->h};
  SDL_UpdateTexture(face.atlas, &g.src, surface->pixels, surface->pitch);
  face.cursorX += surface->w + 1;
  face.rowHeight = std::max(face.rowHeight, surface->h);
  SDL_FreeSurface(surface);
  return g;
}

// Has to add up kerning and advances just as Emit does, or centred and right-aligned lines would
// be drawn off their place.
float SdlText::LineWidth(Face& face, std::string_view text, float scale) {
  float w = 0;
  uint32_t previous = 0;
  for (size_t i = 0; i < text.size();) {
    const uint32_t cp = NextCodepoint(text, i);
    if (previous) w += TTF_GetFontKerningSizeGlyphs32(face.font, previous, cp) * scale;
    w += GlyphFor(face, cp).advance * scale;
    previous = cp;
  }
  return w;
}

// Measures the text as a single line, without splitting at newlines. The smallest prepared size
// that is large enough is scaled down: 24 uses 26 at about 0.92. Beyond 160 the largest is scaled
// up, so 200 uses a scale of 1.25.
Vec2 SdlText::MeasureLine(std::string_view text, float px) {
  int bucket = kBuckets[std::size(kBuckets) - 1];
  for (int b : kBuckets)
    if (b >= px) {
      bucket = b;
      break;
    }
  Face* face = FaceFor(bucket, 0);
  if (!face) return {};
  float scale = px / bucket;
  return {LineWidth(*face, text, scale), face->lineSkip * scale};
}

// Fills out with byte ranges into text and their widths; the ranges carry no newline.
void SdlText::Layout(Face& face, std::string_view text, float scale, float max_width, bool wrap,
                     std::vector<Line>& out) {
  out.clear();
  size_t line_start = 0;
  // The comparison includes the end, so text that finishes with a newline gets an empty last line.
  while (line_start <= text.size()) {
    size_t newline = text.find('\n', line_start);
    size_t para_end = newline == std::string_view::npos ? text.size() : newline;
    // greedy word wrap inside one paragraph
    size_t begin = line_start;
    while (true) {
      size_t end = para_end;
      float width = LineWidth(face, text.substr(begin, end - begin), scale);
      if (wrap && width > max_width && max_width > 0) {
        size_t best = std::string_view::npos;
        // The last space whose preceding text still fits wins. If "dig deep now" has room for "dig
        // deep", the break falls at 8 and the next line begins at 9.
        for (size_t k = begin; k < para_end; ++k)
          if (text[k] == ' ' && LineWidth(face, text.substr(begin, k - begin), scale) <= max_width) best = k;
        if (best != std::string_view::npos && best > begin) {
          end = best;
          width = LineWidth(face, text.substr(begin, end - begin), scale);
        }
      }
      out.push_back({begin, end, width});
      if (end >= para_end) break;
      begin = end + 1;  // skip the space
    }
    if (newline == std::string_view::npos) break;
    line_start = newline + 1;
  }
}

// Appends one quad for each visible glyph, starting with the line's top left corner at pen;
// nothing is drawn until Flush.
void SdlText::Emit(Face& face, std::string_view text, Vec2 pen, float scale, SDL_Color color) {
  const float inv = 1.0f / kAtlasSize;
  uint32_t previous = 0;
  for (size_t i = 0; i < text.size();) {
    const uint32_t cp = NextCodepoint(text, i);
    // kerning pairs ("AV", "To") as the font wants them
    if (previous) pen.x += TTF_GetFontKerningSizeGlyphs32(face.font, previous, cp) * scale;
    previous = cp;
    const Glyph& g = GlyphFor(face, cp);
    if (g.src.w > 0) {
      // An outlined glyph's picture is larger by the outline on each side, so it is shifted back
      // by that much to sit evenly around the plain one.
      const float x0 = pen.x - face.outline * scale, y0 = pen.y - face.outline * scale;
      const float x1 = x0 + g.src.w * scale, y1 = y0 + g.src.h * scale;
      const float u0 = g.src.x * inv, v0 = g.src.y * inv, u1 = (g.src.x + g.src.w) * inv, v1 = (g.src.y + g.src.h) * inv;
      const int base = static_cast<int>(vertices_.size());
      vertices_.push_back({{x0, y0}, color, {u0, v0}});
      vertices_.push_back({{x1, y0}, color, {u1, v0}});
      vertices_.push_back({{x1, y1}, color, {u1, v1}});
      vertices_.push_back({{x0, y1}, color, {u0, v1}});
      // Two triangles share corners 0 and 2; base moves the indices to this glyph's four vertices.
      for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    pen.x += g.advance * scale;
  }
}

// Draws all queued quads with this face's atlas, so quads of different faces must not be queued
// together.
void SdlText::Flush(Face& face) {
  if (!indices_.empty())
    SDL_RenderGeometry(renderer_, face.atlas, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

void SdlText::Draw(const DrawItem& item, std::string_view text, const Letterbox& box) {
  if (!renderer_ || text.empty() || item.fontSize <= 0) return;
  float px = item.fontSize * box.scale;
  const float box_w = item.box.width * box.scale, box_h = item.box.height * box.scale;
  auto bucket_for = [](float size) {
    for (int b : kBuckets)
      if (b >= size) return b;
    return kBuckets[std::size(kBuckets) - 1];
  };
  Face* face = nullptr;
  float scale = 1;
  // Best fit shrinks until every line fits the box; otherwise the text may overflow.
  for (int attempt = 0; attempt < 12; ++attempt) {
    const int bucket = bucket_for(px);
    face = FaceFor(bucket, 0);
    if (!face) return;
    scale = px / bucket;
    // Wrapping is redone on each try, since a smaller size can fit more words on a line.
    Layout(*face, text, scale, box_w, item.wrap, lines_);
    if (!item.bestFit) break;
    float widest = 0;
    for (const Line& l : lines_) widest = std::max(widest, l.width);
    const float height = lines_.size() * face->lineSkip * scale;
    if ((widest <= box_w && height <= box_h) || px <= 8) break;
    // Going from 40 to 35.2 still uses the 40 face, now at scale 0.88.
    px *= 0.88f;
  }
  const float line_h = face->lineSkip * scale;
  const float total_h = lines_.size() * line_h;
  // The nine alignments run row by row: 5 gives column 2 and row 1, the middle right.
  const int a = static_cast<int>(item.alignment);
  const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  const Vec2 origin = box.CanvasToWindow({item.box.x, item.box.y});
  float y = origin.y + (row == 0 ? 0 : row == 1 ? (box_h - total_h) * 0.5f : box_h - total_h);

  // Line positions once; then shadow, outline and fill passes over them.
  struct Placed {
    Vec2 pen;
    size_t begin, end;
  };
  static thread_local std::vector<Placed> placed;
  placed.clear();
  for (const Line& l : lines_) {
    float x = origin.x + (column == 0 ? 0 : column == 1 ? (box_w - l.width) * 0.5f : box_w - l.width);
    // Each line starts on a whole pixel, while y itself stays unrounded so the rounding does not
    // add up over many lines.
    placed.push_back({{std::round(x), std::round(y)}, l.begin, l.end});
    y += line_h;
  }
  auto pass = [&](Face& f, Vec2 offset, Color color) {
    const float s = px / f.px;
    for (const Placed& p : placed) Emit(f, text.substr(p.begin, p.end - p.begin), p.pen + offset, s, ToSdl(color));
    // Flushing after each pass keeps one atlas to a draw call and puts the later pass on top.
    Flush(f);
  };
  if (item.shadowColor.a > 0) pass(*face, item.shadowOffset * box.scale, item.shadowColor);
  if (item.outlineWidth > 0 && item.outlineColor.a > 0) {
    // The width is converted to the face's own pixels, because it is scaled again when drawn:
    // width 2 at box scale 1.5 and face scale 0.75 gives 4. It is at least 1, so a thin outline
    // does not vanish.
    const int outline_px = std::max(1, static_cast<int>(std::lround(item.outlineWidth * box.scale / scale)));
    if (Face* outlined = FaceFor(face->px, outline_px)) pass(*outlined, {}, item.outlineColor);
  }
  // The fill comes last, over shadow and outline, and is drawn even if the outlined face could not
  // be made.
  pass(*face, {}, item.color);
}

}  // namespace ds
