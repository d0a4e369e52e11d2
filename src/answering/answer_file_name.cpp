/*
 * Builds answer file names from a process-wide count of microseconds and a random part, and tests
 * text against the same layout. The count is shared by all threads, the random generator is not.
 * The format string in NewAnswerFileName and kShape describe one layout and have to change
 * together.
 */
#include "answering/answer_file_name.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <random>

namespace answering {

namespace {

// Microseconds since 1970, later than any given out before in this process.
std::int64_t NextMoment() {
  static std::atomic<std::int64_t> last{0};
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  std::int64_t previous = last.load();
  std::int64_t moment = 0;
  do {
    // With 1000 given out last, a clock at 990 yields 1001. When the exchange fails, `previous` is
    // reloaded and the moment is worked out again.
    moment = now > previous ? now : previous + 1;
  } while (!last.compare_exchange_weak(previous, moment));
  return moment;
}

// The names' shape: 'd' a digit, 'h' a lower-case hexadecimal digit, any other character itself.
constexpr std::string_view kShape = "dddddddd-dddddd-dddddd-hhhhhhhh.ans";

std::uint32_t RandomPart() {
  thread_local std::mt19937 generator{std::random_device{}()};
  return static_cast<std::uint32_t>(generator());
}

}  // namespace

base::Bytes NewAnswerFileName() {
  const std::int64_t moment = NextMoment();
  const std::time_t seconds = static_cast<std::time_t>(moment / 1000000);
  struct tm utc {};
  ::gmtime_r(&seconds, &utc);
  char name[64];
  std::snprintf(name, sizeof name, "%04d%02d%02d-%02d%02d%02d-%06d-%08x.ans", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(moment % 1000000),
                static_cast<unsigned>(RandomPart()));
  return name;
}

bool StartsAnAnswerFileName(std::string_view start, std::size_t length) {
  // A length above the shape's 35 bytes, such as npos, asks for the whole name; a length of 20
  // asks for exactly its first 20 bytes.
  if (start.size() != std::min(length, kShape.size())) return false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    const char c = start[i];
    const bool digit = c >= '0' && c <= '9';
    const bool fits = kShape[i] == 'd' ? digit : kShape[i] == 'h' ? digit || (c >= 'a' && c <= 'f') : c == kShape[i];
    if (!fits) return false;
  }
  return true;
}

}  // namespace answering
