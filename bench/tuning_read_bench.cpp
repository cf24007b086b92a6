// A numeric tuning read as the drill motion does it many times per fixed step: one map
// lookup and one parse. It must not touch the heap.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "platform/remote/map_remote_config.h"
#include "platform/service.h"
#include "platform/store/memory_store.h"
#include "services/tamber_game_manager.h"

namespace {

// A remote set about as large as the game's, so the lookup is not a trivial one.
void FillTypicalRemoteValues(ds::MapRemoteConfig& remote) {
  for (int i = 0; i < 60; ++i) remote.SetValue("filler_parameter_" + std::to_string(i), std::to_string(i));
  remote.SetValue("maximum_drill_speed", "1.35");
  remote.SetValue("swirl_mode", "TRUE");
  remote.SetValue("ad_interval", " 45 ");
}

template <class Read>
void RunRead(benchmark::State& state, Read read) {
  ds::MapRemoteConfig remote;
  ds::MemoryStore store;
  FillTypicalRemoteValues(remote);
  store.SetInt("PrefsDrillValue", 35);
  ds::ScopedService<ds::RemoteConfig> provide_remote(&remote);
  ds::ScopedService<ds::KeyValueStore> provide_store(&store);
  const TamberGameManager& tuning = TamberGameManager::Tuning();

  ds::bench::AllocationScope allocations;
  for (auto _ : state) benchmark::DoNotOptimize(read(tuning));
  state.counters["allocs_per_read"] = ds::bench::AllocationsPerIteration(allocations.Count());
}

void BM_TuningReadFloat(benchmark::State& state) {
  RunRead(state, [](const TamberGameManager& t) { return t.maximum_drill_speed(); });
}
void BM_TuningReadFloatDefault(benchmark::State& state) {
  RunRead(state, [](const TamberGameManager& t) { return t.cooler_start_point(); });  // absent key
}
void BM_TuningReadInt(benchmark::State& state) {
  RunRead(state, [](const TamberGameManager& t) { return t.ad_interval(); });
}
void BM_TuningReadBool(benchmark::State& state) {
  RunRead(state, [](const TamberGameManager& t) { return t.swirl_mode(); });
}
void BM_TuningReadDrillPower(benchmark::State& state) {
  RunRead(state, [](const TamberGameManager& t) { return t.drillPower(); });  // store + remote
}

BENCHMARK(BM_TuningReadFloat);
BENCHMARK(BM_TuningReadFloatDefault);
BENCHMARK(BM_TuningReadInt);
BENCHMARK(BM_TuningReadBool);
BENCHMARK(BM_TuningReadDrillPower);

}  // namespace
