// The drilling scene: the ground themes, the rig and its drill, the obstacles, the
// controls and the managers that run a level. Numbers and looks come from the data in
// content/drilling/; this file only puts them together.
#include <memory>
#include <string>
#include <tuple>

#include "content/drilling/drilling_layout.h"
#include "content/drilling/ground_themes.h"
#include "content/drilling/obstacle_kinds.h"
#include "content/drilling/scene_pieces.h"
#include "content/palette.h"
#include "content/scene_builders.h"
#include "core/collider_detector.h"
#include "core/drill_area_controller.h"
#include "core/drill_detector.h"
#include "core/drill_slider_controller.h"
#include "core/environment_manager.h"
#include "core/event_listener.h"
#include "core/fuel_manager.h"
#include "core/game_controller.h"
#include "core/level_manager.h"
#include "core/obstacle_generator.h"
#include "core/progress_manager.h"
#include "economy/collactable_spawn_manager.h"
#include "economy/money_manager.h"
#include "platform/gesture.h"
#include "platform/particles.h"
#include "platform/render/particle_look.h"
#include "platform/scene.h"
#include "presentation/scene_vfx_manager.h"
#include "presentation/shaft_follower.h"
#include "platform/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "presentation/vibrations_manager.h"
#include "shell/run_hud.h"
#include "shell/ui_controller.h"

