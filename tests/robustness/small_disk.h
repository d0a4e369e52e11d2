#pragma once
// Test helper: a real small disk, a tmpfs mounted on a folder for the test's lifetime, where the system
// lets the test mount one (root with the right to mount; a container may refuse it).
#include <cstddef>
#include <filesystem>

namespace robustness {

class SmallDisk {
 public:
  SmallDisk(const std::filesystem::path& folder, std::size_t bytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  // Fills the disk with a file of its own until only about `room` bytes are free.
  void fillLeaving(std::size_t room);
  // Deletes that file again.
  void makeRoom();

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

}  // namespace robustness
