/*
 * Composes the loading and start screens from shared sky, ground and title builders. Each screen
 * lays the same scenery first, then puts its own text on top. The idle-area screen is built
 * through the main-screen one, so a change to the tap button or hand shows there too. Layering
 * rests on sortingOrder: treasures at -40 and the shaft at -30 sit between the ground's -50 to -48
 * and the rig's 9 and 10.
 */
#include "content/loading_scene_art.h"

#include <cmath>
#include <string>

#include "content/palette.h"
#include "content/scene_art.h"
#include "platform/render/shape_renderers.h"
#include "platform/render/text_renderer.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace ds {

namespace {

// Sky, ground, rig and shaft all meet at this height; the treasures' positions are written out
// separately and do not follow it.
constexpr float kGroundY = -0.6f;
constexpr float kWidth = 7;

// Gently bobs and pulses its object, to say "tap me" without words.
class Pulse : public Component {
 public:
  float speed = 3;
  float amount = 0.06f;
  void Update() override {
    // Worked out from the clock, not from the previous scale, so nothing drifts. With amount 0.06
    // the scale swings between 0.94 and 1.06, and objects with equal speed pulse in step.
    const float s = 1 + amount * std::sin(static_cast<float>(Time().time) * speed);
    transform().SetLocalScale({s, s, 1});
  }
};

void AddCommonScenery(Scene& scene) {
  AddSky(scene, kGroundY, 5.2f, kWidth);
  AddGround(scene, kGroundY, kWidth, DefaultGroundBands());
  AddRig(scene, 0, kGroundY, 2.6f);
  // a glimpse of what is waiting below
  SceneObject* treasures = scene.CreateObject("Treasures");
  struct Spot {
    const char* sprite;
    float x, y, size;
  };
  const Spot spots[] = {{"rock", -1.7f, -2.0f, 0.7f}, {"gold_nugget", 1.5f, -2.6f, 0.55f},
                        {"rock_small", 1.9f, -1.3f, 0.6f}, {"gold_nugget", -1.2f, -3.6f, 0.45f},
                        {"rock", 1.6f, -3.9f, 0.8f}};
  for (const Spot& s : spots) {
    SceneObject* o = treasures->CreateChild(s.sprite);
    o->transform().SetLocalPosition({s.x, s.y, 0});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = s.sprite;
    r->size = {s.size, s.size};
    r->sortingOrder = -40;
  }
  SceneObject* oil = treasures->CreateChild("OilPocket");
  oil->transform().SetLocalPosition({-0.4f, -3.95f, 0});
  auto* pool = oil->AddComponent<SpriteRenderer>();
  pool->sprite = "oil_pool";
  pool->size = {2.6f, 0.9f};
  pool->sortingOrder = -40;
  // the shaft under the rig, waiting to be drilled
  SceneObject* shaft = scene.CreateObject("Shaft");
  shaft->transform().SetPosition({0, kGroundY, 0});
  auto* hole = shaft->AddComponent<RectangleRenderer>();
  hole->size = {0.26f, 1.3f};
  // Pivot y 1 is the top edge, so the shaft hangs from the surface: 1.3 long from -0.6, it ends at
  // -1.9.
  hole->pivot = {0.5f, 1};
  hole->SetColor(palette::ShaftDark);
  hole->sortingOrder = -30;
  SceneObject* bit = shaft->CreateChild("Bit");
  // Matches the shaft's length to put the bit at its lower end; change both together.
  bit->transform().SetLocalPosition({0, -1.3f, 0});
  auto* drill = bit->AddComponent<SpriteRenderer>();
  drill->sprite = "drill_bit";
  drill->size = {0.36f, 0.6f};
  drill->pivot = {0.5f, 0.1f};
  drill->sortingOrder = -29;
}

}  // namespace

TextRenderer* AddLoadingSceneArt(Scene& scene) {
  AddCommonScenery(scene);
  AddTitle(scene, "Title", "DEEPSHAFT", {0, 3.2f, 0}, 0.78f, palette::Money);
  AddTitle(scene, "Subtitle", "DRILL FOR OIL", {0, 2.45f, 0}, 0.32f, palette::TextWhite);
  TextRenderer* label = AddTitle(scene, "LoadingText", "LOADING", {0, -4.55f + 0.0f, 0}, 0.34f, palette::TextWhite);
  label->sortingOrder = 120;
  label->size = {3.2f, 0.62f};
  label->backgroundColor = palette::Dim;
  // The dots sit on the label's plate, after the word; the loading manager animates them.
  TextRenderer* dots = AddTitle(scene, "txtLoadingTextDots", ".", {1.0f, -4.55f, 0}, 0.34f, palette::TextWhite);
  // One above the label's 120, so the label's dark plate cannot cover the dots.
  dots->sortingOrder = 121;
  dots->size = {0.6f, 0.62f};
  // Anchored left so the first dot stays in place as the text gets longer.
  dots->alignment = TextAlignment::MiddleLeft;
  label->text = "LOADING   ";  // room for the dots
  return dots;
}

void AddMainScreenArt(Scene& scene) {
  AddCommonScenery(scene);
  AddTitle(scene, "Title", "DEEPSHAFT", {0, 3.2f, 0}, 0.78f, palette::Money);
  SceneObject* tap = scene.CreateObject("TapToStart");
  tap->transform().SetPosition({0, 2.2f, 0});
  tap->AddComponent<Pulse>();
  auto* plate = tap->AddComponent<RoundedRectRenderer>();
  plate->size = {3.4f, 0.75f};
  plate->cornerRadius = 0.37f;
  plate->SetColor(palette::ButtonGreen);
  plate->outlineWidth = 0.06f;
  plate->outlineColor = Color::Hex(0x1f6b1e);
  plate->sortingOrder = 110;
  // Shares the plate's object, so one Pulse scales plate and text together.
  auto* text = tap->AddComponent<TextRenderer>();
  text->text = "TAP TO DRILL";
  text->fontSize = 0.36f;
  text->size = {3.4f, 0.75f};
  text->SetColor(palette::TextWhite);
  text->outlineWidth = 0.03f;
  text->outlineColor = Color::Hex(0x1f6b1e);
  text->sortingOrder = 111;
  SceneObject* hand = scene.CreateObject("Hand");
  hand->transform().SetPosition({0.9f, 1.75f, 0});
  hand->transform().SetEulerAngles({0, 0, 20});
  auto* h = hand->AddComponent<SpriteRenderer>();
  h->sprite = "hand";
  h->size = {0.6f, 0.75f};
  h->sortingOrder = 112;
  // Same speed as the button, so both swell together, but the hand swings wider: 0.9 to 1.1.
  hand->AddComponent<Pulse>()->amount = 0.1f;
}

// area_line must not be null, as it converts to a string_view. AddTitle copies the characters, so
// the pointer need only last for the call.
void AddIdleAreaOpeningSoonArt(Scene& scene, const char* area_line) {
  AddMainScreenArt(scene);
  TextRenderer* line = AddTitle(scene, "OpeningSoon", area_line, {0, 0.95f, 0}, 0.3f, palette::TextWhite);
  line->size = {5.2f, 0.55f};
  line->wrap = false;
  line->bestFit = true;  // one line on its dark band, however long the area's name
  line->backgroundColor = palette::Dim;
  line->sortingOrder = 110;
}

}  // namespace ds
