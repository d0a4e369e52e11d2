#pragma once
// Test helper: a whole file's bytes, read or written in one call (raising std::runtime_error on failure).
#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

std::string ReadBytes(const std::filesystem::path& path);
// Writes the file anew, creating the folders above it.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace testing_support
