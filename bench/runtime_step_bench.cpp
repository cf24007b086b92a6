// Cost of one fixed step of the runtime with many active components.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "platform/runtime.h"

namespace {

class Spinner : public ds::Component {
 public:
  float angle = 0;
  void FixedUpdate() override {
    angle += 90.0f * ds::Time().deltaTime;
    transform().SetLocalPosition({angle, 0, 0});
  }
};

void BM_FixedStepWithActiveComponents(benchmark::State& state) {
  ds::Runtime rt;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) rt.ActiveScene()->CreateObject("spinner")->AddComponent<Spinner>();
  rt.StepFixed(2);  // Start calls and first-step growth out of the way

  ds::bench::AllocationScope allocations;
  for (auto _ : state) rt.StepFixed(1);
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  state.counters["allocs_per_step"] = ds::bench::AllocationsPerIteration(allocations.Count());
}
BENCHMARK(BM_FixedStepWithActiveComponents)->Arg(1000);

}  // namespace
