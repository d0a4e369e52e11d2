/*
 * Gathers output in a 64 KiB buffer behind an ordinary ostream and passes it to write(2),
 * remembering the first errno that stops it. Stream insertions fill the buffer; a full buffer, a
 * large piece, a flush or finish() empties it through one write loop. That loop does nothing once
 * an error is held, so later output is dropped. FinishOutput must come last, since it closes the
 * descriptor and turns the held error into a message and an exit code.
 */
#include "cli/standard_output.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "base/cp932.h"
#include "base/errors.h"
#include "cli/command_line.h"
#include "cli/output_texts.h"
#include "cli/terminal_texts.h"

namespace cli {

class DescriptorOutput::Buffer : public std::streambuf {
 public:
  explicit Buffer(int fd) : fd_(fd), held_(kSize, '\0') { setp(held_.data(), held_.data() + held_.size()); }

  int finish() {
    writeHeld();
    if (fd_ >= 0) {
      // The close reports what a file system only finds out then (a quota, a share gone); a descriptor that
      // never was open and never took a byte is no failure.
      if (::close(fd_) != 0 && error_ == 0 && errno != EINTR && !(errno == EBADF && !wrote_)) error_ = errno;
      // A second finish() then cannot close a descriptor that has since been given the same
      // number.
      fd_ = -1;
    }
    return error_;
  }

 protected:
  int_type overflow(int_type c) override {
    if (!writeHeld()) return traits_type::eof();
    // An overflow with eof asks only for the flush; not_eof returns a value that means success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }

  // A piece larger than the buffer (a long answer) goes out directly after what is held.
  std::streamsize xsputn(const char* data, std::streamsize size) override {
    if (size <= epptr() - pptr()) {
      std::memcpy(pptr(), data, static_cast<std::size_t>(size));
      pbump(static_cast<int>(size));
      return size;
    }
    if (!writeHeld() || !writeAll({data, static_cast<std::size_t>(size)})) return 0;
    return size;
  }

  int sync() override { return writeHeld() ? 0 : -1; }

 private:
  static constexpr std::size_t kSize = 64 * 1024;

  bool writeHeld() {
    const std::string_view held(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // Emptied before writing, even if that fails; `held` still views the same bytes, which nothing
    // overwrites until writeAll returns.
    setp(held_.data(), held_.data() + held_.size());
    return writeAll(held);
  }

  bool writeAll(std::string_view bytes) {
    // write may take only part: of 100 bytes with 60 taken, the next round offers the last 40.
    // EINTR leaves `error_` at 0 and so tries again.
    while (error_ == 0 && !bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0) {
        if (errno != EINTR) error_ = errno;
        continue;
      }
      // A write that takes nothing sets no errno and would repeat forever, so it is counted as a
      // full disk.
      if (written == 0) error_ = ENOSPC;
      wrote_ = true;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return error_ == 0;
  }

  int fd_;
  std::string held_;
  int error_ = 0;
  bool wrote_ = false;
};

// The stream is given the buffer's address, which relies on `buffer_` being declared before
// `stream_`.
DescriptorOutput::DescriptorOutput(int fd) : buffer_(std::make_unique<Buffer>(fd)), stream_(buffer_.get()) {}

// Defined here, where Buffer is complete, as unique_ptr needs. It neither writes held bytes nor
// closes the descriptor; finish() does both.
DescriptorOutput::~DescriptorOutput() = default;

int DescriptorOutput::finish() { return buffer_->finish(); }

void IgnoreBrokenPipes() { ::signal(SIGPIPE, SIG_IGN); }

std::string OutputFailedMessage(Language language, int error) {
  std::string line = std::string(kProgramName) + ": ";
  if (language == Language::English) {
    // Null for a number the C library does not know; the number itself is then shown.
    const char* reason = ::strerrordesc_np(error);
    return line + base::Fill(texts::kWriteErrorEnglish, {reason != nullptr ? reason : std::to_string(error)}) + "\n";
  }
  // In Japanese the program's own words: the error table's where it has them.
  base::Bytes reason;
  if (error == EPIPE) {
    reason = texts::kOutputReaderGone;
  } else if (error == EBADF) {
    reason = texts::kOutputNotOpen;
  } else {
    reason = base::FileErrorFromErrno(error).message();
  }
  return line + base::Fill(texts::kWriteErrorJapanese, {base::Utf8FromCp932(reason)}) + "\n";
}

int FinishOutput(DescriptorOutput& out, int exitCode, std::ostream& err, Language language) {
  const int error = out.finish();
  if (error == 0) return exitCode;
  err << OutputFailedMessage(language, error) << std::flush;
  return 1;
}

}  // namespace cli
