// The ground's components on their own: event channels, obstacle generation and its
// clean-up, the depth bar, the detectors and the first-start date.
#include <gtest/gtest.h>

#include "core/drill_detector.h"
#include "core/event_listener.h"
#include "core/layer_info.h"
#include "core/level_manager.h"
#include "core/obstacle_generator.h"
#include "core/progress_manager.h"
#include "economy/prefs_key_holder.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene_object.h"
#include "tests/core/drilling_world.h"

namespace {

using drilling_test::DrillingWorld;

// Builds small scenes by hand, calls one component at a time and reads back the positions, lists
// and handles it leaves. The fixture's helpers create layers, templates and a generator; a test
// then fills in their public fields, steps the runtime and makes the call. Messages logged at
// warning level or above gather in a list that tests can inspect. Order matters: a listener needs
// its channel before it is enabled, and handles to destroyed objects are checked only after a
// further step. The last test opens the full drilling scene instead, because it needs a real drill
// and session controller.
class GroundPieces : public DrillingWorld {
 protected:
  ds::SceneObject* Create(const char* name) { return rt.ActiveScene()->CreateObject(name); }

  // An ordinary layer of half height `half` centred at y.
  LayerInfo* Layer(float y, float half, int count, std::vector<ProbabilityInfo> chances) {
    ds::SceneObject* o = Create("Layer");
    o->transform().SetPosition({0, y, 1});
    // The collider takes the full height, so a half of 3 becomes a size of 6, while the expected
    // positions are worked out from the half.
    o->AddComponent<ds::BoxCollider2D>()->size = {6, 2 * half};
    o->AddComponent<LayerItemManager>();
    auto* info = o->AddComponent<LayerInfo>();
    info->ObstacleCount = count;
    info->ProbabilityInfos = std::move(chances);
    return info;
  }

  LayerItemManager* Template(const char* name) {
    ds::SceneObject* o = Create(name);
    o->AddComponent<ds::BoxCollider>()->isTrigger = true;
    auto* record = o->AddComponent<LayerItemManager>();
    record->itemType = ItemType::Rock;
    // The template itself stays inactive, yet the obstacles made from it are expected to be
    // active, so the generator has to switch its copies on.
    o->SetActive(false);
    return record;
  }

  ObstacleGenerator* Generator() { return Create("Generator")->AddComponent<ObstacleGenerator>(); }

  std::vector<std::string> warnings;
  // Declared after the list it writes to, because members are initialised in order. The callback
  // holds a pointer to this fixture, so TearDown has to remove it before the fixture goes away.
  int sink = ds::log::AddSink([this](ds::log::Level level, std::string_view m) {
    if (level >= ds::log::Level::Warn) warnings.emplace_back(m);
  });
  void TearDown() override { ds::log::RemoveSink(sink); }
};

TEST_F(GroundPieces, EventCallsEnabledListenersAndSurvivesUnregisteringDuringTheCall) {
  auto channel = std::make_shared<Event>("Test");
  std::vector<std::string> heard;
  // Listeners register when enabled, so the channel is set before the object wakes.
  std::vector<ds::SceneObject*> objects;
  auto listen = [&](const char* name) {
    ds::SceneObject* o = Create(name);
    o->SetActive(false);
    auto* l = o->AddComponent<EventListener>();
    l->gEvent = channel;
    objects.push_back(o);
    return l;
  };
  EventListener* a = listen("a");
  EventListener* b = listen("b");
  EventListener* c = listen("c");
  a->response.Add([&](ds::SceneObject*) {
    heard.push_back("a");
    a->SetEnabled(false);  // unregisters itself mid-call
  });
  b->response.Add([&](ds::SceneObject* go) { heard.push_back(go ? go->name() : "none"); });
  c->response.Add([&](ds::SceneObject*) { heard.push_back("c"); });
  for (ds::SceneObject* o : objects) o->SetActive(true);
  ASSERT_EQ(channel->elisteners.size(), 3u);
  ds::SceneObject* sender = Create("sender");
  // The list starts as a, b, c. When a removes itself at index 0, b moves into that place and the
  // walk goes on to index 1, which is now c. The second call starts from b, c and reaches both.
  channel->Occurred(sender);
  // a left the list during its call, so the walk by index skips one entry this time.
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "c"}));
  heard.clear();
  channel->Occurred(sender);
  EXPECT_EQ(heard, (std::vector<std::string>{"sender", "c"}));
  // Deactivating the object must unregister the listener just as disabling the component did for
  // a.
  c->gameObject().SetActive(false);
  heard.clear();
  channel->Occurred(sender);
  EXPECT_EQ(heard, (std::vector<std::string>{"sender"}));
}

