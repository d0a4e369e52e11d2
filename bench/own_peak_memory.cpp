/*
 * Scans /proc/self/status line by line until the VmHWM entry parses.
 */
#include "own_peak_memory.h"

#include <cstdio>

namespace bench {

long OwnPeakMemoryKiB() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return -1;
  char line[256];
  // Stays -1 if no line matches, since a failed sscanf leaves it untouched.
  long kib = -1;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
  }
  std::fclose(status);
  return kib;
}

}  // namespace bench
