// The program's --serve from a script: the address on standard output, an answer sent and named on
// standard error, and SIGTERM ending it with exit status 0. The program runs with no display in its
// environment, and talks only to 127.0.0.1.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/file_bytes.h"
#include "support/loopback_http.h"
#include "support/lunch_survey.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"

namespace {

using namespace std::chrono_literals;

// A line read from `fd` within `time`, without its line end; what came when the time ran out.
std::string ReadLine(int fd, std::chrono::milliseconds time) {
  std::string line;
  const auto until = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < until) {
    pollfd wait{fd, POLLIN, 0};
    // Waiting in slices of 100 ms leads back to the deadline check when nothing comes, so a silent
    // program holds the test only briefly past `time`.
    if (::poll(&wait, 1, 100) <= 0) continue;
    char c = 0;
    // One byte at a time takes nothing beyond the line end, so the next call on the same
    // descriptor starts at the next line. End of file or an error gives what came so far.
    if (::read(fd, &c, 1) != 1) break;
    if (c == '\n') break;
    line += c;
  }
  return line;
}

// The exit status, or -1 when it has not ended within `time` (it is then killed).
int WaitForExit(pid_t child, std::chrono::milliseconds time) {
  const auto until = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    // WNOHANG gives 0 while the child still runs. -2 marks an end by a signal, which has no exit
    // status, and keeps it apart from the -1 of a timeout.
    if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    std::this_thread::sleep_for(20ms);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  return -1;
}

// Owns the child process and the read ends of its two pipes. If a pipe cannot be made, both
// descriptors stay -1, which poll skips, so ReadLine gives an empty line.
class ServedProgram {
 public:
  explicit ServedProgram(const std::string& folder) {
    int out[2];
    int err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::dup2(err[1], STDERR_FILENO);
      // Port 0 leaves the choice of a free port to the system, so the test has to read the address
      // from standard output.
      const char* arguments[] = {TORIVO_PROGRAM, "--serve", "--listen", "127.0.0.1:0", folder.c_str(), nullptr};
      const char* environment[] = {"LANG=C", "PATH=/usr/bin:/bin", nullptr};
      ::execve(TORIVO_PROGRAM, const_cast<char* const*>(arguments), const_cast<char* const*>(environment));
      ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    out_ = out[0];
    err_ = err[0];
  }
  ~ServedProgram() {
    // The child still runs here when an ASSERT leaves the test early. After terminate() it is
    // already reaped and its number may belong to another process, so it must not be signalled.
    if (child_ > 0 && !ended_) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
    if (err_ >= 0) ::close(err_);
  }
  int out() const { return out_; }
  int err() const { return err_; }
  int terminate() {
    ::kill(child_, SIGTERM);
    ended_ = true;
    return WaitForExit(child_, 5s);
  }

 private:
  pid_t child_ = -1;
  int out_ = -1;
  int err_ = -1;
  bool ended_ = false;
};

TEST(ServeCommand, PrintsTheAddressNamesEachAnswerAndEndsOnSigterm) {
  testing_support::ScratchFolder scratch;
  scratch.write("survey/data/data0.txt", testing_support::LunchSurvey());
  ServedProgram program((scratch.path() / "survey").string());
  const std::string address = ReadLine(program.out(), 5s);
  // The text after << is evaluated only on failure, so a passing check takes no line from standard
  // error; reading the answer's name further down depends on that.
  ASSERT_EQ(address.rfind("http://127.0.0.1:", 0), 0u) << address << ReadLine(program.err(), 100ms);
  const testing_support::LoopbackUrl at = testing_support::ParseLoopbackUrl(address);

  testing_support::HttpRequest open;
  open.path = at.path;
  const auto form = testing_support::Exchange(at, open);
  ASSERT_TRUE(form.has_value());
  const std::string cookie = testing_support::CookieValue(form->headers.at("set-cookie"), "torivo_respondent");
  testing_support::HttpRequest send;
  send.method = "POST";
  send.path = at.path + "answer";
  send.headers = {{"Cookie", "torivo_respondent=" + cookie}, {"Content-Type", "application/x-www-form-urlencoded"}};
  // q1=2 counts choices from 1: the file then has 0, 1, 0, 0 under [Q1R]. q3=1 gives 1, 0 under
  // [Q3C], and q2, left out, gives an empty line under [Q2T].
  send.body = "token=" + testing_support::InputValue(form->body, "token") +
              "&q1=2&q3=1&name=" + testing_support::FormEscape("山田");
  const auto sent = testing_support::Exchange(at, send);
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(sent->status, 303);

  const std::string named = ReadLine(program.err(), 5s);
  // An empty name, from a timeout, would make this the data folder itself, which exists; the check
  // of the .ans ending catches that.
  const std::filesystem::path file = scratch.path() / "survey/data" / named;
  ASSERT_TRUE(named.ends_with(".ans") && std::filesystem::exists(file)) << named;
  EXPECT_EQ(testing_support::ReadBytes(file),
            testing_support::Sjis("Browser\r\n山田\r\n[Q1R]\r\n0\r\n1\r\n0\r\n0\r\n[Q2T]\r\n\r\n[Q3C]\r\n1\r\n0\r\n"
                                  "[END]\r\n"));
  EXPECT_EQ(program.terminate(), 0);
}

TEST(ServeCommand, AnAddressItCannotListenOnEndsWithStatusOne) {
  testing_support::ScratchFolder scratch;
  scratch.write("survey/data/data0.txt", testing_support::LunchSurvey());
  const pid_t child = ::fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
    const std::string folder = (scratch.path() / "survey").string();
    const char* arguments[] = {TORIVO_PROGRAM, "--serve", "--listen", "nowhere:1", folder.c_str(), nullptr};
    const char* environment[] = {"LANG=C", nullptr};
    ::execve(TORIVO_PROGRAM, const_cast<char* const*>(arguments), const_cast<char* const*>(environment));
    ::_exit(127);
  }
  // 127 would mean that execve failed and -1 that the program was still running after 5 s, so 1 is
  // the program's own refusal.
  EXPECT_EQ(WaitForExit(child, 5s), 1);
}

}  // namespace
