// One physics step in a scene like the drilling shaft: hundreds of still colliders (layers,
// rocks, gold) and a few moving ones (the drill, its detectors, coins), with contacts
// beginning and ending as the movers pass through.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/alloc_counter.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/camera.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_system.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace {

class ContactCounter : public ds::Component {
 public:
  int contacts = 0;
  void OnTriggerEnter(ds::Collider&) override { ++contacts; }
  void OnTriggerExit(ds::Collider&) override { ++contacts; }
  void OnTriggerEnter2D(ds::Collider2D&) override { ++contacts; }
  void OnTriggerExit2D(ds::Collider2D&) override { ++contacts; }
};

template <class C>
void PhysicsStep(benchmark::State& state) {
  constexpr int kColliders = 500, kMoving = 5;
  ds::Runtime rt;
  std::vector<ds::SceneObject*> movers;
  for (int i = 0; i < kColliders; ++i) {
    ds::SceneObject* o = rt.ActiveScene()->CreateObject("c");
    // A shaft 10 wide, a collider every 1.2 units down; some overlap their neighbours.
    o->transform().SetPosition({static_cast<float>(i % 10) * 1.1f, -static_cast<float>(i / 10) * 1.2f, 0});
    auto* c = o->AddComponent<C>();
    c->isTrigger = true;
    o->AddComponent<ContactCounter>();
    if (i < kMoving) movers.push_back(o);
  }
  ds::PhysicsSystem& physics = rt.System<ds::PhysicsSystem>();
  float t = 0;
  auto move = [&] {
    t += 0.02f;
    for (size_t m = 0; m < movers.size(); ++m)
      movers[m]->transform().SetPosition({static_cast<float>(m) * 2.0f, -30 + 28 * std::sin(t + m), 0});
  };
  // Warm up: every working buffer reaches its steady size.
  for (int i = 0; i < 2000; ++i) {
    move();
    physics.Step();
  }
  uint64_t allocations = 0;
  for (auto _ : state) {
    move();
    ds::bench::AllocationScope scope;
    physics.Step();
    allocations += scope.Count();
  }
  state.counters["allocs_per_step"] = ds::bench::AllocationsPerIteration(allocations);
  state.counters["pairs"] = static_cast<double>(physics.overlappingPairs3D() + physics.overlappingPairs2D());
}

void BM_PhysicsStep3D(benchmark::State& state) { PhysicsStep<ds::BoxCollider>(state); }
void BM_PhysicsStep2D(benchmark::State& state) { PhysicsStep<ds::BoxCollider2D>(state); }
BENCHMARK(BM_PhysicsStep3D);
BENCHMARK(BM_PhysicsStep2D);

}  // namespace

namespace {

// The idle areas' "ground point under the finger": one camera ray per frame against a map
// of a few hundred colliders.
void BM_ScreenRaycast(benchmark::State& state) {
  ds::Runtime rt;
  ds::SceneObject* cam = rt.ActiveScene()->CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 60, -40});
  cam->transform().SetEulerAngles({55, 0, 0});
  cam->AddComponent<ds::Camera>();
  ds::SceneObject* ground = rt.ActiveScene()->CreateObject("Ground");
  ground->AddComponent<ds::BoxCollider>()->size = {400, 1, 400};
  for (int i = 0; i < 500; ++i) {
    ds::SceneObject* o = rt.ActiveScene()->CreateObject("OilPump");
    o->transform().SetPosition({static_cast<float>(i % 25) * 8 - 100, 1, static_cast<float>(i / 25) * 8});
    o->AddComponent<ds::BoxCollider>()->size = {2, 2, 2};
  }
  uint64_t allocations = 0;
  float x = 0;
  for (auto _ : state) {
    x = x > 540 ? 0 : x + 7;
    ds::bench::AllocationScope scope;
    auto hit = ds::Physics::RaycastFromScreen({x, 400});
    benchmark::DoNotOptimize(hit);
    allocations += scope.Count();
  }
  state.counters["allocs_per_ray"] = ds::bench::AllocationsPerIteration(allocations);
}
BENCHMARK(BM_ScreenRaycast);

}  // namespace
