// Text for the window: a bold sans font found on the system at run time, glyphs cached
// in atlas textures per size bucket (and per outline width), laid out into the draw
// list's boxes with wrapping, alignment, best fit, outline and shadow.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/draw_types.h"
#include "platform/render/letterbox.h"

namespace ds {

class SdlText {
 public:
  ~SdlText();
  // Finds the font (DEEPSHAFT_FONT, then the usual DejaVu places). False with a message
  // naming the package to install when none is there.
  bool Open(SDL_Renderer* renderer, std::string& error);
  void Close();
  static std::string FindFontFile();

  void Draw(const DrawItem& item, std::string_view text, const Letterbox& box);
  // Width and height in physical pixels of one line at `px` physical pixels.
  Vec2 MeasureLine(std::string_view text, float px);

 private:
  struct Glyph {
    SDL_Rect src{};   // in the atlas
    int offsetX = 0;  // from the pen to the bitmap's left
    int advance = 0;
    bool ready = false;
  };
  struct Face {
    int px = 0, outline = 0;
    TTF_Font* font = nullptr;
    SDL_Texture* atlas = nullptr;
    int cursorX = 0, cursorY = 0, rowHeight = 0;
    int ascent = 0, lineSkip = 0;
    std::unordered_map<uint32_t, Glyph> glyphs;
  };
  struct Line {
    size_t begin, end;  // byte range
    float width;
  };

  Face* FaceFor(int px, int outline);
  const Glyph& GlyphFor(Face& face, uint32_t codepoint);
  float LineWidth(Face& face, std::string_view text, float scale);
  void Layout(Face& face, std::string_view text, float scale, float max_width, bool wrap, std::vector<Line>& out);
  void Emit(Face& face, std::string_view text, Vec2 pen, float scale, SDL_Color color);
  void Flush(Face& face);

  SDL_Renderer* renderer_ = nullptr;
  std::string font_path_;
  std::vector<std::unique_ptr<Face>> faces_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Line> lines_;
};

}  // namespace ds
