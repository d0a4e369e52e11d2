#pragma once
// libxlsxwriter tells of its failures on the C stream stderr in its own words ("[ERROR][packager.c:1541]:
// Error …"), beside the error it returns; the program tells the user in its own. While one of these lives,
// the C stream stderr (glibc's is a variable the program may set) writes into memory; when the last one
// goes, stderr is put back and whatever else was written meanwhile (another thread's message) goes on to
// it. C++'s std::cerr keeps the stream it was made with, so the program's own messages are untouched.
namespace workbook {

class LibraryMessagesKept {
 public:
  LibraryMessagesKept();
  ~LibraryMessagesKept();
  LibraryMessagesKept(const LibraryMessagesKept&) = delete;
  LibraryMessagesKept& operator=(const LibraryMessagesKept&) = delete;
};

}  // namespace workbook
