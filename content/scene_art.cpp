/*
 * Builds the reusable parts of a scene's backdrop as groups of child objects, each placed and
 * layered through one small template helper. Sizes and positions follow from the ground height,
 * width and height passed in, so the parts line up when callers give them the same values. Sky
 * pieces use orders -100 to -80, ground -50 to -48, the rig 9 and 10, and titles 100, which leaves
 * gaps for callers to slot their own objects into.
 */
#include "content/scene_art.h"

#include <string>

#include "content/palette.h"
#include "platform/render/shape_renderers.h"
#include "platform/render/text_renderer.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace ds {

namespace {

// Sets only place and order; the caller fills in size, colour and pivot through the returned
// pointer. R must be a component with a sortingOrder.
template <class R>
R* Piece(SceneObject& parent, const char* name, Vec3 local, int order) {
  SceneObject* o = parent.CreateChild(name);
  o->transform().SetLocalPosition(local);
  R* r = o->AddComponent<R>();
  r->sortingOrder = order;
  return r;
}

}  // namespace

// Built once on the first call, then shared by reference. The thicknesses add up to 10, so a
// surface at -0.6 reaches down to -10.6.
const std::vector<GroundBand>& DefaultGroundBands() {
  static const std::vector<GroundBand> bands = {
      {0.9f, palette::Topsoil, 1},  {1.1f, palette::Clay, 2},   {1.0f, palette::Sandstone, 3},
      {1.3f, palette::Loam, 1},     {1.2f, palette::Shale, 4},  {1.5f, palette::DeepRock, 4},
      {3.0f, palette::Bedrock, 4},
  };
  return bands;
}

SceneObject* AddSky(Scene& scene, float groundY, float top, float width) {
  SceneObject* sky = scene.CreateObject("Sky");
  auto* gradient = Piece<RectangleRenderer>(*sky, "Gradient", {0, (groundY + top) * 0.5f, 5}, -100);
  // The extra 0.2 spills 0.1 past each end, so no gap shows at the horizon, where the ground draws
  // over it.
  gradient->size = {width, top - groundY + 0.2f};
  gradient->SetColor(palette::SkyHorizon);
  gradient->topColor = palette::SkyTop;

  auto* sun = Piece<SpriteRenderer>(*sky, "Sun", {width * 0.28f, top - 1.1f, 4}, -95);
  sun->sprite = "sun";
  sun->size = {1.3f, 1.3f};
  struct CloudSpot {
    float x, y, w;
  };
  // x is a fraction of the width, y an offset from the top, w a size in world units. With width 7
  // and top 5.2 the first cloud sits at (-2.1, 4.2).
  const CloudSpot clouds[] = {{-0.3f, -1.0f, 1.6f}, {0.22f, -2.1f, 1.1f}, {-0.05f, -3.0f, 0.9f}};
  for (const CloudSpot& c : clouds) {
    auto* cloud = Piece<SpriteRenderer>(*sky, "Cloud", {width * c.x, top + c.y, 4}, -90);
    cloud->sprite = "cloud";
    cloud->size = {c.w, c.w * 0.55f};
  }
  auto* hill_a = Piece<SpriteRenderer>(*sky, "HillFar", {-width * 0.3f, groundY + 0.02f, 3}, -85);
  hill_a->sprite = "hill";
  hill_a->size = {width * 0.8f, 1.4f};
  hill_a->pivot = {0.5f, 0};
  hill_a->SetColor(Color{0.85f, 1.0f, 0.85f, 1});
  auto* hill_b = Piece<SpriteRenderer>(*sky, "HillNear", {width * 0.35f, groundY + 0.02f, 3}, -84);
  hill_b->sprite = "hill";
  hill_b->size = {width * 0.6f, 1.0f};
  hill_b->pivot = {0.5f, 0};
  for (float x : {-0.42f, -0.15f, 0.4f}) {
    auto* tree = Piece<SpriteRenderer>(*sky, "Tree", {width * x, groundY + 0.05f, 2}, -80);
    tree->sprite = x < 0 ? "tree" : "bush";
    tree->size = x < 0 ? Vec2{0.6f, 0.8f} : Vec2{0.6f, 0.45f};
    tree->pivot = {0.5f, 0.08f};
  }
  return sky;
}

SceneObject* AddGround(Scene& scene, float groundY, float width, const std::vector<GroundBand>& bands) {
  SceneObject* ground = scene.CreateObject("Ground");
  float y = groundY;
  int index = 0;
  for (const GroundBand& band : bands) {
    auto* layer = Piece<RectangleRenderer>(*ground, ("Layer" + std::to_string(index)).c_str(), {0, y, 1}, -50);
    layer->size = {width, band.thickness};
    layer->pivot = {0.5f, 1};
    layer->SetColor(band.color);
    layer->pattern = static_cast<SurfacePattern>(band.pattern);
    // A fixed seed per index keeps the texture the same on every build, while neighbours sharing a
    // pattern still differ: 13, 7932, 15851.
    layer->patternSeed = static_cast<uint32_t>(index * 7919 + 13);
    // Drawn at the band's top, one order above all layers, so neither neighbour hides it.
    auto* edge = Piece<RectangleRenderer>(*ground, "Edge", {0, y, 1}, -49);
    edge->size = {width, 0.05f};
    edge->SetColor(palette::LayerEdge);
    y -= band.thickness;
    ++index;
  }
  auto* grass = Piece<RectangleRenderer>(*ground, "Grass", {0, groundY, 0.5f}, -48);
  grass->size = {width, 0.22f};
  // Puts about 0.14 of the strip above the surface and 0.08 below, covering the first edge line
  // and the feet of hills and trees.
  grass->pivot = {0.5f, 0.35f};
  grass->SetColor(palette::GrassDark);
  grass->topColor = palette::Grass;
  grass->pattern = SurfacePattern::Grass;
  return ground;
}

SceneObject* AddRig(Scene& scene, float x, float groundY, float height) {
  SceneObject* rig = scene.CreateObject("Rig");
  rig->transform().SetPosition({x, groundY, 0});
  auto* body = Piece<SpriteRenderer>(*rig, "Body", {0, 0, 0}, 10);
  body->sprite = "rig";
  body->size = {height * 0.8f, height};
  body->pivot = {0.5f, 0.02f};
  auto* pipe = Piece<RectangleRenderer>(*rig, "Pipe", {0, 0, 0}, 9);
  pipe->size = {height * 0.05f, height * 0.85f};
  pipe->pivot = {0.5f, 0.05f};
  pipe->SetColor(palette::SteelDark);
  return rig;
}

TextRenderer* AddTitle(Scene& scene, std::string_view name, std::string_view text, Vec3 at, float fontSize, Color color) {
  SceneObject* o = scene.CreateObject(std::string(name));
  o->transform().SetPosition(at);
  auto* t = o->AddComponent<TextRenderer>();
  t->text = std::string(text);
  t->fontSize = fontSize;
  // Height, outline and shadow scale with the font, but the width stays 5.4; callers needing
  // another box or order change it afterwards.
  t->size = {5.4f, fontSize * 1.6f};
  t->SetColor(color);
  t->outlineColor = palette::TextOutline;
  t->outlineWidth = fontSize * 0.09f;
  t->shadowColor = palette::TextShadow;
  t->shadowOffset = {0, -fontSize * 0.1f};
  t->sortingOrder = 100;
  return t;
}

}  // namespace ds
