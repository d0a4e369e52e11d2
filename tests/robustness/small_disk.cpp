/*
 * Mounts a size-limited tmpfs over a folder and can fill it with one filler file. A refused mount
 * only leaves the flag false, so callers must check it before filling: otherwise the filler lands
 * on the disk beneath.
 */
#include "robustness/small_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

namespace robustness {

namespace {
constexpr const char* kFiller = ".filler";
}

SmallDisk::SmallDisk(const std::filesystem::path& folder, std::size_t bytes) : folder_(folder) {
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  // Detached even while a test still has its working directory there.
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::fillLeaving(std::size_t room) {
  const std::string path = (folder_ / kFiller).string();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot create the filler");
  const std::string block(4096, 'f');
  off_t size = 0;
  for (;;) {
    const ssize_t written = ::write(fd, block.data(), block.size());
    if (written <= 0) break;
    size += written;
  }
  // Read errno before ftruncate and close can overwrite it.
  const bool full = errno == ENOSPC;
  // Cutting the tail frees the room: 1,048,576 bytes written with room 16,384 leaves 1,032,192. A
  // filler no larger than the room is emptied.
  const bool shrunk = ::ftruncate(fd, size > static_cast<off_t>(room) ? size - static_cast<off_t>(room) : 0) == 0;
  ::close(fd);
  if (!full || !shrunk) throw std::runtime_error("cannot fill the disk");
}

void SmallDisk::makeRoom() { ::unlink((folder_ / kFiller).c_str()); }

}  // namespace robustness