namespace ds {

namespace {

using namespace drilling_content;

// With a camera half height of 5 this row lies 0.98 units below the top edge. The canvas labels
// reach the same row through their own offset of -94, so the two must be moved together.
constexpr float kHudLabelsY = 4.02f;  // the row of top labels, in camera units
// Full height of the fuel and heat fills. The plates, the icons below them and the heights given
// to RunHud derive from it, so a change here keeps them in step.
constexpr float kGaugeHeight = 2.1f;
constexpr Color kHudPlate = Color::Hex(0x1d2b3a, 0.62f);

// scenery ----------------------------------------------------------------------------

void BuildScenery(Scene& scene, const GroundTheme& theme) {
  // Scenery hangs on its own root and not on the rig, so it stays in place while the rig steps
  // sideways and the drill carries the camera down.
  SceneObject* root = scene.CreateObject("Scenery");
  SceneObject* sky = Child(*root, "Sky", {0, kSurfaceY, 5});
  // The bottom pivot puts the lower edge of the band on the surface, and it reaches up 14 units.
  // The view at the start ends at y 5.4 (drill 1.6, camera offset -1.2, half height 5), so the
  // band more than fills the sky.
  auto* sky_band = AddRect(*sky, {160, 14}, theme.skyBottom, order::kSky, {0.5f, 0});
  sky_band->topColor = theme.skyTop;
  // Low on the left, in the clear sky between the top bar and the hills while the drill
  // waits at the surface.
  AddSprite(*Child(*root, "Sun", {-1.6f, 1.75f, 4.5f}), "sun", {1.1f, 1.1f}, order::kScenery);
  // Most clouds lie at negative x because the rig steps in that direction, and they come into view
  // as it moves on.
  const Vec3 clouds[] = {{-1.8f, 3.8f, 4.5f}, {1.2f, 5.4f, 4.5f}, {-6.5f, 4.6f, 4.5f}, {-11, 3.6f, 4.5f},
                         {-15.5f, 5.0f, 4.5f}, {5.5f, 4.2f, 4.5f}};
  for (size_t i = 0; i < std::size(clouds); ++i)
    AddSprite(*Child(*root, "Cloud" + std::to_string(i), clouds[i]), "cloud", {1.6f, 0.8f}, order::kScenery);
  // Hills run from x 8 down to -21.9 in steps of 2.3. They are 3.2 wide, so neighbours overlap by
  // 0.9 and leave no gap. Their lower edge is at y -0.25, where the ground, drawn later, covers
  // it.
  for (int i = 0; i < 14; ++i) {
    const float x = 8 - i * 2.3f;
    AddSprite(*Child(*root, "Hill" + std::to_string(i), {x, kSurfaceY + 0.35f, 4.4f}), "hill", {3.2f, 1.2f},
              order::kScenery + 1, theme.grass);
  }
}

// ground -----------------------------------------------------------------------------

struct BuiltSegment {
  // Result of building one ground column: the segment object and the records of its ordinary
  // layers, top to bottom. The oil band's record is left out of the list.
  SceneObject* segment;
  std::vector<LayerItemManager*> layers;
};

// Builds one column of ground as a stack of bands that hang from the surface, with the oil at the
// bottom. Positions are local to the segment, so moving the segment object moves its whole column.
BuiltSegment BuildSegment(SceneObject& env_root, const GroundTheme& theme, int index) {
  BuiltSegment built;
  // Index 0 stands furthest right, at 6, and the following ones at 0, -6 and -12. The step equals
  // the band width, so the columns meet edge to edge.
  const float x = kFirstSegmentX - static_cast<float>(index) * kSegmentWidth;
  built.segment = Child(env_root, "Segment" + std::to_string(index), {x, kSurfaceY, kGroundZ});
  SceneObject* grass = Child(*built.segment, "Grass", {0, 0, -0.05f});
  auto* grass_band = AddRect(*grass, {kSegmentWidth, 0.16f}, theme.grass, order::kGroundDetail, {0.5f, 0});
  grass_band->pattern = SurfacePattern::Grass;

  // Running upper edge of the next band, in segment coordinates. A band is centred half its
  // thickness below it: with 0.8 and then 1.0 the centres are -0.4 and -1.3, and the edge moves on
  // to -1.8.
  float top = 0;
  const auto obstacles = LayerObstacleTable();
  for (int j = 0; j < kOrdinaryLayers; ++j) {
    const LayerLook& look = theme.layers[static_cast<size_t>(j)];
    SceneObject* layer = Child(*built.segment, std::string(look.name), {0, top - look.thickness * 0.5f, 0});
    // The tag and the trigger box belong together: the box matches the drawn band exactly, so the
    // drill meets a layer at the edge the player sees.
    layer->SetTag("Layer");
    auto* band = AddRect(*layer, {kSegmentWidth, look.thickness}, look.color, order::kGround);
    band->pattern = look.pattern;
    // Gives each band of an environment its own pattern seed. The layer part reaches at most 70,
    // below the segment step of 131, so no two bands collide: layer 2 of segment 1 gets 14 + 131 +
    // 1 = 146.
    band->patternSeed = static_cast<uint32_t>(j * 7 + index * 131 + 1);
    // The upper edge is 12 percent lighter than the band colour, which sets neighbouring bands
    // apart.
    band->topColor = mathf::LerpUnclamped(look.color, Color::White(), 0.12f);
    AddTrigger2D(*layer, {kSegmentWidth, look.thickness});
    auto* record = layer->AddComponent<LayerItemManager>();
    record->itemType = ItemType::Layer;
    record->ParticleColor = look.color;
    record->goldValue = look.goldValue;
    // Carries the obstacle plan for this layer. It sits on the same object as the record, so the
    // count and the odds travel with the band.
    auto* info = layer->AddComponent<LayerInfo>();
    const LayerObstacles& plan = obstacles[static_cast<size_t>(j)];
    info->ObstacleCount = plan.count;
    // Must list the kinds in the column order of LayerObstacles::percent, because the loop below
    // pairs them by index. The array bound of 5 there and the loop limit have to change together
    // with this list.
    const ObstacleType kinds[] = {ObstacleType::Stone, ObstacleType::BigStone, ObstacleType::Metal, ObstacleType::Gold,
                                  ObstacleType::Diamond};
    // Kinds at 0 percent are dropped instead of stored. The first layer, {70, 0, 0, 30, 0}, ends
    // up with two entries: Stone 70 and Gold 30.
    for (size_t k = 0; k < 5; ++k)
      if (plan.percent[k] > 0) info->ProbabilityInfos.emplace_back(kinds[k], plan.percent[k]);
    built.layers.push_back(record);
    top -= look.thickness;
  }

  // After the loop, top is the total depth of the ordinary layers, -15 with the present themes.
  // The oil is 1.6 thick, so its centre lies at -15.8.
  SceneObject* oil = Child(*built.segment, "Oil", {0, top - theme.oilThickness * 0.5f, 0});
  oil->SetTag("Oil");
  auto* pool = AddRect(*oil, {kSegmentWidth, theme.oilThickness}, theme.oil, order::kGround);
  pool->topColor = theme.oilShine;
  AddTrigger2D(*oil, {kSegmentWidth, theme.oilThickness});
  auto* oil_record = oil->AddComponent<LayerItemManager>();
  oil_record->itemType = ItemType::Oil;
  oil_record->ParticleColor = theme.oil;
  // Four drops at x -2.2, -0.7, 0.8 and 2.3, with every second one raised by 0.1 so the row looks
  // less regular. They are decoration and carry no trigger.
  for (int d = 0; d < 4; ++d)
    AddSprite(*Child(*oil, "Drop" + std::to_string(d), {-2.2f + d * 1.5f, 0.1f * (d % 2), -0.05f}), "oil_drop",
              {0.28f, 0.36f}, order::kGroundDetail, theme.oilShine);
  return built;
}

// Builds one theme as four ground columns and records its limits on the Environment. The layer
// lists are kept per column, in the same order as LevelObjets, so index s means the same column in
// both.
Environment* BuildEnvironment(SceneObject& manager, const GroundTheme& theme) {
  SceneObject* root = Child(manager, std::string("Environment_") + std::string(theme.name), {0, 0, 0});
  auto* env = root->AddComponent<Environment>();
  // One list per column, picked by segment index. The array holds four entries, so kSegments must
  // not grow past 4 without another list in Environment and here.
  std::vector<Ref<LayerItemManager>>* columns[] = {&env->Level1Layers, &env->Level1Layers2, &env->Level1Layers3,
                                                   &env->Level1Layers4};
  // Adds up the ordinary layers and leaves the oil out, so DrillerEndValue is the upper edge of
  // the oil: 0 - 15 = -15 for the present themes.
  float depth = 0;
  for (const LayerLook& look : theme.layers) depth += look.thickness;
  for (int s = 0; s < kSegments; ++s) {
    BuiltSegment built = BuildSegment(*root, theme, s);
    env->LevelObjets.emplace_back(built.segment);
    for (LayerItemManager* layer : built.layers) columns[s]->emplace_back(layer);
  }
  env->DrillerStartValue = kSurfaceY;
  env->DrillerEndValue = kSurfaceY - depth;
  // The recycling distance has to equal the band width; a different value would open gaps or make
  // columns overlap.
  env->MoveDistance = kSegmentWidth;
  env->EnvironmentOilBasePosition = kOilBaseLocal;
  return env;
}

// obstacles --------------------------------------------------------------------------

SceneObject* BuildObstacleTemplate(SceneObject& parent, const ObstacleKind& kind, const ObstacleTemplate& look,
                                   int variant) {
  SceneObject* o = Child(parent, std::string(kind.name) + std::to_string(variant), {0, 0, 0});
  // The tag follows the item type, not the obstacle type, so gold and diamonds both become Gold
  // and the other three kinds become Rock.
  o->SetTag(kind.itemType == ItemType::Gold ? "Gold" : "Rock");
  AddSprite(*o, look.sprite, look.size, order::kObstacle, kind.color);
  // The box is 10 percent smaller than the picture, so the drill has to reach visibly into the
  // rock: a picture 0.5 wide gets a box 0.45 wide. The depth of 1 lets it meet the drill's box,
  // which stretches 2 units either way from the drill.
  AddTrigger3D(*o, {look.size.x * 0.9f, look.size.y * 0.9f, 1});
  auto* record = o->AddComponent<LayerItemManager>();
  record->itemType = kind.itemType;
  record->goldValue = kind.goldValue;
  record->ParticleColor = kind.color;

  SceneObject* crack = Child(*o, "Crack", {0, 0, -0.05f});
  auto* sparks = crack->AddComponent<ParticleSystem>();
  sparks->startLifetime = {0.15f, 0.3f};
  sparks->startSpeed = {1.5f, 3.0f};
  sparks->startSize = {0.07f, 0.13f};  // big enough to read as grinding on a phone
  sparks->startColor = Color::Hex(0xffe066);
  sparks->emission.rateOverTime = 45;
  sparks->shape.angle = 70;
  sparks->shape.radius = 0.1f;
  sparks->maxParticles = 30;
  // World space leaves sparks that have already flown off where they are when the obstacle or its
  // column moves.
  sparks->simulationSpace = ParticleSpace::World;
  crack->AddComponent<ParticleLook>()->sprite = "spark";
  record->rockCrackVfx = crack;  // hidden by the record when the obstacle starts

  SceneObject* burst = Child(*o, "Break", {0, 0, -0.05f});
  // A single burst for the moment of breaking: looping is off and the steady rate is 0, so
  // particles come from the burst entry alone. The cap of 16 matches the count in that entry, so
  // raising one calls for raising the other.
  auto* chunks = burst->AddComponent<ParticleSystem>();
  chunks->looping = false;
  chunks->duration = 0.5f;
  chunks->startLifetime = {0.35f, 0.5f};
  chunks->startSpeed = {1.5f, 3.5f};
  chunks->startSize = {0.07f, 0.14f};
  chunks->gravityModifier = 0.5f;
  chunks->emission.rateOverTime = 0;
  chunks->emission.bursts.push_back({0, 16, 1, 0.1f});
  chunks->shape.type = ParticleShapeType::Circle;
  chunks->shape.radius = 0.15f;
  chunks->simulationSpace = ParticleSpace::World;
  chunks->maxParticles = 16;
  burst->AddComponent<ParticleLook>()->sprite = "soil_chunk";
  record->rockDestroyVfx = burst;

  o->SetActive(false);  // templates wait inactive; the generator activates its copies
  return o;
}

// Turns the obstacle table into ten inactive templates, two for each of five kinds, and registers
// them with the generator. The templates hang under a root of their own, apart from the generator
// object.
void BuildObstacles(Scene& scene) {
  SceneObject* gen_root = scene.CreateObject("ObstacleGenerator");
  gen_root->transform().SetPosition({0, 0, 0});
  auto* generator = gen_root->AddComponent<ObstacleGenerator>();
  SceneObject* templates = scene.CreateObject("ObstacleTemplates");
  for (const ObstacleKind& kind : ObstacleKinds()) {
    ObstacleInfo info;
    info.Type = kind.type;
    // The key and its default are passed on instead of a resolved number, so the lookup of the
    // tuned hardness happens later, outside the scene builder.
    info.HardnessRemoteParameter = std::string(kind.hardnessKey);
    info.HardnessRemoteDefault = kind.hardnessDefault;
    int variant = 0;
    // Templates are registered through their LayerItemManager, so BuildObstacleTemplate must have
    // added that component before this lookup.
    for (const ObstacleTemplate& look : kind.templates) {
      SceneObject* t = BuildObstacleTemplate(*templates, kind, look, variant++);
      info.Obstacles.emplace_back(t->GetComponent<LayerItemManager>());
    }
    generator->ObstacleInfos.push_back(std::move(info));
  }
  SceneObject* reset = Child(*gen_root, "ResetButton", {0, 0, 0});
  generator->ResetButton = reset;
}

// the rig and its drill --------------------------------------------------------------

ParticleSystem* AddDebris(SceneObject& drill) {
  SceneObject* o = Child(drill, "Debris", {0, 0.05f, -0.1f});
  auto* debris = o->AddComponent<ParticleSystem>();
  debris->playOnAwake = false;
  debris->startLifetime = {0.35f, 0.6f};
  debris->startSpeed = {1.8f, 3.2f};
  debris->startSize = {0.06f, 0.13f};
  debris->gravityModifier = 0.55f;
  debris->emission.rateOverTime = 60;
  debris->shape.angle = 35;
  debris->shape.radius = 0.12f;
  debris->simulationSpace = ParticleSpace::World;
  debris->maxParticles = 35;
  debris->endSizeMultiplier = 0.6f;
  o->AddComponent<ParticleLook>()->sprite = "soil_chunk";
  return debris;
}

// Overheating smoke: puffs grow to three times their size while fading out completely. These
// systems keep their default start behaviour, so what holds them back is the inactive root above
// them, switched off at the end of the scene build.
ParticleSystem* AddSmoke(SceneObject& parent, std::string name, Vec3 at) {
  SceneObject* o = Child(parent, std::move(name), at);
  auto* smoke = o->AddComponent<ParticleSystem>();
  smoke->startLifetime = {0.9f, 1.4f};
  smoke->startSpeed = {0.5f, 0.9f};
  smoke->startSize = {0.18f, 0.28f};
  smoke->startColor = Color::Hex(0x6f6f6f, 0.75f);
  smoke->endSizeMultiplier = 3;
  smoke->endAlphaMultiplier = 0;
  smoke->emission.rateOverTime = 4;
  smoke->shape.angle = 15;
  smoke->shape.radius = 0.1f;
  smoke->simulationSpace = ParticleSpace::World;
  smoke->maxParticles = 40;
  o->AddComponent<ParticleLook>()->sprite = "smoke";
  return smoke;
}

// Upward jet of oil, used small on the drill and large at the surface. The speed argument is the
// upper limit and 70 percent of it the lower: 5.5 gives 3.85 to 5.5.
ParticleSystem* AddOilSpray(SceneObject& parent, std::string name, Vec3 at, Color oil, float speed) {
  SceneObject* o = Child(parent, std::move(name), at);
  auto* spray = o->AddComponent<ParticleSystem>();
  spray->startLifetime = {0.6f, 1.0f};
  spray->startSpeed = {speed * 0.7f, speed};
  spray->startSize = {0.1f, 0.2f};
  spray->startColor = oil;
  spray->gravityModifier = 0.6f;
  spray->emission.rateOverTime = 70;
  spray->shape.angle = 12;
  spray->shape.radius = 0.08f;
  spray->simulationSpace = ParticleSpace::World;
  spray->maxParticles = 120;
  o->AddComponent<ParticleLook>()->sprite = "oil_drop";
  // Starts switched off as an object, not just as a particle system. Whoever shows the spray has
  // to activate the object, which is why the rig keeps the object and not the returned system.
  o->SetActive(false);
  return spray;
}

// Collects the pieces that later steps must wire together. The pointers are plain handles into the
// scene and own nothing. They fill up in stages: BuildRig, with BuildControls and BuildHud inside
// it, sets most of them, and BuildHudLabels adds the three text labels, so a label read before
// that step is null.
struct BuiltRig {
  SceneObject* rig;
  SceneObject* drill;
  SceneObject* drillGeo;
  SceneObject* camera;
  SceneObject* cleanupLine;
  SceneObject* masks;
  SceneObject* stick;
  SceneObject* knob;
  SceneObject* controlPanel;
  SceneObject* controller;
  DrillAreaController* area;
  SceneObject* smokeRoot;
  std::vector<Ref<ParticleSystem>> smokes;
  ParticleSystem* debris;
  SceneObject *oilFill, *oilBlow, *oilBase, *oilDrops;
  SceneObject *fill, *minPoint, *maxPoint;
  SceneObject *fuelPanel, *brokenPanel, *oilBanner, *collectedPanel;
  SceneObject *hud, *heatGauge, *heatIcon, *heatWarning;
  RectangleRenderer *fuelFill, *heatFill;
  Text *depthLabel, *collectedLabel, *moneyLabel;
};

// Builds the lever panel and the small lever beside it. It needs b.camera to exist, since both
// hang under it. The components that make the knob and the stick move are attached later, once the
// game controller exists.
void BuildControls(BuiltRig& b) {
  // Hung under the camera so they stay on screen; bottom right, under the thumb.
  SceneObject* panel = Child(*b.camera, "ControlPanel", {1.75f, -3.35f, 9});
  AddRoundedRect(*panel, {1.5f, 2.7f}, 0.35f, Color::Hex(0x1d2b3a, 0.55f), order::kHud);
  b.controlPanel = panel;
  SceneObject* area = Child(*panel, "DrillArea", {0, 0, 0});
  AddRoundedRect(*area, {0.55f, 2.2f}, 0.27f, Color::Hex(0xffffff, 0.22f), order::kHud + 1);
  b.area = area->AddComponent<DrillAreaController>();
  // The touch box is 1.4 wide while the visible track is 0.55, so a thumb beside the track still
  // counts. The height matches the track.
  b.area->m_Collider = AddTrigger3D(*area, {1.4f, 2.2f, 0.2f});

  // The knob rests at the top of its travel: the track is 2.2 tall, so its upper end is at 1.1.
  SceneObject* knob = Child(*area, "Slider", {0, 1.0f, -0.01f});
  AddSprite(*knob, "lever_knob", {0.62f, 0.62f}, order::kHud + 3);
  b.knob = knob;

  // The lever tilts about its own x axis; the pivot turns that axis to face the viewer.
  SceneObject* controller = Child(*b.camera, "controller", {0.95f, -4.35f, 9});
  b.controller = controller;
  AddSprite(*Child(*controller, "Base", {0, 0, 0}), "button", {0.7f, 0.3f}, order::kHud + 1, Color::Hex(0xffc928));
  SceneObject* pivot = Child(*controller, "LeverPivot", {0, 0.1f, 0});
  pivot->transform().SetLocalEulerAngles({0, 90, 0});
  SceneObject* stick = Child(*pivot, "ControllerStick", {0, 0, 0});
  SceneObject* arm = Child(*stick, "LeverArm", {0, 0, 0});
  // Turns the picture back by the 90 degrees the pivot added, so it faces the camera again.
  // Without this turn the flat sprite would be seen edge on. The stick between the two stays free
  // for the tilt, which then shows as a swing in the screen plane.
  arm->transform().SetLocalEulerAngles({0, -90, 0});
  AddSprite(*arm, "lever", {0.35f, 0.9f}, order::kHud + 2)->pivot = {0.5f, 0.05f};
  b.stick = stick;
}

// Builds the world-space part of the HUD under the camera, which must already exist. Since the
// camera is a child of the drill, these pieces follow it down without any code of their own. Local
// z 9 puts them one unit in front of the drill's plane.
void BuildHud(BuiltRig& b) {
  // Depth bar across the top: the marker travels from the surface to the oil.
  SceneObject* bar = Child(*b.camera, "DepthBar", {0, 4.45f, 9});
  AddRoundedRect(*bar, {4.4f, 0.22f}, 0.11f, Color::Hex(0x1d2b3a, 0.6f), order::kHud);
  b.minPoint = Child(*bar, "MinPoint", {-2.1f, 0, 0});
  AddCircle(*b.minPoint, 0.13f, Color::Hex(0x5fcf4a), order::kHud + 1);
  b.maxPoint = Child(*bar, "MaxPoint", {2.1f, 0, 0});
  AddSprite(*b.maxPoint, "oil_drop", {0.3f, 0.38f}, order::kHud + 1);
  // The marker starts on the minimum point. Marker and both end points share one parent, so their
  // local x values, -2.1 to 2.1, can be compared directly.
  b.fill = Child(*bar, "Fill", {-2.1f, 0, -0.01f});
  AddSprite(*b.fill, "drill_head", {0.26f, 0.3f}, order::kHud + 2);

  SceneObject* hud = Child(*b.camera, "HUD", {0, 0, 9});
  b.hud = hud;

  // Dark pills under the top labels, so they read over sky, derrick and ground alike.
  SceneObject* top = Child(*hud, "TopBar", {0, kHudLabelsY, 0.01f});
  // The widths and centres leave narrow gaps: the left pill ends at -0.995 and the middle one
  // begins at -0.95. Widening one pill means moving its neighbours.
  for (const auto& [name, x, width] : {std::tuple{"RunPill", -1.87f, 1.75f}, std::tuple{"DepthPill", 0.0f, 1.9f},
                                       std::tuple{"BankPill", 1.87f, 1.75f}}) {
    auto* pill = AddRoundedRect(*Child(*top, name, {x, 0, 0}), {width, 0.5f}, 0.25f, kHudPlate, order::kHud);
    pill->outlineColor = Color::Hex(0xffffff, 0.25f);
    pill->outlineWidth = 0.025f;
  }
  AddSprite(*Child(*top, "BankIcon", {1.2f, 0, -0.01f}), "coin_stack", {0.34f, 0.34f}, order::kHud + 1);

  b.collectedPanel = Child(*hud, "CollectedPanel", {-2.5f, kHudLabelsY, 0});
  AddSprite(*b.collectedPanel, "coin", {0.34f, 0.34f}, order::kHud + 1);

  // Tank and heat side by side on the left edge, each filling from the bottom.
  b.fuelPanel = Child(*hud, "pnlFuel", {-2.5f, -1.2f, 0});
  AddRoundedRect(*b.fuelPanel, {0.3f, kGaugeHeight + 0.12f}, 0.15f, kHudPlate, order::kHud);
  // The fill stands on the lower end of the gauge, with its pivot at the bottom, so changing its
  // height alone makes it rise or sink from there. Fuel starts at full height.
  b.fuelFill = AddRect(*Child(*b.fuelPanel, "Fill", {0, -kGaugeHeight * 0.5f, -0.01f}), {0.18f, kGaugeHeight},
                       palette::FuelGreen, order::kHud + 1, {0.5f, 0});
  AddSprite(*Child(*b.fuelPanel, "Icon", {0, -kGaugeHeight * 0.5f - 0.27f, 0}), "fuel_can", {0.38f, 0.38f},
            order::kHud + 2);
  b.heatGauge = Child(*hud, "HeatGauge", {-2.05f, -1.2f, 0});
  AddRoundedRect(*b.heatGauge, {0.3f, kGaugeHeight + 0.12f}, 0.15f, kHudPlate, order::kHud);
  // Same arrangement as the fuel fill, but it starts at height 0. The gauge is hidden at first and
  // passed to RunHud along with its fill.
  b.heatFill = AddRect(*Child(*b.heatGauge, "Fill", {0, -kGaugeHeight * 0.5f, -0.01f}), {0.18f, 0},
                       palette::HeatCold, order::kHud + 1, {0.5f, 0});
  b.heatIcon = Child(*b.heatGauge, "Icon", {0, -kGaugeHeight * 0.5f - 0.27f, 0});
  AddSprite(*b.heatIcon, "thermometer", {0.38f, 0.38f}, order::kHud + 2);
  b.heatGauge->SetActive(false);
  // Near the limit: say what cools the drill.
  b.heatWarning = Child(*hud, "HeatWarning", {-0.55f, 0.25f, -0.1f});
  auto* warning_plate = AddRoundedRect(*b.heatWarning, {3.1f, 0.52f}, 0.26f, palette::HeatHot, order::kHud + 6);
  warning_plate->outlineColor = palette::TextWhite;
  warning_plate->outlineWidth = 0.04f;
  auto* warning = AddWorldText(*Child(*b.heatWarning, "Text", {0, 0, -0.01f}), "TOO HOT! EASE OFF", 0.28f,
                               {2.9f, 0.45f}, palette::TextWhite, order::kHud + 7, Color::Hex(0x8a1008));
  // Wrapping is off and best fit on, so the words stay on one line and shrink to the plate if they
  // are too wide.
  warning->wrap = false;
  warning->bestFit = true;
  b.heatWarning->SetActive(false);

  b.brokenPanel = Child(*hud, "pnlBrokenDrillContinue", {0, 0.6f, 0});
  AddRoundedRect(*b.brokenPanel, {4.2f, 2.2f}, 0.3f, Color::Hex(0x24324a, 0.92f), order::kHud + 5);
  AddSprite(*Child(*b.brokenPanel, "Icon", {0, -0.2f, 0}), "wrench", {0.9f, 0.9f}, order::kHud + 6);
  AddWorldText(*Child(*b.brokenPanel, "Title", {0, 0.65f, -0.01f}), "DRILL BROKEN", 0.4f, {4, 0.6f},
               palette::TextWhite, order::kHud + 6);
  // Below the rig, where the gusher does not cover it.
  b.oilBanner = Child(*hud, "txtOilReach", {0, -1.6f, -0.2f});
  auto* oil_plate = AddRoundedRect(*b.oilBanner, {4.6f, 1.1f}, 0.4f, Color::Hex(0x1d2b3a, 0.9f), order::kHud + 5);
  oil_plate->outlineColor = palette::Money;
  oil_plate->outlineWidth = 0.05f;
  AddSprite(*Child(*b.oilBanner, "Drop", {-1.75f, 0, -0.01f}), "oil_drop", {0.55f, 0.7f}, order::kHud + 6,
            Color::Hex(0x6a5aa8));
  auto* oil_text = AddWorldText(*Child(*b.oilBanner, "Text", {0.3f, 0, -0.01f}), "YOU HIT OIL!", 0.5f, {3.4f, 0.8f},
                                palette::Money, order::kHud + 6);
  oil_text->wrap = false;
  oil_text->bestFit = true;
}

// The how-to hints and the end-of-run banner, over the scene; the run HUD shows them.
void BuildRunHud(Scene& scene, BuiltRig& b) {
  SceneObject* lever_hint = Child(*b.hud, "LeverHint", {1.75f, -2.35f, -0.1f});
  auto* hint_text = AddWorldText(*Child(*lever_hint, "Text", {-0.3f, 0.62f, 0}), "HOLD & PULL DOWN", 0.26f,
                                 {2.6f, 0.4f}, palette::TextWhite, order::kHud + 7);
  hint_text->wrap = false;
  hint_text->bestFit = true;
  SceneObject* hand = Child(*lever_hint, "Hand", {0.35f, 0, -0.02f});
  // The pivot near the upper left of the picture makes the object's position mark that spot of the
  // hand instead of its middle, so moving the object places that spot.
  AddSprite(*hand, "hand", {0.55f, 0.7f}, order::kHud + 8)->pivot = {0.3f, 0.9f};

  SceneObject* swipe_hint = Child(*b.hud, "SwipeHint", {0, -1.2f, -0.1f});
  AddRoundedRect(*swipe_hint, {3.6f, 0.62f}, 0.31f, kHudPlate, order::kHud + 6);
  auto* swipe_text = AddWorldText(*Child(*swipe_hint, "Text", {0, 0, -0.01f}), "SWIPE LEFT TO DRILL", 0.3f,
                                  {3.4f, 0.5f}, palette::TextWhite, order::kHud + 7);
  swipe_text->wrap = false;
  swipe_text->bestFit = true;
  SceneObject* swipe_hand = Child(*swipe_hint, "Hand", {0.9f, -0.55f, -0.02f});
  AddSprite(*swipe_hand, "hand", {0.55f, 0.7f}, order::kHud + 8)->pivot = {0.3f, 0.9f};

  SceneObject* banner = Child(*b.hud, "EndBanner", {0, -0.9f, -0.2f});
  auto* plate = AddRoundedRect(*banner, {4.9f, 2.3f}, 0.35f, Color::Hex(0x1d2b3a, 0.9f), order::kHud + 10);
  plate->outlineColor = palette::TextWhite;
  plate->outlineWidth = 0.05f;
  // Title, result and prompt start empty and are passed to RunHud as text components, so their
  // words are set at run time.
  auto* title = AddWorldText(*Child(*banner, "Title", {0, 0.6f, -0.01f}), "", 0.46f, {4.5f, 0.7f},
                             palette::TextWhite, order::kHud + 11);
  title->wrap = false;
  title->bestFit = true;  // the longest reason still fits on one line
  auto* result = AddWorldText(*Child(*banner, "Result", {0, 0.0f, -0.01f}), "", 0.34f, {4.5f, 0.5f},
                              palette::Money, order::kHud + 11);
  SceneObject* prompt = Child(*banner, "Prompt", {0, -0.68f, -0.02f});
  auto* button = AddRoundedRect(*prompt, {4.0f, 0.62f}, 0.31f, palette::ButtonGreen, order::kHud + 11);
  button->outlineColor = Color::Hex(0x1f6b1e);
  button->outlineWidth = 0.04f;
  auto* prompt_text = AddWorldText(*Child(*prompt, "Text", {0, 0, -0.01f}), "", 0.3f, {3.7f, 0.5f},
                                   palette::TextWhite, order::kHud + 12, Color::Hex(0x1f6b1e));
  prompt_text->wrap = false;
  prompt_text->bestFit = true;

  auto* level = AddWorldText(*Child(*b.hud, "LevelLabel", {0, kHudLabelsY - 0.45f, 0}), "", 0.24f, {2, 0.35f},
                             palette::TextWhite, order::kHud + 1);
  level->wrap = false;

  // RunHud sits on its own scene object, outside the panels it is given, so hiding one of those
  // panels does not switch the component off.
  auto* run_hud = scene.CreateObject("RunHud")->AddComponent<RunHud>();
  run_hud->levelLabel = level;
  run_hud->fuelFill = b.fuelFill;
  // The full height goes along with the fill, because the fill's own size changes during play and
  // cannot serve as the reference. The same holds for heat, whose fill starts at 0.
  run_hud->fuelHeight = kGaugeHeight;
  run_hud->heatGauge = b.heatGauge;
  run_hud->heatFill = b.heatFill;
  run_hud->heatHeight = kGaugeHeight;
  run_hud->heatIcon = b.heatIcon;
  run_hud->heatWarning = b.heatWarning;
  run_hud->leverHint = lever_hint;
  run_hud->hintText = hint_text;
  run_hud->hintHand = hand;
  run_hud->swipeHint = swipe_hint;
  run_hud->swipeHand = swipe_hand;
  run_hud->endBanner = banner;
  run_hud->endTitle = title;
  run_hud->endResult = result;
  run_hud->endPrompt = prompt_text;
}

// Adds the numbers that sit on the pills. They live on a screen canvas, unlike the pills, which
// are world objects under the camera, so a change to the layout of one has to be repeated in the
// other.
void BuildHudLabels(Scene& scene, BuiltRig& b) {
  SceneObject* canvas_root = scene.CreateObject("Canvas");
  canvas_root->AddComponent<Canvas>()->sortingOrder = 0;
  canvas_root->AddComponent<RectTransform>();
  // Same row as the pills of the top bar: the run's coins left, the depth, the bank right.
  b.depthLabel = AddLabel(*canvas_root, "txtDepth", {0.5f, 1}, {0, -94}, {180, 44}, 32, Color::White(), "0 ft");
  b.depthLabel->bestFit = true;
  b.collectedLabel =
      AddLabel(*canvas_root, "CurrentCollected", {0, 1}, {116, -94}, {108, 40}, 28, palette::Money, "0");
  b.collectedLabel->alignment = TextAnchor::MiddleLeft;
  b.collectedLabel->bestFit = true;
  b.moneyLabel = AddLabel(*canvas_root, "txtMoney", {1, 1}, {-72, -94}, {112, 40}, 28, palette::Money, "0");
  b.moneyLabel->alignment = TextAnchor::MiddleLeft;
  b.moneyLabel->bestFit = true;
  // Lower limit for the best-fit shrinking: a long amount gets smaller down to 14.
  b.moneyLabel->minFontSize = 14;
  b.collectedLabel->minFontSize = 14;
}

// Builds the derrick, the drill and everything that travels with it. The nesting is what matters:
// the camera is a child of the drill and the drill a child of the rig, so sideways steps of the
// rig and the descent of the drill both reach the view, the controls and the HUD.
BuiltRig BuildRig(Scene& scene, const GroundTheme& theme) {
  // The empty braces set the pointers to null, so a field that is not filled yet can be told from
  // a valid one.
  BuiltRig b{};
  b.rig = scene.CreateObject("Rig");
  AddSprite(*Child(*b.rig, "Derrick", {0, kSurfaceY + 1.35f, -0.2f}), "derrick", {1.3f, 2.7f}, order::kRig);
  AddSprite(*Child(*b.rig, "Truck", {1.25f, kSurfaceY + 0.42f, -0.3f}), "truck", {1.4f, 0.85f}, order::kRig + 1);

  // Lies at the same height as the drill's start, 1.6, so the two trigger boxes overlap while the
  // drill is parked.
  SceneObject* stop = Child(*b.rig, "StopPoint", {0, kStopPointY, 0});
  stop->SetTag("StopPoint");
  AddTrigger3D(*stop, {0.6f, 0.2f, 1});

  b.drill = Child(*b.rig, "Drill", {0, kDrillStartY, 0});
  b.drill->SetTag("Player");
  // The drill carries a flat and a solid trigger because the layers use 2D boxes while rocks, gold
  // and the stop point use 3D ones. Removing either would make it miss one group.
  AddTrigger2D(*b.drill, {0.12f, 0.12f});
  AddTrigger3D(*b.drill, {0.12f, 0.12f, 4});  // deep enough to reach the ground's plane
  b.drillGeo = Child(*b.drill, "DrillGeo", {0, 0, -0.1f});
  // The pivot at the bottom centre puts the lower end of the bit on the drill's origin, where the
  // small trigger boxes are centred, so contact happens at the visible tip.
  AddSprite(*b.drillGeo, "drill_bit", {0.42f, 0.85f}, order::kDrill + 1)->pivot = {0.5f, 0.0f};
  // The drill string from the derrick down to the bit.
  SceneObject* string = Child(*b.rig, "DrillString", {0, kDrillStartY + 0.8f, -0.05f});
  AddRect(*string, {0.1f, 0}, Color::Hex(0x8a96a0), order::kDrill, {0.5f, 1});
  auto* string_follower = string->AddComponent<ShaftFollower>();
  string_follower->drill = b.drill;
  // Repeats the height at which the string object stands, 2.4, so the two must change together.
  // The band itself begins with height 0 and hangs from its top edge.
  string_follower->surfaceY = kDrillStartY + 0.8f;
  b.debris = AddDebris(*b.drill);
  b.smokeRoot = Child(*b.drill, "OverHeatSmokes", {0, 0.6f, -0.2f});
  b.smokes.emplace_back(AddSmoke(*b.smokeRoot, "SmokeLeft", {-0.12f, 0, 0}));
  b.smokes.emplace_back(AddSmoke(*b.smokeRoot, "SmokeRight", {0.12f, 0.1f, 0}));
  AddOilSpray(*b.drill, "oil_fill", {0, 0.2f, -0.2f}, theme.oil, 1.8f);
  // Looked up by name because AddOilSpray returns the particle system and not its object. The name
  // must match the one passed in the line above.
  b.oilFill = b.drill->FindChild("oil_fill");
  AddOilSpray(*b.rig, "oil_blow", {0, kSurfaceY + 0.1f, -0.4f}, theme.oil, 5.5f);
  b.oilBlow = b.rig->FindChild("oil_blow");
  b.oilBase = Child(*b.rig, "oil_base", kOilBaseLocal);
  AddSprite(*b.oilBase, "pump", {1.1f, 0.9f}, order::kRig + 2);
  b.oilDrops = Child(*b.drill, "OilDrops", {0, 0.3f, -0.2f});
  AddSprite(*b.oilDrops, "oil_drop", {0.3f, 0.38f}, order::kEffects, theme.oilShine);

  // The shaft: the oil-filled band (shown on success) first, then the dug band.
  b.masks = Child(*b.rig, "Masks", {0, 0, kGroundZ - 0.5f});
  SceneObject* oil_shaft = Child(*b.masks, "OilShaft", {0, kSurfaceY, 0});
  auto* oil_band = AddRect(*oil_shaft, {0.34f, 0}, theme.oil, order::kShaft + 1, {0.5f, 1});
  // Only the renderer is switched off; the object and its follower stay active. Once enabled, the
  // band covers the dug shaft, because its draw order is one higher.
  oil_band->SetEnabled(false);
  oil_shaft->AddComponent<ShaftFollower>()->drill = b.drill;
  SceneObject* shaft = Child(*b.masks, "Shaft", {0, kSurfaceY, 0});
  AddRect(*shaft, {0.34f, 0}, Color::Hex(0x24170e), order::kShaft, {0.5f, 1})->topColor = Color::Hex(0x3a2a1c);
  shaft->AddComponent<ShaftFollower>()->drill = b.drill;

  // With the drill at 1.6 the camera starts at y 0.4 and sees from -4.6 to 5.4. BuildControls and
  // BuildHud hang their objects under it, so it has to be created before those calls.
  b.camera = Child(*b.drill, "Main Camera", {0, kCameraOffsetY, kCameraZ});
  b.camera->SetTag("MainCamera");
  auto* camera = b.camera->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = kCameraSize;
  camera->backgroundColor = theme.skyTop;
  b.cleanupLine = Child(*b.drill, "CleanupLine", {0, kCleanupOffsetY, 0});
  BuildControls(b);
  BuildHud(b);
  return b;
}

}  // namespace

// Builds the whole drilling scene and then wires it. Objects are made first, in an order where a
// step finds what it needs; the game controller comes late because it refers to nearly everything
// else, and the detectors and listeners come last because they refer to the controller.
void BuildGamePlayScene(Scene& scene) {
  const auto themes = GroundThemes();
  // These two events link components that do not know each other. Sender and listener must be
  // given this same object; a second Event with the same name would be a different one.
  auto layer_entered = std::make_shared<Event>("LayerEntered");
  auto ready_to_start = std::make_shared<Event>("ReadyToStart");
  auto settings = std::make_shared<GameSettings>();
  settings->SideStepValue = kSideStepValue;
  settings->AnimationDuration = kSideStepSeconds;
  settings->Direction = kSideStepDirection;
  settings->DrillerSpeedMultiplier = kLayerSpeedMultiplier;

  // The level in effect picks the theme; the scenery follows the first theme's sky
  // until the scene effects tint it per theme.
  SceneObject* level_root = scene.CreateObject("LevelManager");
  auto* levels = level_root->AddComponent<LevelManager>();
  // Records are numbered from 1, up to and including 30.
  for (int i = 1; i <= kLevelRecords; ++i) levels->levelItems.push_back(LevelItem{i});

  SceneObject* env_root = scene.CreateObject("EnvironmentManager");
  auto* environments = env_root->AddComponent<EnvironmentManager>();
  // One environment per theme, in table order, so an index into Environments is also an index into
  // GroundThemes.
  for (const GroundTheme& theme : themes) environments->Environments.emplace_back(BuildEnvironment(*env_root, theme));

  // Needs at least one theme, since front() on an empty span is undefined. The choice also colours
  // the rig's oil spray and oil shaft, not just the sky.
  const GroundTheme& sky_theme = themes.front();
  BuildScenery(scene, sky_theme);
  BuildObstacles(scene);

  SceneObject* holes_root = scene.CreateObject("Holes");
  std::vector<Ref<Renderer>> holes;
  // The three holes start on the same spot, just above the surface at x 0. The stretch flattens
  // them to ellipses, 0.6 wide and about 0.17 high, which gives an opening seen at an angle.
  for (int i = 0; i < kHoles; ++i) {
    SceneObject* hole = Child(*holes_root, "Hole" + std::to_string(i), {0, kSurfaceY + 0.02f, kGroundZ - 0.6f});
    holes.emplace_back(AddCircle(*hole, 0.3f, Color::Hex(0x1a120c), order::kHole, {1, 0.28f}));
  }

  // The order of these calls is fixed: the later two read and extend what BuildRig returns, and
  // the labels must be in place before the managers below receive them.
  BuiltRig rig = BuildRig(scene, sky_theme);
  BuildHudLabels(scene, rig);
  BuildRunHud(scene, rig);

  SceneObject* managers = scene.CreateObject("Managers");
  auto* vfx = Child(*managers, "SceneVfxManager", {0, 0, 0})->AddComponent<SceneVfxManager>();
  vfx->drillGeo = rig.drillGeo;
  vfx->ReadyToStart = ready_to_start;
  Child(*managers, "FuelManager", {0, 0, 0})->AddComponent<FuelManager>();
  Child(*managers, "VibrationsManager", {0, 0, 0})->AddComponent<VibrationsManager>();
  Child(*managers, "MoneyManager", {0, 0, 0})->AddComponent<MoneyManager>()->txtMoney = rig.moneyLabel;
  auto* progress = Child(*managers, "ProgressManager", {0, 0, 0})->AddComponent<ProgressManager>();
  progress->Fill = rig.fill;
  progress->MinPoint = rig.minPoint;
  progress->MaxPoint = rig.maxPoint;

  // Coins burst out beside the drill head and fly to the money label.
  SceneObject* coins = scene.CreateObject("CollactableSpawnManager");
  auto* spawner = coins->AddComponent<CollactableSpawnManager>();
  SceneObject* coin = Child(*coins, "CoinTemplate", {0, 0, -0.5f});
  AddSprite(*coin, "coin", {0.3f, 0.3f}, order::kHud + 4);
  // The template stays inactive so that the pattern itself is never seen as a coin in the scene.
  coin->SetActive(false);
  spawner->collectablePrefab = coin;
  // Areas only: the coin spawner reads their boxes; they take part in no contacts.
  for (const auto& [name, at] : {std::pair{"LayerCoinArea", Vec3{-0.75f, 0.45f, 0}}, std::pair{"RockCoinArea", Vec3{0.75f, 0.45f, 0}}}) {
    // The areas are children of the drill and so move with it, one on either side at x -0.75 and
    // 0.75. Disabling the collider keeps its size readable while taking it out of the physics.
    auto* area = Child(*rig.drill, name, at)->AddComponent<BoxCollider2D>();
    area->size = {0.9f, 0.6f};
    area->SetEnabled(false);
    spawner->GoldSpawnPoints.emplace_back(area);
  }

  SceneObject* hud_root = scene.CreateObject("UIController");
  auto* ui = hud_root->AddComponent<UIController>();
  ui->txtDepth = rig.depthLabel;
  ui->CurrentCollected = rig.collectedLabel;
  ui->CollectedPanel = rig.collectedPanel;
  ui->pnlFuel = rig.fuelPanel;
  ui->pnlBrokenDrillContinue = rig.brokenPanel;
  ui->txtOilReach = rig.oilBanner;

  SceneObject* swipe = scene.CreateObject("SwipeInput");
  auto* fingers = swipe->AddComponent<FingerUpdateEvents>();
  fingers->ignoreDown = true;

  SceneObject* gc_root = scene.CreateObject("GameController");
  auto* gc = gc_root->AddComponent<GameController>();
  // The slider component sits on the control panel and refers to the game controller, which refers
  // back to it. Both must therefore exist before either link is set.
  auto* slider = rig.controlPanel->AddComponent<DrillSliderController>();
  slider->drillAreaController = rig.area;
  slider->slider = rig.knob;
  slider->ControllerStick = rig.stick;
  slider->gameController = gc;

  gc->drill = rig.drill;
  gc->GameSettings = settings;
  gc->DrillSliderController = slider;
  gc->swipeComponent = fingers;
  gc->uiConroller = ui;
  gc->controller = rig.controller;
  gc->ControlPanel = rig.controlPanel;
  gc->particleSystem = rig.debris;
  gc->OverHeatSmokesMain = rig.smokeRoot;
  gc->OverHeatSmokes = rig.smokes;
  gc->oil_fill = rig.oilFill;
  gc->oil_blow = rig.oilBlow;
  gc->oil_base = rig.oilBase;
  gc->OilDrops = rig.oilDrops;
  gc->holes = holes;
  gc->Masks = rig.masks;
  // Receives the cleanup line, 1.4 above the drill, and not the camera; the camera goes into
  // mCamera below. Swapping the two would move the height at which passed obstacles are cleared.
  gc->CameraTransform = rig.cleanupLine;
  gc->mCamera = rig.camera;
  // The rig alone is enough, because the drill, camera, controls, HUD and shaft are its
  // descendants. Adding one of them here as well would move it twice.
  gc->SideStepObjects.emplace_back(rig.rig);
  // Hidden after the wiring, so the controller already holds its references and can show them when
  // needed. Switching off the smoke root silences both smoke systems below it.
  rig.oilDrops->SetActive(false);
  rig.smokeRoot->SetActive(false);

  // The drill's detectors raise "LayerEntered"; the controller answers it.
  auto* collider_detector = rig.drill->AddComponent<ColliderDetector>();
  // Both detectors on the drill get the same event, so the listener below hears a layer change
  // whichever of them reports it.
  collider_detector->LayerEntered = layer_entered;
  auto* drill_detector = rig.drill->AddComponent<DrillDetector>();
  drill_detector->LayerEntered = layer_entered;
  drill_detector->gameController = gc;
  // The callbacks hold this reference by value and test it before the call, so an event raised
  // after the controller is gone does nothing.
  Ref<GameController> controller_ref(gc);
  auto* on_layer = gc_root->AddComponent<EventListener>();
  on_layer->gEvent = layer_entered;
  on_layer->response.Add([controller_ref](SceneObject* go) {
    if (controller_ref) controller_ref->LayerEnter(go);
  });
  // Second listener on the same object, for the event that SceneVfxManager was given above. It
  // passes the object on to the controller's ReadyToStart.
  auto* on_ready = gc_root->AddComponent<EventListener>();
  on_ready->gEvent = ready_to_start;
  on_ready->response.Add([controller_ref](SceneObject* go) {
    if (controller_ref) controller_ref->ReadyToStart(go);
  });
}

}  // namespace ds
