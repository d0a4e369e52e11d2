#pragma once
// Test helper: runs part of a test in a child process under a watchdog, so that a hang or a read without
// end fails the test instead of stopping the suite or the machine. The child is killed when it runs past
// its time or its resident memory grows past its bound. Whatever it has to tell goes back as a text.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace testing_support {

struct ChildLimits {
  std::chrono::milliseconds time{10'000};
  std::size_t memory = 256u << 20;  // growth of resident memory over the parent's at the start
};

struct ChildOutcome {
  bool timedOut = false;
  bool overMemory = false;
  int exitCode = -1;  // -1 when it ended by a signal
  int signal = 0;     // the signal that ended it, else 0
  std::string report;
  bool finished() const { return !timedOut && !overMemory && exitCode == 0; }
};

// Exit code a child uses to say that the system does not allow what the test needs (the test skips).
inline constexpr int kChildCannot = 77;

// Runs `body` in a forked child; its return value is the child's exit code, `report` its text. The child
// ends with _exit, so nothing of the parent's is flushed or destroyed twice.
ChildOutcome RunInChild(const std::function<int(std::string& report)>& body, ChildLimits limits = {});

// A text telling what happened, for a failed expectation.
std::string Describe(const ChildOutcome& outcome);

}  // namespace testing_support