TEST_F(GroundPieces, ObstaclesStandInTheLayerColumnWithTheirKindsHardness) {
  ObstacleGenerator* gen = Generator();
  ObstacleInfo stone;
  stone.Type = ObstacleType::Stone;
  stone.HardnessRemoteParameter = "test_stone_hardness";
  stone.HardnessRemoteDefault = 33;
  stone.Obstacles.emplace_back(Template("Stone"));
  gen->ObstacleInfos.push_back(stone);
  LayerInfo* layer = Layer(-10, 3, 3, {{ObstacleType::Stone, 100}});
  rt.StepFixed(1);
  // With centre −10, half height 3 and three obstacles, the spacing is 1.5 and the top is −9. The
  // first may therefore stand between −9.45 and −8.85, and the third between −12.45 and −11.85.
  // The single kind at 100 percent leaves only the jitter random.
  gen->GenerateObstacles({layer}, -1.5f);
  ASSERT_EQ(gen->CurrentObstacles.size(), 3u);
  for (size_t j = 0; j < 3; ++j) {
    const ds::Vec3 p = gen->CurrentObstacles[j]->transform().position();
    EXPECT_FLOAT_EQ(p.x, -1.5f);
    EXPECT_FLOAT_EQ(p.z, 1);
    // top − 1.5 × (j + u), u in [−0.1, 0.3], top = −10 + 1
    EXPECT_LE(p.y, -9 - 1.5f * (j - 0.1f) + 1e-4f);
    EXPECT_GE(p.y, -9 - 1.5f * (j + 0.3f) - 1e-4f);
    EXPECT_FLOAT_EQ(gen->CurrentObstacles[j]->Hardness, 33);
    EXPECT_TRUE(gen->CurrentObstacles[j]->gameObject().activeSelf());
  }
  // The first pass had no remote value and used the default of 33. Setting one between passes
  // shows that hardness is looked up on every generation, not kept from the first.
  tuning.SetValue("test_stone_hardness", "12");
  gen->GenerateObstacles({layer}, 0);
  EXPECT_FLOAT_EQ(gen->CurrentObstacles.back()->Hardness, 12);
}

TEST_F(GroundPieces, NoKindsOrAKindWithoutTemplatesIsSkippedWithADiagnostic) {
  ObstacleGenerator* gen = Generator();
  LayerInfo* layer = Layer(-5, 1, 2, {{ObstacleType::Metal, 100}});
  rt.StepFixed(1);
  gen->GenerateObstacles({layer}, 0);
  EXPECT_TRUE(gen->CurrentObstacles.empty());
  EXPECT_FALSE(warnings.empty());

  // Emptied so that the front entry checked below comes from the second case, where the kind is
  // known but has no templates, and not from the first, where no kinds were set up.
  warnings.clear();
  ObstacleInfo metal;
  metal.Type = ObstacleType::Metal;  // no templates
  gen->ObstacleInfos.push_back(metal);
  gen->GenerateObstacles({layer}, 0);
  EXPECT_TRUE(gen->CurrentObstacles.empty());
  ASSERT_FALSE(warnings.empty());
  EXPECT_NE(warnings.front().find("Metal"), std::string::npos);
  gen->GenerateObstacles({}, 0);  // no layers: nothing
  EXPECT_TRUE(gen->CurrentObstacles.empty());
}

TEST_F(GroundPieces, CleanUpOfTheDrillColumnAndOfColumnsLeftBehind) {
  ObstacleGenerator* gen = Generator();
  auto place = [&](float x, float y) {
    ds::SceneObject* o = Create("Rock");
    o->transform().SetPosition({x, y, 1});
    gen->CurrentObstacles.emplace_back(o->AddComponent<LayerItemManager>());
    return o;
  };
  ds::Ref<ds::SceneObject> near = place(0.19f, 5);
  ds::Ref<ds::SceneObject> edge = place(0.2f, 5);
  ds::Ref<ds::SceneObject> below = place(0, 3);
  ds::Ref<ds::SceneObject> behind = place(25, -2);
  ds::Ref<ds::SceneObject> ahead = place(-25, -2);
  ds::SceneObject* gone = place(-1, -1);
  rt.Destroy(gone);
  rt.StepFixed(1);
  // Drill at x 0, camera at y 4. Only near is both less than 0.2 from the drill's column and above
  // the camera; edge fails on the strict distance and below on the height. Six entries less near
  // and the dead one leave four.
  gen->CheckDeleteObstacle(0, 4);
  EXPECT_EQ(gen->CurrentObstacles.size(), 4u);  // near cleared, the destroyed one dropped
  rt.StepFixed(1);
  EXPECT_FALSE(near);  // held as handles: a destroyed object tests as absent
  EXPECT_TRUE(edge);
  EXPECT_TRUE(below);
  // Anything more than 12 to the right of x 0 goes, so behind at 25 is removed. The one at −25 is
  // just as far off but lies on the side the runs move towards.
  gen->DeleteObstacles(0, 12);
  EXPECT_EQ(gen->CurrentObstacles.size(), 3u);
  rt.StepFixed(1);
  EXPECT_FALSE(behind);
  EXPECT_TRUE(ahead);
}

