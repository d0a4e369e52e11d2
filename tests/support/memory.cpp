#include "support/memory.h"

#include <fstream>
#include <string>
#include <string_view>

namespace testing_support {

namespace {

// The number of kB of the line starting with `key` in a /proc file, times 1024; 0 without one.
std::size_t KibibytesOf(const char* file, std::string_view key) {
  std::ifstream status(file);
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::stoull(line.substr(key.size())) * 1024;
  }
  return 0;
}

}  // namespace

std::size_t PeakMemory() { return KibibytesOf("/proc/self/status", "VmHWM:"); }

bool ResetPeakMemory() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

std::size_t AvailableMemory() { return KibibytesOf("/proc/meminfo", "MemAvailable:"); }

}  // namespace testing_support
