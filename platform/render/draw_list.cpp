#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/particles.h"
#include "platform/render/mask_clip.h"
#include "platform/render/renderer.h"
#include "platform/render/shape_builder.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

namespace ds {

// list

void DrawList::Clear() {
  vertices.clear();
  items.clear();
  text.clear();
  open_item_ = SIZE_MAX;
}

void DrawList::BeginTriangles(DrawLayer layer, ObjectId source) {
  if (!items.empty()) {
    DrawItem& last = items.back();
    const bool contiguous = last.firstVertex + last.vertexCount == vertices.size();
    if (last.kind == DrawItem::Kind::Triangles && last.layer == layer && last.source == source && contiguous) {
      open_item_ = items.size() - 1;
      return;
    }
  }
  DrawItem item;
  item.kind = DrawItem::Kind::Triangles;
  item.layer = layer;
  item.source = source;
  item.firstVertex = static_cast<uint32_t>(vertices.size());
  items.push_back(item);
  open_item_ = items.size() - 1;
}

void DrawList::EndTriangles() {
  if (open_item_ >= items.size()) return;
  DrawItem& item = items[open_item_];
  item.vertexCount = static_cast<uint32_t>(vertices.size()) - item.firstVertex;
  if (item.vertexCount == 0 && open_item_ == items.size() - 1) items.pop_back();
  open_item_ = SIZE_MAX;
}

DrawItem& DrawList::AddText(DrawLayer layer, ObjectId source, std::string_view content, const Rect& box,
                            float font_size, Color color) {
  DrawItem item;
  item.kind = DrawItem::Kind::Text;
  item.layer = layer;
  item.source = source;
  item.textOffset = static_cast<uint32_t>(text.size());
  item.textLength = static_cast<uint32_t>(content.size());
  text.append(content);
  item.box = box;
  item.fontSize = font_size;
  item.color = color;
  items.push_back(item);
  return items.back();
}

void DrawList::AddBox(DrawLayer layer, const Rect& box, Color color) {
  BeginTriangles(layer, {});
  ShapeBuilder b(vertices);
  b.Rect({box.x, box.y}, {box.x + box.width, box.y + box.height}, color);
  EndTriangles();
}

// builder

namespace {

bool OffCanvas(const Affine2& m, const Rect& local, Vec2 canvas, float grow) {
  Vec2 corners[4] = {m.Apply({local.x - grow, local.y - grow}), m.Apply({local.x + local.width + grow, local.y - grow}),
                     m.Apply({local.x - grow, local.y + local.height + grow}),
                     m.Apply({local.x + local.width + grow, local.y + local.height + grow})};
  float lx = corners[0].x, hx = lx, ly = corners[0].y, hy = ly;
  for (Vec2 c : corners) {
    lx = std::min(lx, c.x);
    hx = std::max(hx, c.x);
    ly = std::min(ly, c.y);
    hy = std::max(hy, c.y);
  }
  return hx < 0 || hy < 0 || lx > canvas.x || ly > canvas.y;
}

}  // namespace

Affine2 DrawListBuilder::PlacementFor(const Renderer& renderer, const CameraView& view) {
  const Transform& t = renderer.transform();
  const Vec3 origin = t.position();
  const Vec3 scale = t.lossyScale();
  const Vec2 o = view.WorldToCanvas(origin);
  if (renderer.faceCamera) {
    const float ppu = view.PixelsPerUnit();
    return {o, {scale.x * ppu, 0}, {0, -scale.y * ppu}};
  }
  const Quat rot = t.rotation();
  const Vec3 ax = rot.Rotate({scale.x, 0, 0});
  const Vec3 ay = rot.Rotate({0, scale.y, 0});
  return {o, view.WorldToCanvas(origin + ax) - o, view.WorldToCanvas(origin + ay) - o};
}

void DrawListBuilder::Build(const Runtime& runtime, const CameraView& view, DrawList& out) {
  out.Clear();
  out.canvas = view.canvas;
  out.clearColor = view.background;
  stats_ = {};
  CollectScene(runtime);
  CollectMasks(runtime, view);
  for (const Entry& e : entries_) DrawRenderer(e, view, out);
  DrawParticles(runtime, view, out);
  DrawUi(runtime, out);
}

void DrawListBuilder::CollectScene(const Runtime& runtime) {
  entries_.clear();
  uint32_t sequence = 0;
  runtime.ForEachObject([&](SceneObject& object) {
    if (!object.activeInHierarchy()) return true;
    for (auto& c : object.components())
      if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->IsVisible())
        entries_.push_back({r, r->sortingOrder, sequence++});
    return true;
  });
  // Stable by construction: equal orders keep the scenes' own order.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
}

