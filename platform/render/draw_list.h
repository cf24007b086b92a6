// One frame's picture as screen-space primitives, and the builder that makes it from
// the running scenes: scene renderers through the main camera (sorted by sorting order,
// then scene order), then particles, then the UI canvases, then the overlay a host adds.
// Everything a backend needs is here, so the whole picture can be checked headless.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/camera_view.h"
#include "platform/render/draw_types.h"

namespace ds {

class Runtime;
class Renderer;
class ParticleSystem;
class ShapeBuilder;
class Graphic;
class Canvas;
class Image;
class Text;
class SpriteMask;

class DrawList {
 public:
  Color clearColor = Color::Hex(0x8fd3ff);
  Vec2 canvas{540, 960};
  std::vector<DrawVertex> vertices;
  std::vector<DrawItem> items;
  std::string text;  // arena the text items point into

  void Clear();
  std::string_view TextOf(const DrawItem& item) const { return std::string_view(text).substr(item.textOffset, item.textLength); }

  // Starts a run of triangles; vertices appended until EndTriangles belong to it.
  // Consecutive runs of one layer and source merge into one item.
  void BeginTriangles(DrawLayer layer, ObjectId source);
  void EndTriangles();
  DrawItem& AddText(DrawLayer layer, ObjectId source, std::string_view content, const Rect& box, float font_size,
                    Color color);
  // Convenience for hosts' overlays: an axis-aligned box in canvas pixels.
  void AddBox(DrawLayer layer, const Rect& box, Color color);

 private:
  size_t open_item_ = SIZE_MAX;
};

struct DrawListStats {
  int renderersDrawn = 0;
  int renderersCulled = 0;
  int particlesDrawn = 0;
  int uiElementsDrawn = 0;
  int masks = 0;
};

class DrawListBuilder {
 public:
  // Builds the frame for the runtime's current scenes seen through `view`.
  void Build(const Runtime& runtime, const CameraView& view, DrawList& out);
  const DrawListStats& stats() const { return stats_; }

  // The placement of a renderer's local shape space on the canvas.
  static Affine2 PlacementFor(const Renderer& renderer, const CameraView& view);

 private:
  struct Entry {
    Renderer* renderer;
    int order;
    uint32_t sequence;
  };
  struct Mask {
    const SpriteMask* mask;
    std::vector<Vec2> outline;  // canvas pixels, convex
  };
  // Where a UI element's rect lands: its corners in canvas pixels.
  struct UiQuad {
    Vec2 bl, tl, tr, br;
  };
  void CollectScene(const Runtime& runtime);
  void CollectMasks(const Runtime& runtime, const CameraView& view);
  void DrawRenderer(const Entry& entry, const CameraView& view, DrawList& out);
  void DrawParticles(const Runtime& runtime, const CameraView& view, DrawList& out);
  void DrawUi(const Runtime& runtime, const CameraView& view, DrawList& out);
  bool PlaceUi(const Graphic& g, const CameraView& view, UiQuad& quad, float& canvas_per_unit) const;
  void DrawImage(const Image& image, const UiQuad& quad, Color color, DrawList& out);
  void DrawOpenDropdowns(const Runtime& runtime, const CameraView& view, DrawList& out);
  void DrawText(const Text& text, const UiQuad& quad, float canvas_per_unit, Color color, DrawList& out);
  void AppendMasked(const Renderer& r, DrawList& out);

  std::vector<Entry> entries_;
  std::vector<const ParticleSystem*> particles_;
  std::vector<const class Dropdown*> dropdowns_;
  uint32_t sequence_ = 0;
  std::vector<Mask> masks_;
  size_t mask_count_ = 0;
  std::vector<std::vector<Vec2>> active_masks_;
  std::vector<DrawVertex> scratch_;
  std::vector<Graphic*> graphics_;
  std::vector<Canvas*> canvases_;
  std::vector<Vec2> fan_;
  DrawListStats stats_;
};

}  // namespace ds
