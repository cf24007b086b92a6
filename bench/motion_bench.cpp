// Frame cost of the motion layer: running tweens and particle simulation.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "platform/particles.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"

namespace {

using namespace ds;

// 1,000 tweens of mixed kinds, all looping so none ends during the run.
void BM_TweenSystemAdvance1000(benchmark::State& state) {
  Runtime rt;
  auto& system = tween::TweenSystem::Current();
  Color tint;
  for (int i = 0; i < 1000; ++i) {
    SceneObject* o = rt.ActiveScene()->CreateObject("t");
    Transform& t = o->transform();
    // 1,000 objects over five cases give 200 of each kind.
    switch (i % 5) {
      case 0: tween::Move(t, {1, 2, 3}, 1).SetLoops(-1, tween::LoopType::Yoyo); break;
      case 1: tween::Scale(t, 2, 0.5f).SetLoops(-1); break;
      case 2: tween::LocalRotate(t, {0, 0, 5}, 0.3f).SetLoops(-1, tween::LoopType::Yoyo); break;
      case 3: tween::PunchScale(t, {0.2f, 0.2f, 0.2f}, 1, 1, 0).SetLoops(-1); break;
      case 4: {
        auto seq = tween::NewSequence();
        // Up for 0.25 s, down for 0.25 s, then a 0.1 s pause: a 0.6 s loop that ends at height 0.
        seq.Append(tween::MoveY(t, 1, 0.25f)).Append(tween::MoveY(t, 0, 0.25f)).AppendInterval(0.1f).SetLoops(-1);
        break;
      }
    }
  }
  // One more tween, driven through a getter and setter instead of a transform; it works on the
  // local tint by reference.
  tween::To([&] { return tint; }, [&](Color c) { tint = c; }, Color::Clear(), 1).SetLoops(-1);
  system.Advance(1.0f / 60, 1.0f / 60);  // start them all (reads start values)

  uint64_t allocations = 0;
  for (auto _ : state) {
    // A scope per iteration counts only what Advance allocates, not the loop's own bookkeeping.
    bench::AllocationScope scope;
    system.Advance(1.0f / 60, 1.0f / 60);
    allocations += scope.Count();
  }
  // Items are active tweens times iterations, so the reported rate is tween updates per second.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(system.ActiveCount()));
  state.counters["tweens"] = static_cast<double>(system.ActiveCount());
  state.counters["allocs_per_frame"] = ds::bench::AllocationsPerIteration(allocations);
}
BENCHMARK(BM_TweenSystemAdvance1000);

// A smoke emitter at its cap: every frame particles die and are replaced.
void BM_ParticleSimulateStep(benchmark::State& state) {
  Runtime rt;
  auto* ps = rt.ActiveScene()->CreateObject("smoke")->AddComponent<ParticleSystem>();
  ps->maxParticles = static_cast<int>(state.range(0));
  // With lifetimes of 0.8 to 1.2 s, about 1 s on average, a cap of 35 and 35 births per second
  // keep roughly 35 alive.
  ps->emission.rateOverTime = static_cast<float>(state.range(0));  // one lifetime fills the pool
  ps->startLifetime = ParticleRange{0.8f, 1.2f};
  ps->gravityModifier = -0.1f;
  ps->endAlphaMultiplier = 0;
  // 120 steps of 1/60 s are 2 s, longer than the 1.2 s maximum lifetime, so deaths and births
  // overlap before timing starts.
  for (int i = 0; i < 120; ++i) ps->Simulate(1.0f / 60);

  uint64_t allocations = 0;
  for (auto _ : state) {
    bench::AllocationScope scope;
    ps->Simulate(1.0f / 60);
    allocations += scope.Count();
    benchmark::DoNotOptimize(ps->particleCount());
  }
  state.counters["particles"] = ps->particleCount();
  state.counters["allocs_per_step"] = ds::bench::AllocationsPerIteration(allocations);
}
// Each argument sets both the cap and the birth rate.
BENCHMARK(BM_ParticleSimulateStep)->Arg(35)->Arg(1000);

}  // namespace
