// The frame as primitives: what is drawn, in which order, where, and how masks cut it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/particles.h"
#include "platform/render/draw_list.h"
#include "platform/render/mask_clip.h"
#include "platform/render/particle_look.h"
#include "platform/render/shape_builder.h"
#include "platform/render/shape_renderers.h"
#include "platform/render/sprite_library.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace {

using namespace ds;

// Adds up the triangles of a plain list, three vertices each. The absolute value makes winding
// irrelevant, and overlapping triangles count twice, so a shape that covers itself shows up as too
// much area. A leftover of one or two vertices is ignored.
float Area(const std::vector<DrawVertex>& v, uint32_t first, uint32_t count) {
  float area = 0;
  for (uint32_t i = first; i + 2 < first + count; i += 3) {
    Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
  }
  return area;
}

// A test adds objects, calls Build and reads the items, whose order is the drawing order. Every
// item points into the shared vertex array through firstVertex and vertexCount.
class DrawListTest : public ::testing::Test {
 protected:
  template <class R = RectangleRenderer>
  R* Add(const char* name, Vec3 at, int order = 0) {
    // Objects join the scene in the order of the Add calls, and that order breaks ties between
    // equal sorting orders.
    SceneObject* o = rt.ActiveScene()->CreateObject(name);
    o->transform().SetPosition(at);
    R* r = o->AddComponent<R>();
    r->sortingOrder = order;
    return r;
  }
  std::vector<ObjectId> Sources(DrawLayer layer) const {
    std::vector<ObjectId> ids;
    for (const DrawItem& i : list.items)
      if (i.layer == layer) ids.push_back(i.source);
    return ids;
  }
  // Each build replaces the contents of the list, so a test can change an object and build again.
  void Build() { builder.Build(rt, view, list); }

  Runtime rt;
  // The canvas is 960 px high, so half of it, 480 px, spread over 5 units gives the 96.
  CameraView view;  // side view at the origin, 5 units half height: 96 px per unit
  DrawList list;
  DrawListBuilder builder;
};

TEST_F(DrawListTest, SortingOrderThenSceneOrderAndOnlyVisibleRenderers) {
  auto* back = Add("back", {0, 0, 0}, -1);
  auto* first = Add("first", {0, 0, 0}, 0);
  auto* front = Add("front", {0, 0, 0}, 5);
  auto* second = Add("second", {0, 0, 0}, 0);
  // The three renderers with order 9 are hidden in different ways: inactive object, disabled
  // component, fully clear colour. Had one been drawn, it would come last in the list.
  auto* hidden = Add("hidden", {0, 0, 0}, 9);
  hidden->gameObject().SetActive(false);
  auto* disabled = Add("disabled", {0, 0, 0}, 9);
  disabled->SetEnabled(false);
  auto* clear = Add("clear", {0, 0, 0}, 9);
  clear->SetColor(Color::Clear());
  // survivors of a scene load are drawn with the scene, by the same rules
  SceneObject* kept = rt.ActiveScene()->CreateObject("kept");
  auto* persistent = kept->AddComponent<CircleRenderer>();
  persistent->sortingOrder = 1;
  rt.DontDestroyOnLoad(*kept);
  Build();
  // The orders run -1, 0, 0, 1, 5. The persistent circle was created last and has left the scene,
  // but still sorts in before the front box.
  EXPECT_EQ(Sources(DrawLayer::Scene),
            (std::vector<ObjectId>{back->Id(), first->Id(), second->Id(), persistent->Id(), front->Id()}));
}

TEST_F(DrawListTest, ShapesLandWhereTheCameraSeesThem) {
  auto* r = Add("box", {1, 2, 0});
  r->size = {2, 1};
  view.position = {1, 0, -10};
  Build();
  ASSERT_EQ(list.items.size(), 1u);
  const DrawItem& item = list.items[0];
  // The extremes start beyond any canvas position, so the first vertex replaces all four.
  float lx = 1e9f, hx = -1e9f, ly = 1e9f, hy = -1e9f;
  for (uint32_t i = 0; i < item.vertexCount; ++i) {
    Vec2 p = list.vertices[item.firstVertex + i].position;
    lx = std::min(lx, p.x), hx = std::max(hx, p.x), ly = std::min(ly, p.y), hy = std::max(hy, p.y);
  }
  // 96 px per unit; world y 2 is 192 px above the middle of the canvas
  EXPECT_NEAR(lx, 270 - 96, 0.01f);
  // Camera and box share x = 1, so the box is centred at 270, and its half width of 1 unit is 96
  // px.
  EXPECT_NEAR(hx, 270 + 96, 0.01f);
  EXPECT_NEAR(ly, 480 - 192 - 48, 0.01f);
  EXPECT_NEAR(hy, 480 - 192 + 48, 0.01f);
  // The area equals the bounding box of 192 x 96, so the triangles leave no gap and do not
  // overlap.
  EXPECT_NEAR(Area(list.vertices, item.firstVertex, item.vertexCount), 192 * 96, 1);
}

