// Steady drilling with the vibration pulses running: time and heap allocations per frame.
// The train runs on every frame of a run, so it must not allocate.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "core/game_controller.h"
#include "platform/haptics.h"
#include "platform/runtime.h"
#include "platform/service.h"
#include "platform/store/memory_store.h"
#include "presentation/vibrations_manager.h"

namespace {

void BM_DrillingPulsesPerFrame(benchmark::State& state) {
  ds::Runtime rt;
  ds::MemoryStore store;
  ds::RecordingHaptics haptics;
  ds::ScopedService<ds::KeyValueStore> provideStore(&store);
  ds::ScopedService<ds::HapticsBackend> provideHaptics(&haptics);
  auto* session = rt.ActiveScene()->CreateObject("GameController")->AddComponent<GameController>();
  session->SetEnabled(false);  // only its flags are read
  session->isFinished = false;
  session->sliderValue = 1;
  auto* vibrations = rt.ActiveScene()->CreateObject("VibrationsManager")->AddComponent<VibrationsManager>();
  vibrations->PlayPowerOff();
  for (int i = 0; i < 120; ++i) rt.Frame(1.0 / 60.0);

  bool rock = false;
  int frame = 0;
  ds::bench::AllocationScope allocations;
  for (auto _ : state) {
    // Alternate soft ground, rock and a released slider, so every branch of the train runs.
    if (++frame % 30 == 0) rock = !rock;
    vibrations->Rock = rock;
    session->sliderValue = (frame / 90) % 2 == 0 ? 1.0f : 0.0f;
    rt.Frame(1.0 / 60.0);
  }
  state.counters["allocs_per_frame"] = ds::bench::AllocationsPerIteration(allocations.Count());
  state.counters["pulses"] = static_cast<double>(haptics.TotalCount());
}
BENCHMARK(BM_DrillingPulsesPerFrame);

}  // namespace
