/*
 * Lifts the soft limit alone; the hard limit goes back as it was read.
 */
#include "workbook/open_file_limit.h"

#include <sys/resource.h>

#include <algorithm>

namespace workbook {

void AllowOpenFiles(std::size_t files) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  const auto wanted = static_cast<rlim_t>(files);
  if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= wanted) return;
  // Under a hard limit of 4096, 5000 wanted files give 4096.
  limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace workbook
