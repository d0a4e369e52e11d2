#pragma once
// What a benchmark's child process reports of itself.

namespace bench {

// The process's own peak resident memory (VmHWM), in KiB; -1 where /proc does not tell. A fresh program
// image starts its own count, unlike the peak a parent reads from its child (ru_maxrss), which takes in the
// parent's memory before the exec.
long OwnPeakMemoryKiB();

}  // namespace bench
