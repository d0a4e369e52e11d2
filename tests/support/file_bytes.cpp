/*
 * Reads and writes in binary mode, so that tests compare and store exact bytes.
 */
#include "support/file_bytes.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream contents;
  // An empty file sets the failbit of contents, which goes untested, and yields an empty string.
  contents << in.rdbuf();
  return contents.str();
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  // A bare file name has an empty parent path, for which there is no folder to create.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace testing_support
