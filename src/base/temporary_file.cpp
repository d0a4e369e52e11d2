#include "base/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <string_view>

#include "base/errors.h"
#include "base/files.h"

namespace platform {

namespace {

constexpr std::string_view kSuffix = ".tmp";

struct SplitPath {
  Bytes folder;  // with its trailing slash; empty for the working directory
  std::string_view name;
};

SplitPath Split(const Bytes& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == Bytes::npos ? 0 : slash + 1;
  return {path.substr(0, nameStart), std::string_view(path).substr(nameStart)};
}

Bytes NamePrefix(std::string_view name) {
  Bytes prefix = ".";
  prefix.append(name);
  prefix += '.';
  return prefix;
}

// The process id in a temporary name of `prefix`, or 0 when the entry is no such name.
pid_t PidInName(std::string_view entry, std::string_view prefix) {
  if (entry.size() <= prefix.size() + kSuffix.size() || !entry.starts_with(prefix) || !entry.ends_with(kSuffix)) {
    return 0;
  }
  const std::string_view digits = entry.substr(prefix.size(), entry.size() - prefix.size() - kSuffix.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0) return 0;
  return pid;
}

bool ProcessGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// What the signal handler needs, set up before it may run: plain memory, no allocation.
constexpr int kSignals[] = {SIGTERM, SIGINT};
constexpr std::size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];
char gTemporary[4096];
volatile sig_atomic_t gArmed = 0;
struct sigaction gPrevious[kSignalCount];
bool gHandled[kSignalCount];

extern "C" void RemoveTemporaryThenRaise(int signal) {
  const int savedErrno = errno;
  if (gArmed != 0) ::unlink(gTemporary);
  gArmed = 0;
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    if (kSignals[i] == signal) ::sigaction(signal, &gPrevious[i], nullptr);
  }
  // Blocked while this handler runs; delivered as it returns, to the disposition just put back.
  ::raise(signal);
  errno = savedErrno;
}

}  // namespace

Bytes TemporaryPathFor(const Bytes& path) {
  const SplitPath split = Split(path);
  return split.folder + NamePrefix(split.name) + std::to_string(::getpid()) + Bytes(kSuffix);
}

void RemoveStaleTemporaries(const Bytes& path) {
  const SplitPath split = Split(path);
  const Bytes prefix = NamePrefix(split.name);
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(split.folder.empty() ? "." : split.folder.c_str()),
                                                 &::closedir);
  if (!dir) return;  // the write that follows reports a folder it cannot use
  const pid_t self = ::getpid();
  while (const dirent* entry = ::readdir(dir.get())) {
    const pid_t pid = PidInName(entry->d_name, prefix);
    if (pid == 0 || pid == self || !ProcessGone(pid)) continue;
    ::unlink((split.folder + entry->d_name).c_str());
  }
}

int CreateTemporary(FileCalls& calls, const Bytes& temporary) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = calls.open(temporary.c_str(), kFlags, 0666);
  // Only this process writes under its own id. Whatever else takes the name is removed, not opened; a
  // name taken again at once is left to the error box.
  for (int attempt = 0; fd < 0 && errno == EEXIST && attempt < 3; ++attempt) {
    if (calls.unlink(temporary.c_str()) != 0 && errno != ENOENT) break;
    fd = calls.open(temporary.c_str(), kFlags, 0666);
  }
  if (fd < 0) ThrowErrno(errno);
  return fd;
}

RemoveOnSignal::RemoveOnSignal(const Bytes& temporary) {
  if (temporary.size() >= sizeof gTemporary) return;
  std::memcpy(gTemporary, temporary.c_str(), temporary.size() + 1);
  std::atomic_signal_fence(std::memory_order_seq_cst);  // the name is complete before the handler may use it
  struct sigaction action {};
  action.sa_handler = RemoveTemporaryThenRaise;
  ::sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    gHandled[i] = false;
    if (::sigaction(kSignals[i], nullptr, &gPrevious[i]) != 0) continue;
    if (gPrevious[i].sa_handler == SIG_IGN) continue;  // an ignored signal ends nothing
    gHandled[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
  }
  gArmed = 1;
}

RemoveOnSignal::~RemoveOnSignal() {
  gArmed = 0;
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    if (gHandled[i]) ::sigaction(kSignals[i], &gPrevious[i], nullptr);
    gHandled[i] = false;
  }
}

}  // namespace platform
