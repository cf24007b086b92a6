/*
 * Steps the physics by hand and compares the contact notifications that components receive with
 * the expected lists. Objects are placed, stepped once or more, moved and stepped again, since
 * contacts are found during a step and not when a transform changes. The tests cover triggers,
 * solid pairs, 2D and 3D, colliders switched on and off, and handlers that destroy objects while
 * contacts are being delivered. The last test moves many boxes at random and holds the results
 * against a plain check of every pair.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_system.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace {

// Records every contact notification its object receives.
class ContactLog : public ds::Component {
 public:
  std::vector<std::string> events;
  void OnTriggerEnter(ds::Collider& other) override { events.push_back("enter " + other.name()); }
  void OnTriggerExit(ds::Collider& other) override { events.push_back("exit " + other.name()); }
  void OnTriggerEnter2D(ds::Collider2D& other) override { events.push_back("enter2d " + other.name()); }
  void OnTriggerExit2D(ds::Collider2D& other) override { events.push_back("exit2d " + other.name()); }
  void OnCollisionEnter(ds::Collision& c) override { events.push_back("collision " + c.gameObject->name()); }
};

// A runtime with a helper for objects that carry a collider and a log. The pointers it hands out
// belong to the scene and dangle once their object is destroyed.
struct World {
  ds::Runtime rt;

  // The position and trigger flag are set before any step runs, so the first step sees the object
  // finished. The log is attached after the collider, ahead of whatever components a test adds
  // later.
  template <class C>
  std::pair<C*, ContactLog*> Make(const char* name, ds::Vec3 at, bool trigger) {
    ds::SceneObject* o = rt.ActiveScene()->CreateObject(name);
    o->transform().SetPosition(at);
    auto* c = o->AddComponent<C>();
    c->isTrigger = trigger;
    return {c, o->AddComponent<ContactLog>()};
  }
};

using Events = std::vector<std::string>;

TEST(Contacts, TriggerEnterOncePerNewOverlapOnBothSides3D) {
  World w;
  auto [drill, drill_log] = w.Make<ds::BoxCollider>("Drill", {0, 5, 0}, true);
  auto [rock, rock_log] = w.Make<ds::BoxCollider>("Rock", {0, 0, 0}, false);
  w.rt.StepFixed(3);
  EXPECT_TRUE(drill_log->events.empty());

  drill->transform().SetPosition({0, 0.5f, 0});
  w.rt.StepFixed(1);
  EXPECT_EQ(drill_log->events, Events{"enter Rock"});
  EXPECT_EQ(rock_log->events, Events{"enter Drill"});

  // Staying inside, even while moving, is no new contact.
  for (int i = 0; i < 5; ++i) {
    drill->transform().Translate({0, -0.05f, 0});
    w.rt.StepFixed(1);
  }
  EXPECT_EQ(drill_log->events.size(), 1u);

  drill->transform().SetPosition({0, 5, 0});
  // This step is needed for the exit to be noticed. Moving away and back between two steps would
  // look like an unbroken overlap.
  w.rt.StepFixed(1);
  drill->transform().SetPosition({0, 0, 0});
  w.rt.StepFixed(1);
  EXPECT_EQ(drill_log->events, (Events{"enter Rock", "exit Rock", "enter Rock"}));
  EXPECT_EQ(rock_log->events, (Events{"enter Drill", "exit Drill", "enter Drill"}));
}

TEST(Contacts, TriggerEnterOncePerNewOverlapOnBothSides2D) {
  World w;
  auto [drill, drill_log] = w.Make<ds::BoxCollider2D>("Drill", {0, 3, 0}, true);
  auto [layer, layer_log] = w.Make<ds::PolygonCollider2D>("Layer", {0, 0, 7}, false);  // z is ignored in 2D
  // A 3D collider in the same place belongs to another world.
  auto [solid3d, solid3d_log] = w.Make<ds::BoxCollider>("Solid3D", {0, 0, 0}, true);
  w.rt.StepFixed(1);
  drill->transform().SetPosition({0.2f, 0.6f, 0});
  // Two steps in contact still give one enter on each side.
  w.rt.StepFixed(2);
  EXPECT_EQ(drill_log->events, Events{"enter2d Layer"});
  EXPECT_EQ(layer_log->events, Events{"enter2d Drill"});
  EXPECT_TRUE(solid3d_log->events.empty());
}

TEST(Contacts, SolidPairsCollideAndTouchingFacesDoNot) {
  World w;
  auto [item, item_log] = w.Make<ds::BoxCollider>("Item", {0, 0, 0}, false);
  auto [player, player_log] = w.Make<ds::BoxCollider>("Player", {1, 0, 0}, false);  // faces touch
  w.rt.StepFixed(2);
  EXPECT_TRUE(item_log->events.empty());
  // The boxes now overlap by 0.1. With neither marked as a trigger, both sides get
  // OnCollisionEnter instead of a trigger event.
  player->transform().SetPosition({0.9f, 0, 0});
  w.rt.StepFixed(1);
  EXPECT_EQ(item_log->events, Events{"collision Player"});
  EXPECT_EQ(player_log->events, Events{"collision Item"});
}

TEST(Contacts, PartsOfOneBodyNeverMeet) {
  World w;
  auto [drill, drill_log] = w.Make<ds::BoxCollider>("Drill", {0, 10, 0}, false);
  // The body now has three volumes in one place: a solid and a trigger on the root, and a trigger
  // on the child. They overlap each other from the first step and must still stay silent.
  ds::SceneObject* detector = drill->gameObject().CreateChild("DrillDetector");
  detector->AddComponent<ds::BoxCollider>()->isTrigger = true;
  auto* detector_log = detector->AddComponent<ContactLog>();
  drill->gameObject().AddComponent<ds::BoxCollider>()->isTrigger = true;  // a second volume
  w.Make<ds::BoxCollider>("Rock", {0, 0, 0}, false);
  w.rt.StepFixed(1);
  EXPECT_TRUE(drill_log->events.empty());
  EXPECT_TRUE(detector_log->events.empty());
  drill->transform().SetPosition({0, 0.2f, 0});
  w.rt.StepFixed(1);
  EXPECT_EQ(detector_log->events, Events{"enter Rock"});
  // The two root volumes report separately, the solid one as a collision and the trigger as an
  // enter. The child's contact goes to the child's log and does not appear here.
  EXPECT_EQ(drill_log->events, (Events{"collision Rock", "enter Rock"}));
}

TEST(Contacts, ABrokenPositionMeetsNothingUntilItIsRepaired) {
  World w;
  auto [drill, drill_log] = w.Make<ds::BoxCollider>("Drill", {0, 10, 0}, true);
  // The rocks stand 3 apart, so after the repair the drill can touch only the one at x = 0.
  for (int i = 0; i < 20; ++i) w.Make<ds::BoxCollider>("Rock", {i * 3.0f, 0, 0}, false);
  w.rt.StepFixed(1);
  // NaN compares false with everything, which can upset the sorting of colliders as well as the
  // overlap test. The many rocks give such a sort something to get wrong.
  drill->transform().SetPosition({std::nanf(""), 0, 0});
  w.rt.StepFixed(3);
  EXPECT_TRUE(drill_log->events.empty());
  drill->transform().SetPosition({0, 0, 0});
  w.rt.StepFixed(1);
  EXPECT_EQ(drill_log->events, Events{"enter Rock"});
}

TEST(Contacts, EnablingInsideAnotherColliderIsANewOverlap) {
  World w;
  w.Make<ds::BoxCollider>("StopPoint", {0, 0, 0}, true);
  auto [drill, drill_log] = w.Make<ds::BoxCollider>("Drill", {0, 0, 0}, false);
  // Disabled before the first step, so the two boxes share a place without ever having been in
  // contact.
  drill->SetEnabled(false);
  w.rt.StepFixed(2);
  EXPECT_TRUE(drill_log->events.empty());
  drill->SetEnabled(true);
  w.rt.StepFixed(1);
  EXPECT_EQ(drill_log->events, Events{"enter StopPoint"});
  // Switched off and on again in place: the overlap begins anew.
  drill->SetEnabled(false);
  w.rt.StepFixed(1);
  drill->SetEnabled(true);
  w.rt.StepFixed(1);
  // Two enters and no exit: switching the collider off ends the overlap without telling its own
  // object.
  EXPECT_EQ(drill_log->events, (Events{"enter StopPoint", "enter StopPoint"}));
}

// Breaks the obstacle it touches, as the drill does.
class Breaker : public ds::Component {
 public:
  int hits = 0;
  // Deactivates first and then asks for destruction, so the other collider is altered while the
  // step is still handing out contacts.
  void OnTriggerEnter(ds::Collider& other) override {
    ++hits;
    other.gameObject().SetActive(false);
    ds::Runtime::Current().Destroy(&other.gameObject());
  }
};

TEST(Contacts, HandlersMayDisableAndDestroyWhatTheyTouch) {
  World w;
  auto drill = w.Make<ds::BoxCollider>("Drill", {0, 10, 0}, true).first;
  auto* breaker = drill->gameObject().AddComponent<Breaker>();
  std::vector<ContactLog*> rock_logs;
  // The rocks sit at x = 0, 0.1 and 0.2, so the drill meets all three in the same step.
  for (int i = 0; i < 3; ++i) rock_logs.push_back(w.Make<ds::BoxCollider>("Rock", {0.1f * i, 0, 0}, false).second);
  w.rt.StepFixed(1);
  drill->transform().SetPosition({0, 0, 0});
  w.rt.StepFixed(1);
  // The first rock is broken by the first handler; the others still get their contact.
  EXPECT_EQ(breaker->hits, 3);
  w.rt.StepFixed(2);
  EXPECT_EQ(breaker->hits, 3);
  // Pairs of destroyed rocks must leave the overlap set too, including those the rocks formed
  // among themselves.
  EXPECT_EQ(w.rt.System<ds::PhysicsSystem>().overlappingPairs3D(), 0u);
}

// Removes both parties at once, the harshest thing a handler can do.
class Annihilator : public ds::Component {
 public:
  void OnTriggerEnter(ds::Collider& other) override {
    ds::Runtime& rt = ds::Runtime::Current();
    rt.DestroyImmediate(&other.gameObject());
    // This destroys the component whose method is running, so it has to stay the last statement;
    // no member may be touched after it.
    rt.DestroyImmediate(&gameObject());
  }
};

TEST(Contacts, HandlersMayDestroyBothPartiesAtOnce) {
  World w;
  auto [bomb, bomb_log] = w.Make<ds::BoxCollider>("Bomb", {0, 10, 0}, true);
  bomb->gameObject().AddComponent<Annihilator>();
  bomb->gameObject().AddComponent<ContactLog>();  // after the annihilator: never reached
  w.Make<ds::BoxCollider>("Rock", {0, 0, 0}, false);
  auto* other_rock_log = w.Make<ds::BoxCollider>("Rock2", {0.1f, 0, 0}, false).second;
  w.rt.StepFixed(1);
  // The two rocks overlap and have logged each other in the first step. Clearing leaves room for
  // nothing but news of the bomb.
  other_rock_log->events.clear();
  bomb->transform().SetPosition({0, 0, 0});
  w.rt.StepFixed(2);
  // The objects are looked up by name because the bomb pointers no longer refer to anything
  // living.
  EXPECT_EQ(w.rt.Find("Bomb"), nullptr);
  EXPECT_EQ(w.rt.Find("Rock"), nullptr);
  EXPECT_TRUE(other_rock_log->events.empty());  // the bomb was gone before its turn
}

TEST(Contacts, CopiesOfATemplateRegisterThemselves) {
  World w;
  auto [tmpl, tmpl_log] = w.Make<ds::BoxCollider>("Gold", {50, 0, 0}, true);
  auto [drill, drill_log] = w.Make<ds::BoxCollider>("Drill", {0, 10, 0}, true);
  // The copy is placed on the drill's later spot while the template stays at x = 50, so an enter
  // can come only from the copy. It keeps the template's name, which is why the drill logs "Gold".
  ds::SceneObject* copy = w.rt.Instantiate(tmpl->gameObject(), ds::Vec3{0, 0, 0}, ds::Quat{});
  w.rt.StepFixed(1);
  drill->transform().SetPosition({0, 0, 0});
  w.rt.StepFixed(1);
  EXPECT_EQ(drill_log->events, Events{"enter Gold"});
  EXPECT_EQ(copy->GetComponent<ContactLog>()->events, Events{"enter Drill"});
  EXPECT_TRUE(tmpl_log->events.empty());
}

}  // namespace

namespace {

// Counts enters and exits per object, to compare the broad phase with plain pair tests.
class EnterExitCounter : public ds::Component {
 public:
  int enters = 0, exits = 0;
  void OnTriggerEnter(ds::Collider&) override { ++enters; }
  void OnTriggerExit(ds::Collider&) override { ++exits; }
};

// The reference test. Strict comparisons make boxes that merely share a face count as apart, the
// same rule the solid pair test expects of the physics.
bool StrictOverlap(const ds::Bounds& a, const ds::Bounds& b) {
  ds::Vec3 a0 = a.Min(), a1 = a.Max(), b0 = b.Min(), b1 = b.Max();
  return a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y && a0.z < b1.z && b0.z < a1.z;
}

TEST(Contacts, SweepAndPruneAgreesWithTestingEveryPair) {
  ds::Runtime rt;
  // The fixed seed replays the same moves on each run, so a reported box and step can be
  // reproduced.
  ds::Random random(1234);
  constexpr int kCount = 120;
  std::vector<ds::BoxCollider*> boxes;
  std::vector<EnterExitCounter*> counters;
  for (int i = 0; i < kCount; ++i) {
    ds::SceneObject* o = rt.ActiveScene()->CreateObject("box");
    o->transform().SetPosition({random.Range(-20.0f, 20.0f), random.Range(-60.0f, 0.0f), random.Range(-2.0f, 2.0f)});
    auto* b = o->AddComponent<ds::BoxCollider>();
    b->isTrigger = true;
    // A few long layers among small rocks: wide boxes stress the sweep window.
    b->size = i % 15 == 0 ? ds::Vec3{40, 2, 4} : ds::Vec3{random.Range(0.5f, 3.0f), random.Range(0.5f, 3.0f), 1};
    boxes.push_back(b);
    counters.push_back(o->AddComponent<EnterExitCounter>());
  }
  std::vector<int> want_enters(kCount), want_exits(kCount);
  // Remembers the last known state of each pair, using only the entries with a < b. It starts all
  // false, so overlaps present at the first step count as enters.
  std::vector<std::vector<bool>> overlapping(kCount, std::vector<bool>(kCount));
  for (int step = 0; step < 200; ++step) {
    // A handful move a little; now and then one jumps, and for a while everything spreads
    // along x instead of y, so the sweep changes axis.
    for (int m = 0; m < 8; ++m) {
      // The result is used as an index, so the upper bound of Range must be exclusive. A box
      // picked twice in one step counts only at its final place, for the physics and the reference
      // alike.
      ds::Transform& t = boxes[random.Range(0, kCount)]->transform();
      ds::Vec3 p = t.position() + ds::Vec3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), 0};
      if (random.Value() < 0.05f) p = {random.Range(-20.0f, 20.0f), random.Range(-60.0f, 0.0f), 0};
      t.SetPosition(p);
    }
    // Initial positions span 40 along x and 60 along y; the scaling turns such ranges into 240 and
    // 6.
    if (step == 100)
      for (auto* b : boxes) b->transform().SetPosition(b->transform().position().Scaled({6, 0.1f, 1}));
    rt.StepFixed(1);
    for (int a = 0; a < kCount; ++a) {
      for (int b = a + 1; b < kCount; ++b) {
        bool now = StrictOverlap(boxes[a]->bounds(), boxes[b]->bounds());
        if (now == overlapping[a][b]) continue;
        overlapping[a][b] = now;
        // Only a change of state counts, and it counts once for each of the two boxes, as both
        // receive the notification.
        auto& counts = now ? want_enters : want_exits;
        ++counts[a];
        ++counts[b];
      }
    }
    for (int i = 0; i < kCount; ++i) {
      // The counts are running totals, so one missed contact would repeat as an error in later
      // steps. ASSERT stops at the first.
      ASSERT_EQ(counters[i]->enters, want_enters[i]) << "box " << i << " at step " << step;
      ASSERT_EQ(counters[i]->exits, want_exits[i]) << "box " << i << " at step " << step;
    }
  }
}

}  // namespace
