#pragma once
// Test helper: the table of whole-number texts that every level checks, the conversion itself and a tally
// that counts the texts as answer values: what is accepted, and as which 32-bit value.
#include <cstdint>
#include <vector>

namespace testing_support {

struct WholeNumberCase {
  const char* text;
  bool ok;             // a whole number
  std::int32_t value;  // its value when it is one
};

inline const std::vector<WholeNumberCase>& WholeNumberCases() {
  static const std::vector<WholeNumberCase> cases = {
      {"1", true, 1},
      {"0", true, 0},
      {"  1", true, 1},
      {"+7", true, 7},
      {"-12", true, -12},
      {"007", true, 7},
      {"2147483647", true, 2147483647},
      {"+2147483647", true, 2147483647},
      {"  2147483647", true, 2147483647},
      {"02147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"$1F", true, 31},
      {"x1f", true, 31},
      {"X10", true, 16},
      {"0x10", true, 16},
      {"0X10", true, 16},
      {"-$10", true, -16},
      {"$7FFFFFFF", true, 2147483647},
      {"0x80000000", true, INT32_MIN},  // a bit pattern
      {"$FFFFFFFF", true, -1},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"$100000000", false, 0},
      {"99999999999999999999", false, 0},
      {"99999999999999999999999999999", false, 0},
      {"", false, 0},
      {" ", false, 0},
      {"1 ", false, 0},
      {"1.0", false, 0},
      {"+", false, 0},
      {"-", false, 0},
      {"+ 1", false, 0},
      {"$", false, 0},
      {"0x", false, 0},
      {"x", false, 0},
      {"1e3", false, 0},
      {"\t1", false, 0},
      {"１", false, 0},
      {"$G", false, 0},
  };
  return cases;
}

}  // namespace testing_support
