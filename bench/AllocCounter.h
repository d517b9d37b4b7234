#pragma once
// Heap allocations made by the whole fk_bench binary so far (FrameBench.cpp replaces the global
// operator new and counts them here).
#include <atomic>

namespace fkbench {
extern std::atomic<long long> gAllocations;
inline long long allocations() { return gAllocations.load(std::memory_order_relaxed); }
}  // namespace fkbench
