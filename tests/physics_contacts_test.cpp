#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_system.h"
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

struct World {
  ds::Runtime rt;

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
  player->transform().SetPosition({0.9f, 0, 0});
  w.rt.StepFixed(1);
  EXPECT_EQ(item_log->events, Events{"collision Player"});
  EXPECT_EQ(player_log->events, Events{"collision Item"});
}

TEST(Contacts, EnablingInsideAnotherColliderIsANewOverlap) {
  World w;
  w.Make<ds::BoxCollider>("StopPoint", {0, 0, 0}, true);
  auto [drill, drill_log] = w.Make<ds::BoxCollider>("Drill", {0, 0, 0}, false);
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
  EXPECT_EQ(drill_log->events, (Events{"enter StopPoint", "enter StopPoint"}));
}

// Breaks the obstacle it touches, as the drill does.
class Breaker : public ds::Component {
 public:
  int hits = 0;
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
  for (int i = 0; i < 3; ++i) rock_logs.push_back(w.Make<ds::BoxCollider>("Rock", {0.1f * i, 0, 0}, false).second);
  w.rt.StepFixed(1);
  drill->transform().SetPosition({0, 0, 0});
  w.rt.StepFixed(1);
  // The first rock is broken by the first handler; the others still get their contact.
  EXPECT_EQ(breaker->hits, 3);
  w.rt.StepFixed(2);
  EXPECT_EQ(breaker->hits, 3);
  EXPECT_EQ(w.rt.System<ds::PhysicsSystem>().overlappingPairs3D(), 0u);
}

TEST(Contacts, CopiesOfATemplateRegisterThemselves) {
  World w;
  auto [tmpl, tmpl_log] = w.Make<ds::BoxCollider>("Gold", {50, 0, 0}, true);
  auto [drill, drill_log] = w.Make<ds::BoxCollider>("Drill", {0, 10, 0}, true);
  ds::SceneObject* copy = w.rt.Instantiate(tmpl->gameObject(), ds::Vec3{0, 0, 0}, ds::Quat{});
  w.rt.StepFixed(1);
  drill->transform().SetPosition({0, 0, 0});
  w.rt.StepFixed(1);
  EXPECT_EQ(drill_log->events, Events{"enter Gold"});
  EXPECT_EQ(copy->GetComponent<ContactLog>()->events, Events{"enter Drill"});
  EXPECT_TRUE(tmpl_log->events.empty());
}

}  // namespace
