/*
 * Converts whole strings between UTF-8 and CP932 with one iconv call each, and throws when the
 * input cannot be converted.
 */
#include "support/sjis.h"

#include <iconv.h>

#include <stdexcept>

namespace testing_support {

namespace {

std::string Convert(std::string_view input, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
  // Room for growth: a half-width katakana is one byte in CP932 but three in UTF-8, and one input
  // byte gets 20 here.
  std::string out(input.size() * 4 + 16, '\0');
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1)) throw std::runtime_error("iconv could not convert");
  // iconv lowered outLeft by the bytes it wrote.
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

std::string Sjis(std::string_view utf8) { return Convert(utf8, "CP932", "UTF-8"); }
std::string Utf8FromSjis(std::string_view cp932) { return Convert(cp932, "UTF-8", "CP932"); }

}  // namespace testing_support
