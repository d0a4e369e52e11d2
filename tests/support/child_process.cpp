/*
 * Forks a child to run the body and polls it from the parent until it ends or breaks a limit. Each
 * round empties the report pipe first, then checks for the child's end, its memory and its time.
 * Emptying it every round matters: a child with a report larger than the pipe holds would
 * otherwise block in its write until the deadline.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <thread>

namespace testing_support {

namespace {

// Resident memory of a process in bytes, from /proc; 0 where it cannot be told.
std::size_t ResidentMemory(const std::string& pid) {
  std::ifstream status("/proc/" + pid + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // The line gives kilobytes: "VmRSS: 2048 kB" becomes 2097152, as stoull skips the leading
    // blanks and stops at the unit.
    if (line.rfind("VmRSS:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
  }
  return 0;
}

// Returns at the end of the pipe, or on a non-blocking descriptor as soon as nothing is waiting,
// so the watchdog loop is not held up.
void Drain(int fd, std::string& into) {
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0) into.append(buffer, static_cast<std::size_t>(got));
}

}  // namespace

ChildOutcome RunInChild(const std::function<int(std::string& report)>& body, ChildLimits limits) {
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  // Taken before the fork, since the child starts out with the parent's pages and only growth
  // beyond them should count.
  const std::size_t baseline = ResidentMemory("self");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    ::close(pipeFds[0]);
    std::string report;
    // Stays 1 when the body throws, so an exception is never taken for success.
    int code = 1;
    try {
      code = body(report);
    } catch (const std::exception& error) {
      report += std::string("exception: ") + error.what();
    } catch (...) {
      report += "unknown exception";
    }
    for (std::size_t done = 0; done < report.size();) {
      const ssize_t written = ::write(pipeFds[1], report.data() + done, report.size() - done);
      if (written <= 0) break;
      done += static_cast<std::size_t>(written);
    }
    ::_exit(code);
  }
  ::close(pipeFds[1]);
  ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);

  ChildOutcome outcome;
  const std::string pidText = std::to_string(pid);
  const auto deadline = std::chrono::steady_clock::now() + limits.time;
  int status = 0;
  for (;;) {
    Drain(pipeFds[0], outcome.report);
    if (::waitpid(pid, &status, WNOHANG) == pid) break;
    const std::size_t resident = ResidentMemory(pidText);
    if (resident > baseline + limits.memory) outcome.overMemory = true;
    if (std::chrono::steady_clock::now() > deadline) outcome.timedOut = true;
    if (outcome.overMemory || outcome.timedOut) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The child may have written between the last drain and its end; those bytes are still in the
  // pipe.
  Drain(pipeFds[0], outcome.report);
  ::close(pipeFds[0]);
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  return outcome;
}

std::string Describe(const ChildOutcome& outcome) {
  std::string text;
  if (outcome.timedOut) text += "hung (killed at its time limit); ";
  if (outcome.overMemory) text += "memory past its bound (killed); ";
  text += "exit code " + std::to_string(outcome.exitCode) + ", signal " + std::to_string(outcome.signal);
  if (!outcome.report.empty()) text += "; report: " + outcome.report;
  return text;
}

}  // namespace testing_support