void DrawListBuilder::DrawRenderer(const Entry& entry, const CameraView& view, DrawList& out) {
  const Renderer& r = *entry.renderer;
  const Affine2 placement = PlacementFor(r, view);
  const float area = placement.axisX.x * placement.axisY.y - placement.axisX.y * placement.axisY.x;
  if (std::fabs(area) < 1e-4f || OffCanvas(placement, r.LocalBounds(), view.canvas, r.outlineWidth)) {
    // seen edge-on (an upright shape under a camera from above) or outside the canvas
    ++stats_.renderersCulled;
    return;
  }
  ++stats_.renderersDrawn;
  const bool masked = r.maskInteraction != SpriteMaskInteraction::None;
  std::vector<DrawVertex>& target = masked ? scratch_ : out.vertices;
  if (masked) scratch_.clear();
  out.BeginTriangles(DrawLayer::Scene, r.Id());
  ShapeBuilder b(target);
  b.placement = placement;
  if (r.outlineWidth > 0 && r.outlineColor.a > 0) r.BuildOutline(b, r.outlineWidth, r.outlineColor);
  for (const Material& m : r.materials)
    if (m.color.a > 0) r.BuildShape(b, m.color);
  if (masked) AppendMasked(r, out);
  out.EndTriangles();
  r.AddText(out, placement);
}

void DrawListBuilder::AppendMasked(const Renderer& r, DrawList& out) {
  // Only the masks whose sorting range covers this renderer take part.
  active_masks_.resize(std::max(active_masks_.size(), masks_.size()));
  size_t n = 0;
  for (size_t i = 0; i < mask_count_; ++i) {
    const Mask& m = masks_[i];
    if (r.sortingOrder > m.backOrder && r.sortingOrder <= m.frontOrder) active_masks_[n++] = m.outline;
  }
  const std::span<const std::vector<Vec2>> masks(active_masks_.data(), n);
  for (size_t i = 0; i + 2 < scratch_.size(); i += 3) {
    const DrawVertex* tri = &scratch_[i];
    if (r.maskInteraction == SpriteMaskInteraction::VisibleOutsideMask) {
      ClipTriangleOutside(tri, masks, out.vertices);
    } else {
      // Overlapping masks each show their part; where they overlap a translucent
      // shape is drawn twice (masks here are opaque shafts, so it does not show).
      for (const std::vector<Vec2>& mask : masks) ClipTriangleInside(tri, mask, out.vertices);
    }
  }
}

void DrawListBuilder::DrawParticles(const Runtime& runtime, const CameraView& view, DrawList& out) {
  const float ppu = view.PixelsPerUnit();
  runtime.ForEachObject([&](SceneObject& object) {
    if (!object.activeInHierarchy()) return true;
    auto* ps = object.GetComponent<ParticleSystem>();
    if (!ps || !ps->enabled() || ps->particleCount() == 0) return true;
    out.BeginTriangles(DrawLayer::Particles, ps->Id());
    ShapeBuilder b(out.vertices);
    for (const Particle& p : ps->particles()) {
      const Color c = ps->DrawColor(p);
      if (c.a <= 0) continue;
      const Vec2 at = view.WorldToCanvas(ps->WorldPosition(p));
      const float radius = std::max(0.75f, p.size * ppu * 0.5f);
      if (at.x + radius < 0 || at.y + radius < 0 || at.x - radius > view.canvas.x || at.y - radius > view.canvas.y)
        continue;
      // a soft rim makes dust and smoke read as puffs instead of hard dots
      b.Circle(at, radius, {c.r, c.g, c.b, c.a * 0.45f});
      b.Circle(at, radius * 0.7f, c);
      ++stats_.particlesDrawn;
    }
    out.EndTriangles();
    return true;
  });
}

void DrawListBuilder::CollectMasks(const Runtime& runtime, const CameraView& view) {
  // Sprite masks come with the scene layer's mask component; until it is in place
  // nothing masks (masked renderers draw inside nothing / outside nothing).
  mask_count_ = 0;
  stats_.masks = 0;
}

void DrawListBuilder::DrawUi(const Runtime& runtime, DrawList& out) {
  // The UI canvases are drawn once the canvas model is in place.
}

}  // namespace ds