TEST_F(DrawListTest, OffscreenRenderersAreCulledAndOverlaysDrawnOverTheFill) {
  // 100 units to the right is 9600 px, far beyond the 540 px wide canvas.
  Add("far", {100, 0, 0});
  auto* drill = Add("drill", {0, 0, 0});
  drill->materials.push_back({Color{1, 0, 0, 0.5f}});  // the heat glow
  Build();
  EXPECT_EQ(builder.stats().renderersCulled, 1);
  ASSERT_EQ(list.items.size(), 1u);
  const DrawItem& item = list.items[0];
  ASSERT_EQ(item.vertexCount, 12u) << "the box, then the glow over it";
  // A box is two triangles or 6 vertices, so the glow starts at the seventh. It comes after the
  // fill in the same item and is therefore drawn over it.
  EXPECT_EQ(list.vertices[item.firstVertex + 6].color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(DrawListTest, ViewFromAboveSeesTheGroundPlaneAndCutOutsFaceTheCamera) {
  view.kind = CameraView::Kind::Above;
  view.position = {0, 10, 0};
  // Half of 90 degrees at a height of 10 gives 10 * tan(45) = 10 units, and 480 / 10 = 48.
  view.fieldOfView = 90;  // half height 10 units: 48 px per unit
  auto* flat = Add("road", {0, 0, 5});
  // A box stands upright in the x-y plane, so a quarter turn about x lays it flat on the ground,
  // where the camera sees it in full.
  flat->transform().SetEulerAngles({90, 0, 0});
  auto* standing = Add<SpriteRenderer>("pump", {2, 0, 0});
  standing->sprite = "pump";
  standing->faceCamera = true;
  auto* edge_on = Add("edge on", {0, 0, 0});  // upright, not facing: seen edge-on, nothing
  Build();
  ASSERT_EQ(builder.stats().renderersDrawn, 2);
  EXPECT_EQ(builder.stats().renderersCulled, 1);
  float road_y = 0;
  for (const DrawItem& i : list.items) {
    if (i.source == flat->Id()) {
      road_y = list.vertices[i.firstVertex].position.y;
      EXPECT_NEAR(Area(list.vertices, i.firstVertex, i.vertexCount), 48 * 48, 1);
    }
    EXPECT_NE(i.source, edge_on->Id()) << "seen edge-on: nothing to draw";
    if (i.source == standing->Id()) {
      // A sprite need not fill its box, so a fifth of the square is enough to show that it faces
      // the camera and is not seen edge-on.
      EXPECT_GT(Area(list.vertices, i.firstVertex, i.vertexCount), 48 * 48 * 0.2f);
    }
  }
  // The road centre, 5 units along z, lies at 480 - 240 = 240 and its corners within 24 px of
  // that, all above the limit of 288.
  EXPECT_LT(road_y, 480 - 48 * 4) << "+z is up the screen";
}

TEST_F(DrawListTest, ParticlesAreDrawnOverEveryRenderer) {
  // Even an order of 1000 does not lift a renderer over the particles, because the layer is
  // decided before the sorting order.
  auto* top = Add("top", {0, 0, 0}, 1000);
  SceneObject* fx = rt.ActiveScene()->CreateObject("dust");
  auto* ps = fx->AddComponent<ParticleSystem>();
  ps->startSpeed = 0;
  ps->Emit(3);
  Build();
  ASSERT_GE(list.items.size(), 2u);
  EXPECT_EQ(list.items.front().source, top->Id());
  EXPECT_EQ(list.items.back().layer, DrawLayer::Particles);
  EXPECT_EQ(builder.stats().particlesDrawn, 3);
  // with a look, each particle is that sprite, sized by the particle
  const uint32_t dots = list.items.back().vertexCount;
  fx->AddComponent<ParticleLook>()->sprite = "soil_chunk";
  Build();
  // A different vertex count shows that the sprite's shape has taken the place of the plain dots.
  EXPECT_NE(list.items.back().vertexCount, dots);
  EXPECT_GT(list.items.back().vertexCount, 0u);
}

TEST(MaskClip, InsideAndOutsidePartsOfATriangleAddUpToIt) {
  // The legs are 100 long, so the triangle covers 100 * 100 / 2 = 5000, and its long side is the
  // line x + y = 100.
  const DrawVertex tri[3] = {{{0, 0}, Color::White()}, {{100, 0}, Color::White()}, {{0, 100}, Color::White()}};
  const std::vector<std::vector<Vec2>> masks = {{{10, 10}, {40, 10}, {40, 40}, {10, 40}},
                                                {{30, 30}, {60, 30}, {60, 60}, {30, 60}}};  // overlapping
  std::vector<DrawVertex> inside_first, inside_second, outside;
  ClipTriangleInside(tri, masks[0], inside_first);
  ClipTriangleInside(tri, masks[1], inside_second);
  // Cuts away all the masks together, so the part where they overlap must be removed only once.
  ClipTriangleOutside(tri, masks, outside);
  const float whole = 5000;
  const float first = Area(inside_first, 0, static_cast<uint32_t>(inside_first.size()));
  const float second = Area(inside_second, 0, static_cast<uint32_t>(inside_second.size()));
  const float rest = Area(outside, 0, static_cast<uint32_t>(outside.size()));
  EXPECT_NEAR(first, 900, 0.5f);
  // the second square pokes out of the triangle beyond x + y = 100
  EXPECT_NEAR(second, 900 - 200, 0.5f);
  const float overlap = 100;  // (30..40)^2
  // With the numbers above, 5000 - (900 + 700 - 100) = 3500 is left outside.
  EXPECT_NEAR(rest, whole - (first + second - overlap), 0.5f);
  // a mask wound the other way cuts the same
  std::vector<Vec2> reversed(masks[0].rbegin(), masks[0].rend());
  std::vector<DrawVertex> again;
  ClipTriangleInside(tri, reversed, again);
  EXPECT_NEAR(Area(again, 0, static_cast<uint32_t>(again.size())), 900, 0.5f);
}

TEST(SpriteLibrary, EveryNamedSpriteDrawsInsideItsBoxAndUnknownNamesShowAPlaceholder) {
  for (std::string_view name : SpriteNames()) {
    SCOPED_TRACE(std::string(name));
    std::vector<DrawVertex> out;
    ShapeBuilder b(out);
    // Centre, x axis and y axis: the box covers 0 to 100 both ways, and the negative y axis turns
    // the sprite's up into the canvas's y down. The checks below allow details to stick out by up
    // to 8.
    b.placement = {{50, 50}, {100, 0}, {0, -100}};
    EXPECT_TRUE(DrawSprite(b, name, Color::White()));
    EXPECT_FALSE(out.empty());
    for (const DrawVertex& v : out) {
      EXPECT_GE(v.position.x, -8);
      EXPECT_LE(v.position.x, 108);
      EXPECT_GE(v.position.y, -8);
      EXPECT_LE(v.position.y, 108);
    }
  }
  std::vector<DrawVertex> out;
  ShapeBuilder b(out);
  // The result is false, yet the placeholder is still drawn, so a wrong name stays visible on the
  // screen.
  EXPECT_FALSE(DrawSprite(b, "no such sprite", Color::White()));
  EXPECT_FALSE(out.empty());
  for (const char* needed : {"coin", "drill_bit", "rig", "rock", "gold_nugget", "oil_drop", "lamp", "lever"})
    EXPECT_TRUE(HasSprite(needed)) << needed;
}

}  // namespace

// UI drawing through the canvas model.
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_mask.h"
#include "platform/ui/text.h"

namespace {

using namespace ds;

// Adds a canvas to the scene fixture, so one build holds scene and UI items together.
class UiDrawTest : public DrawListTest {
 protected:
  // The canvas is made on first use and then shared, so all images of a test are children of the
  // same one, and a test that needs no UI gets none.
  SceneObject* Canvas_() {
    if (!canvas_) {
      canvas_ = rt.ActiveScene()->CreateObject("Canvas");
      canvas_->AddComponent<Canvas>();
      canvas_->AddComponent<RectTransform>();
    }
    return canvas_;
  }
  // Size is in canvas units, and at is the offset from the middle of the canvas.
  Image* AddImage(const char* name, Vec2 size, Vec2 at = {}) {
    SceneObject* o = Canvas_()->CreateChild(name);
    auto* r = o->AddComponent<RectTransform>();
    r->sizeDelta = size;
    r->SetAnchoredPosition(at);
    return o->AddComponent<Image>();
  }
  SceneObject* canvas_ = nullptr;
};

TEST_F(UiDrawTest, TheCanvasIsDrawnOverTheSceneWithTextsInPlace) {
  // The order is far above any UI element's, yet the box comes first in the list: UI is drawn
  // after the whole scene.
  auto* high = Add("high order scene box", {0, 0, 0}, 30000);
  Image* panel = AddImage("Panel", {200, 100});
  SceneObject* label = panel->gameObject().CreateChild("Label");
  label->AddComponent<RectTransform>()->sizeDelta = {200, 100};
  auto* text = label->AddComponent<Text>();
  text->text = "1250";
  text->fontSize = 40;
  text->outline.enabled = true;
  Build();
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_EQ(list.items[0].source, high->Id());
  EXPECT_EQ(list.items[1].source, panel->Id());
  EXPECT_EQ(list.items[1].layer, DrawLayer::Ui);
  const DrawItem& t = list.items[2];
  EXPECT_EQ(t.kind, DrawItem::Kind::Text);
  EXPECT_EQ(list.TextOf(t), "1250");
  // The left edge is 270 - 100 = 170 and the top is 480 - 50 = 430.
  EXPECT_EQ(t.box, (Rect{170, 430, 200, 100})) << "centred on the 540 x 960 canvas, y down";
  EXPECT_FLOAT_EQ(t.fontSize, 40);
  EXPECT_GT(t.outlineWidth, 0);
  EXPECT_NEAR(Area(list.vertices, list.items[1].firstVertex, list.items[1].vertexCount), 200 * 100, 1);
}

TEST_F(UiDrawTest, GaugesDrawOnlyTheirFilledShare) {
  struct Case {
    ImageType type;
    FillMethod method;
    int origin;
    float amount;
  };
  // The radial amounts are quarter turns, where the swept part of a square is exactly that share
  // of its area; at 0.1 it would be only about 0.09. The last row has the Simple type, which
  // ignores the fill amount and draws the whole image.
  const Case cases[] = {{ImageType::Filled, FillMethod::Horizontal, kFillOriginLeft, 0.3f},
                        {ImageType::Filled, FillMethod::Vertical, kFillOriginTop, 0.6f},
                        {ImageType::Filled, FillMethod::Radial360, kRadialOriginTop, 0.25f},
                        {ImageType::Filled, FillMethod::Radial360, kRadialOriginTop, 0.75f},
                        {ImageType::Simple, FillMethod::Horizontal, 0, 0.1f}};
  Image* gauge = AddImage("Gauge", {100, 100});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " amount " << c.amount);
    gauge->type = c.type;
    gauge->fillMethod = c.method;
    gauge->fillOrigin = c.origin;
    gauge->SetFillAmount(c.amount);
    Build();
    ASSERT_EQ(list.items.size(), 1u);
    // The gauge is 100 x 100, so dividing by 10000 turns the area into a share of it.
    const float share = Area(list.vertices, list.items[0].firstVertex, list.items[0].vertexCount) / 10000.0f;
    EXPECT_NEAR(share, c.type == ImageType::Simple ? 1.0f : c.amount, 0.01f);
  }
  gauge->type = ImageType::Filled;
  gauge->fillMethod = FillMethod::Horizontal;
  // An empty gauge adds no item at all, not an item without vertices.
  gauge->SetFillAmount(0);
  Build();
  EXPECT_TRUE(list.items.empty());
}