TEST_F(GroundPieces, DepthBarRunsFromMinToMaxPoint) {
  auto* progress = Create("Progress")->AddComponent<ProgressManager>();
  progress->Fill = Create("Fill");
  progress->MinPoint = Create("Min");
  progress->MaxPoint = Create("Max");
  progress->MinPoint->transform().SetPosition({-2, 7, 0});
  progress->MaxPoint->transform().SetPosition({2, 7, 0});
  // The fill's z differs from that of both end points, so the check for 3 proves that only x is
  // driven by progress.
  progress->Fill->transform().SetPosition({0, 7, 3});
  progress->SetProgress(0, -10, -10);  // at the oil: on MaxPoint
  EXPECT_FLOAT_EQ(progress->Fill->transform().position().x, 2);
  EXPECT_FLOAT_EQ(progress->Fill->transform().position().z, 3);
  // Progress is clamped: unclamped, 1.5 above the start would put the fill at −2.6, left of
  // MinPoint.
  progress->SetProgress(0, -10, 1.5f);  // above the start: on MinPoint
  EXPECT_FLOAT_EQ(progress->Fill->transform().position().x, -2);
  // A quarter of the way from 0 down to −10, so x is −2 + 0.25 × 4 = −1.
  progress->SetProgress(0, -10, -2.5f);
  EXPECT_FLOAT_EQ(progress->Fill->transform().position().x, -1);
}

TEST_F(GroundPieces, FirstStartWritesThePumpDateOnce) {
  Create("Levels")->AddComponent<LevelManager>()->levelItems = {LevelItem{1}, LevelItem{2}};
  rt.StepFixed(1);
  const std::string key = PrefsKeyHolder::WithNumber(PrefsKeyHolder::MapOfflineEarningsDate, 1);
  ASSERT_TRUE(store.HasKey(key));
  // A marker date replaces the one just written; if the second manager wrote its own on starting,
  // the marker would be lost.
  store.SetString(key, "01/01/2020 10:00:00");
  Create("Levels2")->AddComponent<LevelManager>();  // a later manager removes itself
  rt.StepFixed(1);
  EXPECT_EQ(store.GetString(key), "01/01/2020 10:00:00");
  EXPECT_EQ(LevelManager::Instance->currentLevelOilPrice, 400);
  store.SetInt(PrefsKeyHolder::LastPlayedLevelNoPrefName, 7);
  LevelManager::Instance->SelectRecord(7);
  EXPECT_EQ(LevelManager::Instance->currentLevel.LevelNo, 2);  // beyond the records: the last
  // The record stops at the last one but the price does not: it rises by 200 a level from 400, so
  // level 7 costs 400 + 6 × 200 = 1600.
  EXPECT_EQ(LevelManager::Instance->currentLevelOilPrice, 1600);
}

TEST_F(DrillingWorld, StopPointCountsWhileFinishedRocksDoNot) {
  GameController& gc = Open();
  ds::SceneObject* drill = gc.drill.Get();
  auto* detector = drill->GetComponent<DrillDetector>();
  ASSERT_NE(detector, nullptr);
  int entered = 0;
  ds::SceneObject* spy = rt.ActiveScene()->CreateObject("Spy");
  spy->SetActive(false);
  auto* listener = spy->AddComponent<EventListener>();
  // The spy listens on the detector's own channel, so the counter shows whether a contact was
  // announced. It is assigned while the object is inactive, before the listener registers.
  listener->gEvent = detector->LayerEntered;
  listener->response.Add([&](ds::SceneObject*) { ++entered; });
  spy->SetActive(true);
  ds::SceneObject* rock = rt.ActiveScene()->CreateObject("Rock");
  rock->SetTag("Rock");
  auto* rock_box = rock->AddComponent<ds::BoxCollider>();
  ds::SceneObject* stop = rt.ActiveScene()->CreateObject("Stop");
  stop->SetTag("StopPoint");
  auto* stop_box = stop->AddComponent<ds::BoxCollider>();
  gc.isFinished = true;
  // Cleared first, so that a true value afterwards can only come from the stop point contact. The
  // handler is called directly, with no need for the colliders to meet.
  gc.isStopPoint = false;
  detector->OnTriggerEnter(*rock_box);
  detector->OnTriggerEnter(*stop_box);
  EXPECT_EQ(entered, 0);
  EXPECT_TRUE(gc.isStopPoint);
  gc.isFinished = false;
  const int before = entered;
  detector->OnTriggerEnter(*rock_box);
  EXPECT_EQ(entered, before + 1);
}

}  // namespace
