#include "base/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "base/errors.h"
#include "base/file_calls.h"
#include "base/utf8.h"

namespace base {

namespace {

constexpr std::string_view kSuffix = ".tmp";

// ".<name>.", the name cut short where it is long; a cut never splits a UTF-8 character.
Bytes NamePrefix(std::string_view name) {
  Bytes prefix = ".";
  prefix.append(name.substr(0, Utf8PrefixWithin(name, kTemporaryNameBytes)));
  prefix += '.';
  return prefix;
}

// Whether `entry` is a temporary name of `prefix`: the prefix, a number, ".tmp".
bool IsTemporaryName(std::string_view entry, std::string_view prefix) {
  if (entry.size() <= prefix.size() + kSuffix.size() || !entry.starts_with(prefix) || !entry.ends_with(kSuffix)) {
    return false;
  }
  const std::string_view digits = entry.substr(prefix.size(), entry.size() - prefix.size() - kSuffix.size());
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool SameEntry(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Removes the entry `name` of the folder unless it is a live writer's temporary file. A regular file goes
// only once its lock is taken and the name still holds that very file; anything else at the name is no
// writer's file (a writer only ever makes a regular one) and goes without being opened.
void RemoveIfLeftOver(int folder, const char* name) {
  struct stat entry {};
  if (::fstatat(folder, name, &entry, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(entry.st_mode)) return;
  if (!S_ISREG(entry.st_mode)) {
    ::unlinkat(folder, name, 0);
    return;
  }
  const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {};
  struct stat again {};
  if (::fstat(fd, &opened) == 0 && SameEntry(opened, entry) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      ::fstatat(folder, name, &again, AT_SYMLINK_NOFOLLOW) == 0 && SameEntry(again, opened)) {
    ::unlinkat(folder, name, 0);
  }
  ::close(fd);
}

// Takes the lock of a file just created, and makes sure its name still holds it: a clean-up that opened
// the file in the moment before the lock may have removed it, or still holds the lock on its way to that.
bool LockedAsCreated(int fd, int folder, const Bytes& name) {
  struct stat created {};
  struct stat named {};
  return ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &created) == 0 &&
         ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameEntry(created, named);
}

// What the signal handler needs, set up before it may run: plain memory, no allocation.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr std::size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];
char gTemporary[256];  // one name: a file system's names are shorter
int gFolder = -1;
volatile sig_atomic_t gArmed = 0;
struct sigaction gPrevious[kSignalCount];
bool gHandled[kSignalCount];

extern "C" void RemoveTemporaryThenRaise(int signal) {
  const int savedErrno = errno;
  if (gArmed != 0) ::unlinkat(gFolder, gTemporary, 0);
  gArmed = 0;
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    if (kSignals[i] == signal) ::sigaction(signal, &gPrevious[i], nullptr);
  }
  // Blocked while this handler runs; delivered as it returns, to the disposition just put back.
  ::raise(signal);
  errno = savedErrno;
}

}  // namespace

namespace {

// Removes the leftovers among the folder's entries whose name `isTemporary` takes.
void RemoveLeftOvers(int folder, const std::function<bool(std::string_view entry)>& isTemporary) {
  // A descriptor of its own: closing the listing must not close the folder.
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return;  // the write that follows reports a folder it cannot use
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(listed), &::closedir);
  if (!dir) {
    ::close(listed);
    return;
  }
  while (const dirent* entry = ::readdir(dir.get())) {
    if (isTemporary(entry->d_name)) RemoveIfLeftOver(::dirfd(dir.get()), entry->d_name);
  }
}

}  // namespace

void RemoveStaleTemporaries(int folder, const Bytes& name) {
  const Bytes prefix = NamePrefix(name);
  RemoveLeftOvers(folder, [&prefix](std::string_view entry) { return IsTemporaryName(entry, prefix); });
}

void RemoveStaleTemporariesOf(int folder, const std::function<bool(std::string_view name)>& isFile) {
  RemoveLeftOvers(folder, [&isFile](std::string_view entry) {
    // ".<name>.<number>.tmp": the name is what lies between the first dot and the dot before the number.
    if (!entry.starts_with('.') || !entry.ends_with(kSuffix)) return false;
    const std::size_t dot = entry.rfind('.', entry.size() - kSuffix.size() - 1);
    if (dot == std::string_view::npos || dot == 0) return false;
    const std::string_view name = entry.substr(1, dot - 1);
    return isFile(name) && IsTemporaryName(entry, NamePrefix(name));
  });
}

TemporaryFile CreateTemporary(FileCalls& calls, int folder, const Bytes& name) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  constexpr int kAttempts = 16;
  const Bytes prefix = NamePrefix(name);
  // The process id first, as a person looking at the folder would expect; other numbers only where that
  // name is taken by a writer of another PID namespace or machine (a leftover was removed before).
  std::uint64_t number = static_cast<std::uint64_t>(::getpid());
  std::mt19937_64 otherNumbers(number ^ static_cast<std::uint64_t>(::time(nullptr)));
  for (int attempt = 0; attempt < kAttempts; ++attempt, number = otherNumbers() % 1000000000000u) {
    const Bytes name = prefix + std::to_string(number) + Bytes(kSuffix);
    const int fd = calls.open(folder, name.c_str(), kFlags, 0666);
    if (fd < 0) {
      if (errno != EEXIST) ThrowErrno(errno);
      continue;
    }
    if (LockedAsCreated(fd, folder, name)) {
      // The lock belongs to the open file, not to a descriptor: it lasts until both are closed.
      const int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
      if (lock >= 0) return TemporaryFile(name, fd, lock);
      const int error = errno;
      ::unlinkat(folder, name.c_str(), 0);
      calls.close(fd);
      ThrowErrno(error);
    }
    calls.close(fd);  // taken by a clean-up in the moment before the lock: it goes, a new name comes
  }
  ThrowErrno(EEXIST);
}

TemporaryFile::TemporaryFile(Bytes name, int fd, int lock) : name(std::move(name)), fd(fd), lock_(lock) {}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : name(std::move(other.name)), fd(std::exchange(other.fd, -1)), lock_(std::exchange(other.lock_, -1)) {}

TemporaryFile::~TemporaryFile() {
  if (lock_ >= 0) ::close(lock_);
}

RemoveOnSignal::RemoveOnSignal(int folder, const Bytes& temporary) {
  if (temporary.size() >= sizeof gTemporary) return;
  std::memcpy(gTemporary, temporary.c_str(), temporary.size() + 1);
  gFolder = folder;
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

}  // namespace base
