#pragma once
// Test helper: for its lifetime the process obeys file permissions even when it runs as root. The
// capabilities that let root read, write and search past permissions are dropped from the effective set
// and given back afterwards, so a test can make a real permission fault wherever it runs.
namespace testing_support {

class ObeyPermissions {
 public:
  ObeyPermissions();
  ~ObeyPermissions();
  ObeyPermissions(const ObeyPermissions&) = delete;
  ObeyPermissions& operator=(const ObeyPermissions&) = delete;

  // False when the capabilities could not be dropped (then permissions may not hold for root).
  bool active() const { return active_; }

 private:
  bool active_ = false;
  bool dropped_ = false;
  unsigned effective_[2] = {0, 0};
};

}  // namespace testing_support
