/*
 * Paints the bars, then the canvas background, then the list's items in order, clipped to the
 * canvas area. Triangles gather in one batch until a text item or the end of the list forces them
 * out, which keeps both the draw calls few and the stacking order right.
 */
#include "platform/sdl/sdl_painter.h"

#include <algorithm>

namespace ds {

namespace {

SDL_Color ToSdl(Color c) {
  // Clamps first, then rounds to the nearest step: 0.5 becomes 128.
  auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

constexpr Color kBars = Color::Hex(0x17120e);  // around the canvas on wide windows

}  // namespace

void SdlPainter::FlushTriangles() {
  if (!batch_.empty()) SDL_RenderGeometry(renderer_, nullptr, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
  // Cleared after each flush so no triangle is drawn twice; the vector keeps its memory for the
  // next batch.
  batch_.clear();
}

void SdlPainter::Paint(const DrawList& list, const Letterbox& box) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_Color bars = ToSdl(kBars);
  SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
  SDL_RenderClear(renderer_);
  const Rect area = box.CanvasRectInWindow();
  const SDL_Rect clip{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width + 0.5f),
                      static_cast<int>(area.height + 0.5f)};
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_Color bg = ToSdl(list.clearColor);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(renderer_, &clip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  for (const DrawItem& item : list.items) {
    if (item.kind == DrawItem::Kind::Text) {
      // Text is drawn at once, so triangles listed before it must go out first or they would end
      // up covering it.
      FlushTriangles();
      text_.Draw(item, list.TextOf(item), box);
      continue;
    }
    for (uint32_t i = 0; i < item.vertexCount; ++i) {
      const DrawVertex& v = list.vertices[item.firstVertex + i];
      const Vec2 p = box.CanvasToWindow(v.position);
      batch_.push_back({{p.x, p.y}, ToSdl(v.color), {0, 0}});
    }
  }
  FlushTriangles();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace ds
