#pragma once
// Test helper: the process's memory as the system tells it, for the tests that bound a run's memory or
// need much of it.
#include <cstddef>

namespace testing_support {

// The process's peak resident memory in bytes since the last reset, or 0 where the system does not tell.
std::size_t PeakMemory();
// Starts a new peak at the present resident size; false where the system does not allow it.
bool ResetPeakMemory();
// The memory the system can still give without swapping, in bytes, or 0 where it does not tell.
std::size_t AvailableMemory();

}  // namespace testing_support
