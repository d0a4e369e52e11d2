// The script's standard output: every byte written or the first failure kept (a full disk, a descriptor
// that is not open, a reader that has gone), and that failure told once, in the language of the messages.
#include "cli/standard_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <thread>

namespace {

using cli::DescriptorOutput;
using cli::Language;

// Writes a short line and a piece larger than the buffer, then finishes; the errno finish() gives.
int WriteAndFinish(int fd) {
  DescriptorOutput out(fd);
  out.stream() << "a line\n" << std::string(300000, 'x') << '\n';
  // On a failing descriptor this line meets an output that has already failed; finish() must still
  // give the errno of the first failure.
  out.stream() << "more after a failure\n";
  return out.finish();
}

TEST(StandardOutput, EveryByteReachesItsReader) {
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  std::string read;
  // The reader needs its own thread: the 300,029 bytes written are more than a pipe holds by
  // default, so with nobody reading the write would block forever.
  std::thread reader([&] {
    char piece[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], piece, sizeof piece)) > 0;)
      read.append(piece, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
  });
  EXPECT_EQ(WriteAndFinish(pipeEnds[1]), 0);  // closes the write end: the reader ends
  // Only after the join may this thread look at `read`, which the reader appends to.
  reader.join();
  EXPECT_EQ(read, "a line\n" + std::string(300000, 'x') + "\nmore after a failure\n");
}

struct Failing {
  const char* name;
  // Called inside the running test, so the descriptor is made just before it is written to and not
  // while the cases are registered.
  int (*open)();  // the descriptor standard output is
  int error;
};

class StandardOutputFailure : public ::testing::TestWithParam<Failing> {};

TEST_P(StandardOutputFailure, KeepsTheFirstFailure) {
  // Must come before the write: by default SIGPIPE would end the test program in the ReaderGone
  // case before the write could return EPIPE.
  cli::IgnoreBrokenPipes();
  EXPECT_EQ(WriteAndFinish(GetParam().open()), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Outputs, StandardOutputFailure,
                         ::testing::Values(Failing{"Full", [] { return ::open("/dev/full", O_WRONLY | O_CLOEXEC); },
                                                   ENOSPC},
                                           Failing{"Closed",
                                                   [] {
                                                     // Opened and closed at once, so the number returned
                                                     // names no open descriptor and writing to it gives
                                                     // EBADF.
                                                     const int fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
                                                     ::close(fd);
                                                     return fd;
                                                   },
                                                   EBADF},
                                           Failing{"ReaderGone",
                                                   [] {
                                                     int ends[2];
                                                     if (::pipe2(ends, O_CLOEXEC) != 0) return -1;
                                                     ::close(ends[0]);
                                                     return ends[1];
                                                   },
                                                   EPIPE}),
                         [](const ::testing::TestParamInfo<Failing>& info) { return std::string(info.param.name); });

TEST(StandardOutput, AClosedOutputThatTookNothingIsNoFailure) {
  const int fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  ::close(fd);
  // The same kind of descriptor as in the Closed case, but with nothing written no output is lost,
  // so finish() gives 0 and not EBADF.
  DescriptorOutput out(fd);
  EXPECT_EQ(out.finish(), 0);
}

TEST(StandardOutput, AFailureIsToldOnceAndFailsTheRun) {
  DescriptorOutput out(::open("/dev/full", O_WRONLY | O_CLOEXEC));
  // The flush makes the short line fail here rather than in finish(), so the next line goes to an
  // output that has already failed, and the message must still come once.
  out.stream() << "figures\n" << std::flush;
  out.stream() << "more figures\n";
  std::ostringstream err;
  EXPECT_EQ(cli::FinishOutput(out, 0, err, Language::Japanese), 1);
  EXPECT_EQ(err.str(), "torivo3-syuukei: 標準出力に書き込めませんでした: ディスクがいっぱいです\n");

  DescriptorOutput fine(::open("/dev/null", O_WRONLY | O_CLOEXEC));
  fine.stream() << "figures\n";
  std::ostringstream quiet;
  EXPECT_EQ(cli::FinishOutput(fine, 1, quiet, Language::English), 1);  // a folder's failure stays told
  EXPECT_EQ(quiet.str(), "");
}

TEST(StandardOutput, MessagesInEitherLanguage) {
  EXPECT_EQ(cli::OutputFailedMessage(Language::English, ENOSPC),
            "torivo3-syuukei: write error on standard output: No space left on device\n");
  EXPECT_EQ(cli::OutputFailedMessage(Language::English, EPIPE),
            "torivo3-syuukei: write error on standard output: Broken pipe\n");
  EXPECT_EQ(cli::OutputFailedMessage(Language::Japanese, EPIPE),
            "torivo3-syuukei: 標準出力に書き込めませんでした: 出力先のパイプが閉じられました\n");
  EXPECT_EQ(cli::OutputFailedMessage(Language::Japanese, EBADF),
            "torivo3-syuukei: 標準出力に書き込めませんでした: 標準出力が開いていません\n");
  // EPIPE and EBADF have Japanese wording of their own; EIO shows a general form that carries the
  // errno number, 5 on Linux.
  EXPECT_EQ(cli::OutputFailedMessage(Language::Japanese, EIO),
            "torivo3-syuukei: 標準出力に書き込めませんでした: I/O エラー (5)\n");
}

}  // namespace
