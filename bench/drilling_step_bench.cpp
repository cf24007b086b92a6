// Cost of one fixed step (with its frame) of the drilling scene while the drill grinds
// down with the lever held: time and heap allocations per step (steady drilling must
// allocate nothing).
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "content/scene_list.h"
#include "core/game_controller.h"
#include "economy/prefs_key_holder.h"
#include "platform/remote/map_remote_config.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/service.h"
#include "platform/store/memory_store.h"

namespace {

void BM_DrillingFixedStep(benchmark::State& state) {
  ds::Runtime rt;
  ds::MemoryStore store;
  ds::MapRemoteConfig tuning;
  ds::ScopedService<ds::KeyValueStore> provide_store(&store);
  ds::ScopedService<ds::RemoteConfig> provide_tuning(&tuning);
  // A slow drill with a cool head and a big tank: it keeps drilling for the whole run.
  tuning.SetValue("driller_speed_multiplier", "0.002");
  store.SetInt(PrefsKeyHolder::CoolorSytem, 100000);
  store.SetInt(PrefsKeyHolder::FuelValue, 10000000);
  ds::RegisterGameScenes(rt);  // with the game's services: the sound player, the tuning facade
  rt.LoadScene("GamePlay");
  rt.ApplyPendingLoad();
  GameController& gc = *GameController::Instance;
  for (int i = 0; i < 400 && !gc.currentLayerItemManager; ++i) rt.StepFixed(1);
  // Warm up: the first drilling steps grow pools and text buffers once.
  for (int i = 0; i < 200; ++i) {
    gc.SetSliderValue(1);
    rt.StepFixed(1);
  }

  ds::bench::AllocationScope allocations;
  for (auto _ : state) {
    gc.SetSliderValue(1);
    rt.StepFixed(1);
  }
  state.counters["allocs_per_step"] = ds::bench::AllocationsPerIteration(allocations.Count());
  state.counters["drilling"] = gc.isFinished ? 0 : 1;
}
BENCHMARK(BM_DrillingFixedStep)->Iterations(3000);

}  // namespace
