// Fuzzes the whole-number conversion against a plain reference built on std::from_chars.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/text.h"

namespace {

// Optional spaces, optional sign, then decimal digits, or hex digits after "$", "x", "X", "0x", "0X".
bool Reference(std::string_view s, std::int32_t& value) {
  std::size_t i = s.find_first_not_of(' ');
  if (i == std::string_view::npos) return false;
  bool negative = false;
  // The index moves past either sign; for a lone "-" it then equals the length, so the rest is
  // empty and refused below.
  if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
  int base = 10;
  std::string_view rest = s.substr(i);
  if (rest.starts_with("$") || rest.starts_with("x") || rest.starts_with("X")) {
    base = 16;
    rest.remove_prefix(1);
  } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
    base = 16;
    rest.remove_prefix(2);
  }
  if (rest.empty() || rest.front() == '+' || rest.front() == '-') return false;
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, base);
  // All of the rest must be digits, so "12 " fails on its trailing space, and a number too long
  // for 64 bits fails by its error code.
  if (error != std::errc() || end != rest.data() + rest.size()) return false;
  // Hex may use all 32 bits, while decimal stops at 2147483647, or 2147483648 after a minus.
  const std::uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  if (magnitude > limit) return false;
  // Unsigned arithmetic wraps instead of overflowing: "$FFFFFFFF" gives -1 and "-$FFFFFFFF" gives
  // 1.
  value = static_cast<std::int32_t>(static_cast<std::uint32_t>(negative ? 0 - magnitude : magnitude));
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::int32_t got = 0, expected = 0;
  const bool ok = base::TryStrToInt(text, got);
  if (ok != Reference(text, expected)) std::abort();
  // The values count only when both accept the text.
  if (ok && got != expected) std::abort();
  return 0;
}
