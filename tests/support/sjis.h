#pragma once
// Test helper: readable UTF-8 in the tests, CP932 bytes for the program (converted with glibc's iconv).
#include <string>
#include <string_view>

namespace testing_support {

std::string Sjis(std::string_view utf8);
std::string Utf8FromSjis(std::string_view cp932);

}  // namespace testing_support
