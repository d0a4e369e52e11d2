/*
 * Counts the living objects under one mutex: the first swaps stderr for a memory stream, and the
 * last swaps it back and replays what was caught line by line, leaving out the library's lines.
 */
#include "workbook/library_messages.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>

namespace workbook {

namespace {

// Every line the library writes starts so ("[ERROR][file:line]: …", "[ERROR] workbook_close(): …").
constexpr std::string_view kLibraryLines[] = {"[ERROR]", "[WARNING]"};

std::mutex gMutex;
int gKept = 0;  // the objects alive
FILE* gSaved = nullptr;
FILE* gMemory = nullptr;
char* gBuffer = nullptr;
std::size_t gSize = 0;

bool IsLibraryLine(std::string_view line) {
  for (std::string_view start : kLibraryLines) {
    if (line.starts_with(start)) return true;
  }
  return false;
}

}  // namespace

LibraryMessagesKept::LibraryMessagesKept() {
  const std::lock_guard lock(gMutex);
  if (gKept++ > 0) return;
  std::fflush(stderr);
  gMemory = open_memstream(&gBuffer, &gSize);
  if (gMemory == nullptr) return;  // no memory: the library's lines had better show than nothing at all
  gSaved = stderr;
  stderr = gMemory;
}

LibraryMessagesKept::~LibraryMessagesKept() {
  const std::lock_guard lock(gMutex);
  if (--gKept > 0 || gMemory == nullptr) return;
  // Put back before the close, so that stderr never names a closed stream.
  stderr = gSaved;
  std::fclose(gMemory);
  gMemory = nullptr;
  // fclose brings gBuffer and gSize up to date, so they are read only after it.
  const std::string_view written(gBuffer, gSize);
  for (std::size_t start = 0; start < written.size();) {
    // With no newline left, find gives npos and the minimum is the last index: "ab" ends at 1 + 1
    // = 2.
    const std::size_t end = std::min(written.find('\n', start), written.size() - 1) + 1;
    const std::string_view line = written.substr(start, end - start);
    if (!IsLibraryLine(line)) std::fwrite(line.data(), 1, line.size(), stderr);
    start = end;
  }
  std::fflush(stderr);
  std::free(gBuffer);
  gBuffer = nullptr;
  gSize = 0;
}

}  // namespace workbook