TEST_F(UiDrawTest, MasksShowTheShaftAndCutTheGroundAroundIt) {
  auto* ground = Add("ground", {0, 0, 0}, 0);
  ground->size = {4, 4};
  ground->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  auto* shaft = Add("shaft", {0, 0, 0}, 1);
  shaft->size = {4, 4};
  shaft->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  Add("plain", {0, 0, 0}, 2);  // no interaction: whole (1 x 1)
  SceneObject* m = rt.ActiveScene()->CreateObject("Mask");
  m->transform().SetPosition({0, 1, 0});
  // Centred at y = 1, the mask spans x from -0.5 to 0.5 and y from 0 to 2. That lies wholly within
  // the 4 x 4 boxes and covers 2 square units.
  m->AddComponent<SpriteMask>()->size = {1, 2};
  Build();
  ASSERT_EQ(builder.stats().masks, 1);
  // Pixels in one square unit, so the areas below are in world units.
  const float unit = 96 * 96;
  for (const DrawItem& i : list.items) {
    const float area = Area(list.vertices, i.firstVertex, i.vertexCount) / unit;
    // The ground keeps 16 - 2 = 14, the shaft shows just the 2 under the mask, and the plain box
    // keeps its 1 although the mask overlaps it.
    const float expected = i.source == ground->Id() ? 16 - 2 : i.source == shaft->Id() ? 2 : 1;
    EXPECT_NEAR(area, expected, 0.01f);
  }
  // a mask with a custom range leaves orders outside it alone
  auto* mask = m->GetComponent<SpriteMask>();
  mask->isCustomRangeActive = true;
  // The back order itself is outside the range and the front order inside it, so 0 to 1 covers
  // order 1 only. The ground has order 0 and is whole again, with all 16 units.
  mask->backSortingOrder = 0;
  mask->frontSortingOrder = 1;  // masks order 1 only
  Build();
  for (const DrawItem& i : list.items) {
    if (i.source == ground->Id()) {
      EXPECT_NEAR(Area(list.vertices, i.firstVertex, i.vertexCount) / unit, 16, 0.01f);
    }
  }
}

}  // namespace
