#pragma once
// The standard output of the tally from a script, written with write(2) so that no failure goes unseen:
// a full disk (/dev/full), a descriptor that is not open, a reader that has gone (a closed pipe). The first
// failure is kept and nothing more is written after it; the files the run writes do not depend on it.
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "cli/messages_language.h"

namespace cli {

class DescriptorOutput {
 public:
  explicit DescriptorOutput(int fd);
  ~DescriptorOutput();
  DescriptorOutput(const DescriptorOutput&) = delete;
  DescriptorOutput& operator=(const DescriptorOutput&) = delete;

  std::ostream& stream() { return stream_; }
  // Writes out what is held and closes the descriptor. Returns the errno of the first failed write, or of
  // the close (a descriptor that was never open and never written to is no failure), 0 when none failed.
  int finish();

 private:
  class Buffer;
  std::unique_ptr<Buffer> buffer_;
  std::ostream stream_;
};

// Ignores SIGPIPE for the rest of the process, so that a reader that has gone makes a failed write (EPIPE),
// told as any other, rather than end the program before the files it was asked for are written.
void IgnoreBrokenPipes();

// The line told on standard error for a failed write to standard output: "torivo3-syuukei: " and what
// failed and why, in the language of the program's messages.
std::string OutputFailedMessage(Language language, int error);

// Finishes `out` after a run that ended with `exitCode`: when writing it failed, tells so on `err` and
// returns 1; otherwise `exitCode`.
int FinishOutput(DescriptorOutput& out, int exitCode, std::ostream& err, Language language);

}  // namespace cli
