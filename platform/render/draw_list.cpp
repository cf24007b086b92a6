/*
 * Flattens the visible world into one list of triangles and text items in canvas pixels. Build
 * empties the list, gathers renderers, particle systems, open dropdowns and masks, then appends
 * the scene, the particles and the UI in that order, later items lying over earlier ones.
 * Triangles share one vertex buffer, and an item marks a range of it between BeginTriangles and
 * EndTriangles. Shapes that need clipping are first built in `scratch_`, from which the clipped
 * pieces go to the list. The gathered pointers are raw, so the objects must stay alive throughout
 * Build.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/particles.h"
#include "platform/render/fill_amount.h"
#include "platform/render/particle_look.h"
#include "platform/render/sprite_library.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/sprite_mask.h"
#include "platform/ui/text.h"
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

// Opens a triangle item at the current end of the vertex buffer. If the last item has the same
// layer and source and ends exactly there, it is reopened instead, so neighbouring shapes of one
// object share an item. A text item in between prevents this, which keeps the drawing order.
void DrawList::BeginTriangles(DrawLayer layer, ObjectId source) {
  if (!items.empty()) {
    DrawItem& last = items.back();
    // Vertices appended outside a Begin/End pair would leave a gap here, and merging would wrongly
    // take them into the item.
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
  // SIZE_MAX marks that no item is open, so a call without a matching BeginTriangles does nothing.
  if (open_item_ >= items.size()) return;
  DrawItem& item = items[open_item_];
  // Counted from the item's first vertex, so a reopened item covers its old and its new triangles.
  item.vertexCount = static_cast<uint32_t>(vertices.size()) - item.firstVertex;
  // Callers may open an item before they know whether anything gets drawn; an empty one is taken
  // out again here. It has to be the last, since removing from the middle would shift the items
  // after it.
  if (item.vertexCount == 0 && open_item_ == items.size() - 1) items.pop_back();
  open_item_ = SIZE_MAX;
}

// Copies the characters into the shared `text` buffer and refers to them by offset, which stays
// right when the buffer moves as it grows. The returned reference is into `items` and holds until
// the next item is added.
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

// Tests the box around the four transformed corners against the canvas. A rotated shape may be
// kept although it lies just outside, but one whose bounds reach the canvas is not dropped. `grow`
// widens the bounds in local units, before the placement scales them, to make room for an outline.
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

// Gives the map from a renderer's local x/y to canvas pixels: the origin's place and the canvas
// vectors of one local unit along each axis.
Affine2 DrawListBuilder::PlacementFor(const Renderer& renderer, const CameraView& view) {
  const Transform& t = renderer.transform();
  const Vec3 origin = t.position();
  const Vec3 scale = t.lossyScale();
  const Vec2 o = view.WorldToCanvas(origin);
  if (renderer.faceCamera) {
    const float ppu = view.PixelsPerUnitAt(origin);
    // Rotation is ignored for shapes that face the camera. At scale 2 and 96 pixels per unit the
    // axes are (192, 0) and (0, -192); the minus is there because canvas y points down.
    return {o, {scale.x * ppu, 0}, {0, -scale.y * ppu}};
  }
  const Quat rot = t.rotation();
  const Vec3 ax = rot.Rotate({scale.x, 0, 0});
  const Vec3 ay = rot.Rotate({0, scale.y, 0});
  // Each axis is the difference of two projected points, so rotation, scale and view are all in
  // it. Under a perspective camera this is exact at the origin and the axis ends and an
  // approximation elsewhere, since an affine map has no foreshortening.
  return {o, view.WorldToCanvas(origin + ax) - o, view.WorldToCanvas(origin + ay) - o};
}

void DrawListBuilder::Build(const Runtime& runtime, const CameraView& view, DrawList& out) {
  out.Clear();
  out.canvas = view.canvas;
  out.clearColor = view.background;
  // Reset before the collecting starts, because CollectMasks already writes a count into it.
  stats_ = {};
  CollectScene(runtime);
  // Masks have to be projected before the renderers are drawn, as AppendMasked reads their
  // outlines.
  CollectMasks(runtime, view);
  for (const Entry& e : entries_) DrawRenderer(e, view, out);
  DrawParticles(runtime, view, out);
  DrawUi(runtime, view, out);
}

// Drops the last frame's pointers before anything else, since those components may be gone by now,
// then sorts the renderers by their sorting order. Particle systems and dropdowns stay in the
// order of the walk.
void DrawListBuilder::CollectScene(const Runtime& runtime) {
  entries_.clear();
  particles_.clear();
  dropdowns_.clear();
  sequence_ = 0;
  // One walk collects everything drawn this frame; capturing only `this` keeps the
  // visitor inside std::function's small buffer, so the walk allocates nothing.
  runtime.ForEachObject([this](SceneObject& object) {
    if (!object.activeInHierarchy()) return true;
    for (auto& c : object.components()) {
      Component* component = c.get();
      if (auto* r = dynamic_cast<Renderer*>(component)) {
        if (r->IsVisible()) entries_.push_back({r, r->sortingOrder, sequence_++});
      } else if (auto* ps = dynamic_cast<ParticleSystem*>(component)) {
        if (ps->enabled() && ps->particleCount() > 0) particles_.push_back(ps);
      } else if (auto* dd = dynamic_cast<Dropdown*>(component)) {
        if (dd->enabled() && dd->isExpanded()) dropdowns_.push_back(dd);
      }
    }
    return true;
  });
  // Stable by construction: equal orders keep the scenes' own order.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    // std::sort may swap equal elements, so the walk's running number decides ties.
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
}

void DrawListBuilder::DrawRenderer(const Entry& entry, const CameraView& view, DrawList& out) {
  const Renderer& r = *entry.renderer;
  const Affine2 placement = PlacementFor(r, view);
  // The determinant of the two axes: the canvas area of one local unit square. It is near zero
  // when the axes fall on one line or the scale is zero. The sign is dropped below, so mirrored
  // shapes are still drawn.
  const float area = placement.axisX.x * placement.axisY.y - placement.axisX.y * placement.axisY.x;
  if (std::fabs(area) < 1e-4f || OffCanvas(placement, r.LocalBounds(), view.canvas, r.outlineWidth)) {
    // seen edge-on (an upright shape under a camera from above) or outside the canvas
    ++stats_.renderersCulled;
    return;
  }
  ++stats_.renderersDrawn;
  const bool masked = r.maskInteraction != SpriteMaskInteraction::None;
  // A masked shape is built aside in `scratch_`, because its triangles must be cut before they
  // enter the list. The item is opened on the list either way and covers whatever arrives there.
  std::vector<DrawVertex>& target = masked ? scratch_ : out.vertices;
  if (masked) scratch_.clear();
  out.BeginTriangles(DrawLayer::Scene, r.Id());
  ShapeBuilder b(target);
  b.placement = placement;
  // The outline goes first so that the shape's own fill covers its inner part.
  if (r.outlineWidth > 0 && r.outlineColor.a > 0) r.BuildOutline(b, r.outlineWidth, r.outlineColor);
  for (const Material& m : r.materials)
    if (m.color.a > 0) r.BuildShape(b, m.color);
  if (masked) AppendMasked(r, out);
  out.EndTriangles();
  r.AddText(out, placement);
}

// Cuts the triangles in `scratch_` by the masks and appends the pieces. With no mask in range, a
// shape visible inside masks gets no triangles at all. `active_masks_` grows but does not shrink,
// so the outlines copied into it can reuse their memory; `n` tells how many are valid.
void DrawListBuilder::AppendMasked(const Renderer& r, DrawList& out) {
  // Only the masks whose sorting range covers this renderer take part.
  active_masks_.resize(std::max(active_masks_.size(), masks_.size()));
  size_t n = 0;
  for (size_t i = 0; i < mask_count_; ++i) {
    const Mask& m = masks_[i];
    if (m.mask->Masks(r.sortingOrder)) active_masks_[n++] = m.outline;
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
  for (const ParticleSystem* ps : particles_) {
    // Measured once at the system's position and used for all its particles, so their size does
    // not vary with their own depth.
    const float ppu = view.PixelsPerUnitAt(ps->transform().position());
    out.BeginTriangles(DrawLayer::Particles, ps->Id());
    ShapeBuilder b(out.vertices);
    const ParticleLook* look = ps->gameObject().GetComponent<ParticleLook>();
    const bool sprite = look && !look->sprite.empty();
    for (const Particle& p : ps->particles()) {
      const Color c = ps->DrawColor(p);
      if (c.a <= 0) continue;
      const Vec2 at = view.WorldToCanvas(ps->WorldPosition(p));
      // Tiny particles keep a radius of 0.75 pixels and stay visible: size 0.01 at 96 pixels per
      // unit would give 0.48.
      const float radius = std::max(0.75f, p.size * ppu * 0.5f);
      if (at.x + radius < 0 || at.y + radius < 0 || at.x - radius > view.canvas.x || at.y - radius > view.canvas.y)
        continue;
      ++stats_.particlesDrawn;
      if (sprite) {
        // world rotation counter-clockwise; the canvas's y points down
        const float a = p.rotation * kDegToRad, d = radius * 2;
        // The axes span the full diameter. At 0 degrees they are (d, 0) and (0, -d); at 90 degrees
        // x points up the canvas (0, -d) and y to the left (-d, 0).
        const float cs = std::cos(a) * d, sn = std::sin(a) * d;
        // `sprite` is the same for the whole system, so this changed placement is never in force
        // when the circles below are drawn.
        b.placement = {at, {cs, -sn}, {-sn, -cs}};
        DrawSprite(b, look->sprite, c);
        continue;
      }
      // a soft rim makes dust and smoke read as puffs instead of hard dots
      b.Circle(at, radius, {c.r, c.g, c.b, c.a * 0.45f});
      b.Circle(at, radius * 0.7f, c);
    }
    out.EndTriangles();
  }
}

// Projects the corners of each active mask to the canvas. Slots are reused from frame to frame,
// and those from `mask_count_` on may hold old pointers, so loops must stop at `mask_count_` and
// not at the size of `masks_`.
void DrawListBuilder::CollectMasks(const Runtime& runtime, const CameraView& view) {
  mask_count_ = 0;
  for (const SpriteMask* m : SpriteMask::All()) {
    if (!m->IsActiveAndEnabled()) continue;
    if (masks_.size() <= mask_count_) masks_.emplace_back();
    Mask& slot = masks_[mask_count_++];
    slot.mask = m;
    Vec3 corners[4];
    m->GetWorldCorners(corners);
    slot.outline.resize(4);
    for (int i = 0; i < 4; ++i) slot.outline[i] = view.WorldToCanvas(corners[i]);
  }
  stats_.masks = static_cast<int>(mask_count_);
}

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A selectable (button, slider, toggle) tints its target graphic by its state.
Color TintFor(const Graphic& g) {
  // The graphic's own object is searched before its parent, and the first selectable that targets
  // this very graphic wins. Without one the tint is white, which leaves the colour unchanged when
  // multiplied.
  for (auto& c : g.gameObject().components())
    if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->target() == &g) return s->CurrentTint();
  if (const SceneObject* parent = g.gameObject().parent())
    for (auto& c : parent->components())
      if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->target() == &g) return s->CurrentTint();
  return Color::White();
}

// The point at the fractions u and v along the two edges from `origin`; 0.5 and 0.5 give the
// middle.
Vec2 Along(const Vec2& origin, const Vec2& ax, const Vec2& ay, float u, float v) { return origin + ax * u + ay * v; }

}  // namespace

// Finds the element's four corners on the canvas and how many canvas pixels one of its own units
// takes. Returns false, leaving both outputs alone, for a graphic without a RectTransform or a
// root canvas.
bool DrawListBuilder::PlaceUi(const Graphic& g, const CameraView& view, UiQuad& quad, float& canvas_per_unit) const {
  const RectTransform* rt = g.gameObject().GetComponent<RectTransform>();
  const Canvas* canvas = Canvas::RootOf(g.gameObject());
  if (!rt || !canvas) return false;
  Vec3 c[4];
  rt->GetWorldCorners(c);  // bottom-left, top-left, top-right, bottom-right
  Vec2 p[4];
  if (canvas->renderMode == RenderMode::ScreenSpaceOverlay) {
    // world units of an overlay canvas are screen pixels, bottom-left origin
    const float kx = view.screen.x > 0 ? view.canvas.x / view.screen.x : 1;
    const float ky = view.screen.y > 0 ? view.canvas.y / view.screen.y : 1;
    for (int i = 0; i < 4; ++i) p[i] = {c[i].x * kx, view.canvas.y - c[i].y * ky};
  } else {
    for (int i = 0; i < 4; ++i) p[i] = view.WorldToCanvas(c[i]);
  }
  quad = {p[0], p[1], p[2], p[3]};
  const Rect r = rt->rect();
  // The left edge gives the scale: 100 units that cover 50 pixels make 0.5, so a font of 30 is
  // drawn at 15. A rect without height uses its bottom edge, and one with neither uses 1.
  canvas_per_unit = r.height > 0 ? (p[1] - p[0]).Length() / r.height : (r.width > 0 ? (p[3] - p[0]).Length() / r.width : 1);
  return true;
}

// Builds the sprite in `scratch_` and copies it to the list, cut to the filled part if need be. It
// relies on PlaceUi having succeeded, since the RectTransform is used without a check, and on the
// caller's open triangle item.
void DrawListBuilder::DrawImage(const Image& image, const UiQuad& q, Color color, DrawList& out) {
  const RectTransform* rt = image.gameObject().GetComponent<RectTransform>();
  const Rect full = rt->rect();
  // Keeps the divisions in `frac` away from zero.
  if (full.width <= 0 || full.height <= 0) return;
  // The picture's box and filled part in fractions of the element's rect.
  const Rect draw = image.DrawRect();
  auto frac = [&](const Rect& r) {
    return Rect{(r.x - full.x) / full.width, (r.y - full.y) / full.height, r.width / full.width, r.height / full.height};
  };
  // For a rect of (-50, -50, 100, 100) and a picture of (-50, -25, 100, 50) the box is (0, 0.25,
  // 1, 0.5): full width, the middle half of the height.
  const Rect box = frac(draw);
  // `ay` runs from the bottom corner to the top, so fractions count upwards although canvas y
  // points down. Using the quad's edges also carries over any rotation.
  const Vec2 ax = q.br - q.bl, ay = q.tl - q.bl;
  scratch_.clear();
  ShapeBuilder b(scratch_);
  // The placement is centred on the picture's box, with axes as long as its full width and height.
  b.placement = {Along(q.bl, ax, ay, box.x + box.width * 0.5f, box.y + box.height * 0.5f), ax * box.width, ay * box.height};
  DrawSprite(b, image.sprite, color);

  // A fill keeps the triangles inside the filled part (convex pieces, so radial fills
  // past half are cut slice by slice).
  const float amount = image.fillAmount();
  const bool partial = image.type == ImageType::Filled && amount < 1;
  if (!partial) {
    out.vertices.insert(out.vertices.end(), scratch_.begin(), scratch_.end());
    return;
  }
  // Nothing is appended for an empty fill; the caller's EndTriangles then takes the item out if it
  // stays empty.
  if (amount <= 0) return;
  const FillSettings settings = image.fillSettings();
  auto to_canvas = [&](Vec2 f) { return Along(q.bl, ax, ay, f.x, f.y); };
  if (image.fillMethod == FillMethod::Radial360) {
    FillRadialPolygon(box, amount, settings, fan_);
    if (fan_.size() < 3) return;
    Vec2 slice[3];
    // Splits the polygon into triangles that share its first point: five points make three slices.
    // Each sprite triangle is cut against every slice, and the pieces together make up the filled
    // part.
    for (size_t i = 1; i + 1 < fan_.size(); ++i) {
      slice[0] = to_canvas(fan_[0]);
      slice[1] = to_canvas(fan_[i]);
      slice[2] = to_canvas(fan_[i + 1]);
      for (size_t t = 0; t + 2 < scratch_.size(); t += 3) ClipTriangleInside(&scratch_[t], slice, out.vertices);
    }
    return;
  }
  // The other fill methods leave a single rectangle, so one cut per triangle is enough.
  const Rect f = FillRect(box, amount, settings);
  const Vec2 quad[4] = {to_canvas({f.x, f.y}), to_canvas({f.x + f.width, f.y}), to_canvas({f.x + f.width, f.y + f.height}),
                        to_canvas({f.x, f.y + f.height})};
  for (size_t t = 0; t + 2 < scratch_.size(); t += 3) ClipTriangleInside(&scratch_[t], quad, out.vertices);
}

void DrawListBuilder::DrawText(const Text& text, const UiQuad& q, float canvas_per_unit, Color color, DrawList& out) {
  if (text.text.empty() || color.a <= 0) return;
  // The text box is the upright rectangle around the four corners; the corners of a turned element
  // widen it, but no rotation is passed on.
  const float lx = std::min({q.bl.x, q.tl.x, q.tr.x, q.br.x}), hx = std::max({q.bl.x, q.tl.x, q.tr.x, q.br.x});
  const float ly = std::min({q.bl.y, q.tl.y, q.tr.y, q.br.y}), hy = std::max({q.bl.y, q.tl.y, q.tr.y, q.br.y});
  DrawItem& item = out.AddText(DrawLayer::Ui, text.Id(), text.text, {lx, ly, hx - lx, hy - ly},
                               static_cast<float>(text.fontSize) * canvas_per_unit, color);
  // The cast goes by number, so the two alignment enums must list their values in the same order.
  item.alignment = static_cast<TextAlignment>(static_cast<int>(text.alignment));
  item.wrap = text.wrap;
  item.bestFit = text.bestFit;
  if (text.outline.enabled) {
    // The text's alpha is multiplied in so that the outline fades with it: 0.8 on a text at 0.5
    // gives 0.4. The shadow does the same.
    item.outlineColor = Multiply(text.outline.color, Color{1, 1, 1, color.a});
    // One width serves both directions, so the larger of the two distances is taken.
    item.outlineWidth = std::max(std::fabs(text.outline.distance.x), std::fabs(text.outline.distance.y)) * canvas_per_unit;
  }
  if (text.shadow.enabled) {
    item.shadowColor = Multiply(text.shadow.color, Color{1, 1, 1, color.a});
    // The y distance changes sign because the UI counts upwards and the canvas downwards.
    item.shadowOffset = {text.shadow.distance.x * canvas_per_unit, -text.shadow.distance.y * canvas_per_unit};
  }
}

// Appends the graphics in the order the canvases give, so later ones cover earlier ones. Those
// that cannot be placed or end up fully transparent after tinting are passed over before they are
// counted.
void DrawListBuilder::DrawUi(const Runtime& runtime, const CameraView& view, DrawList& out) {
  Canvas::GraphicsInDrawOrder(graphics_, canvases_);
  for (Graphic* g : graphics_) {
    UiQuad quad;
    float canvas_per_unit = 1;
    if (!PlaceUi(*g, view, quad, canvas_per_unit)) continue;
    const Color color = Multiply(g->color, TintFor(*g));
    if (color.a <= 0) continue;
    ++stats_.uiElementsDrawn;
    if (const auto* image = dynamic_cast<const Image*>(g)) {
      out.BeginTriangles(DrawLayer::Ui, image->Id());
      DrawImage(*image, quad, color, out);
      out.EndTriangles();
    } else if (const auto* text = dynamic_cast<const Text*>(g)) {
      DrawText(*text, quad, canvas_per_unit, color, out);
    }
  }
  // Comes after the loop so that the lists end up on top.
  DrawOpenDropdowns(runtime, view, out);
}

void DrawListBuilder::DrawOpenDropdowns(const Runtime& runtime, const CameraView& view, DrawList& out) {
  // An open list lies over everything else on the canvases.
  const float kx = view.screen.x > 0 ? view.canvas.x / view.screen.x : 1;
  const float ky = view.screen.y > 0 ? view.canvas.y / view.screen.y : 1;
  for (const Dropdown* dropdown : dropdowns_) {
    for (int i = 0; i < static_cast<int>(dropdown->options.size()); ++i) {
      const Rect r = dropdown->OptionScreenRect(i);
      // Option rects are screen pixels from the bottom left, and the box needs its top edge. On a
      // 1080x1920 screen with a 540x960 canvas, (100, 1000, 400, 80) becomes (50, 960 - 1080 * 0.5
      // = 420, 200, 40).
      const Rect box{r.x * kx, view.canvas.y - (r.y + r.height) * ky, r.width * kx, r.height * ky};
      // Each option has its own item, because the text of the one before lies in between. The
      // dropdown's id as source makes a click on an option pick the dropdown.
      out.BeginTriangles(DrawLayer::Ui, dropdown->Id());
      ShapeBuilder b(out.vertices);
      const bool chosen = i == dropdown->value();
      b.Rect({box.x, box.y}, {box.x + box.width, box.y + box.height}, Color::Hex(0x3b2d2a));
      // The lighter rectangle is smaller by 2 pixels at the sides and 1 at top and bottom, which
      // leaves the dark one showing as a border.
      b.Rect({box.x + 2, box.y + 1}, {box.x + box.width - 2, box.y + box.height - 1},
             chosen ? Color::Hex(0xffe3a3) : Color::Hex(0xfff6e5));
      out.EndTriangles();
      DrawItem& t = out.AddText(DrawLayer::Ui, dropdown->Id(), dropdown->options[i].text,
                                {box.x + 12, box.y, box.width - 24, box.height}, box.height * 0.5f, Color::Hex(0x3b2d2a));
      t.alignment = TextAlignment::MiddleLeft;
      t.wrap = false;
      t.bestFit = true;
    }
  }
}

}  // namespace ds
