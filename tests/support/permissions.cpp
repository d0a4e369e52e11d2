/*
 * Clears the override bits from the thread's effective capabilities on construction and writes the
 * remembered words back on destruction, both through raw capget and capset calls.
 */
#include "support/permissions.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing_support {

namespace {

constexpr unsigned Bit(int capability) { return 1u << capability; }
// The capabilities are numbers 1, 2 and 3, so the mask is 14 and lies wholly in data[0], the word
// for capabilities 0 to 31.
constexpr unsigned kOverrides = Bit(CAP_DAC_OVERRIDE) | Bit(CAP_DAC_READ_SEARCH) | Bit(CAP_FOWNER);

bool Get(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(SYS_capget, &header, data) == 0;
}

bool Set(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

ObeyPermissions::ObeyPermissions() {
  __user_cap_data_struct data[2]{};
  if (!Get(data)) return;
  effective_[0] = data[0].effective;
  effective_[1] = data[1].effective;
  if ((data[0].effective & kOverrides) == 0) {
    active_ = true;  // nothing to drop: permissions already hold
    return;
  }
  // The permitted set keeps the bits, which is what lets the destructor raise them again.
  data[0].effective &= ~kOverrides;
  dropped_ = active_ = Set(data);
}

ObeyPermissions::~ObeyPermissions() {
  if (!dropped_) return;
  __user_cap_data_struct data[2]{};
  if (!Get(data)) return;
  data[0].effective = effective_[0];
  data[1].effective = effective_[1];
  Set(data);
}

}  // namespace testing_support
