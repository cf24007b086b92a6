// Paints a draw list with SDL_Renderer: triangles through SDL_RenderGeometry in as few
// calls as the text items allow, text through SdlText, all placed by the letterbox.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/letterbox.h"
#include "platform/sdl/sdl_text.h"

namespace ds {

class SdlPainter {
 public:
  explicit SdlPainter(SDL_Renderer* renderer, SdlText& text) : renderer_(renderer), text_(text) {}
  void Paint(const DrawList& list, const Letterbox& box);

 private:
  void FlushTriangles();
  SDL_Renderer* renderer_;
  SdlText& text_;
  std::vector<SDL_Vertex> batch_;
};

}  // namespace ds
