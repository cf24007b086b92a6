// Counts heap allocations made by this process, so benchmarks can report
// "allocations per operation" next to time. The counter lives in alloc_counter.cpp,
// which replaces the global operator new for the benchmark binary only.
#pragma once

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

}  // namespace ds::bench
