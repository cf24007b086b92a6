// Counts heap allocations made by this process, so benchmarks can report
// "allocations per operation" next to time. The counter lives in alloc_counter.cpp,
// which replaces the global operator new for the benchmark binary only.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace ds::bench {

uint64_t AllocationCount();

// Allocations made between construction and Count().
class AllocationScope {
 public:
  AllocationScope() : start_(AllocationCount()) {}
  uint64_t Count() const { return AllocationCount() - start_; }

 private:
  uint64_t start_;
};

// A count of allocations averaged over the benchmark's iterations, for state.counters.
inline benchmark::Counter AllocationsPerIteration(uint64_t allocations) {
  return benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

}  // namespace ds::bench
