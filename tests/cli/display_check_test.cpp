// A display named but not there is told before Qt is asked for it, and one that takes a connection, or one
// the check cannot tell about, is left to Qt. Displays of the test's own: sockets that listen, or none.
#include "cli/display_check.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/message_texts.h"
#include "support/scratch_folder.h"

namespace {

using Displays = std::vector<std::string>;

// A socket that listens on a local path (abstract when it starts with '\0') or a TCP port of this machine;
// none when the address is taken.
class Listener {
 public:
  static std::optional<Listener> Local(const std::string& path) {
    Listener listener(::socket(AF_UNIX, SOCK_STREAM, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
    if (::bind(listener.fd_, reinterpret_cast<const sockaddr*>(&address), length) != 0) return std::nullopt;
    if (::listen(listener.fd_, 4) != 0) return std::nullopt;
    return listener;
  }
  static std::optional<Listener> Tcp(int port) {
    Listener listener(::socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener.fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return std::nullopt;
    if (::listen(listener.fd_, 4) != 0) return std::nullopt;
    return listener;
  }
  Listener(Listener&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  ~Listener() {
    if (fd_ >= 0) ::close(fd_);
  }

 private:
  explicit Listener(int fd) : fd_(fd) {}
  int fd_;
};

// The machine's X display numbers, held while a case uses one: cases run at once (ctest --parallel) would
// otherwise pick the same free number, and one's listening server would be the other's missing display.
class DisplayNumbersHeld {
 public:
  DisplayNumbersHeld() : fd_(::open("/tmp/torivo-display-check.lock", O_RDONLY | O_CREAT | O_CLOEXEC, 0666)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~DisplayNumbersHeld() {
    if (fd_ >= 0) ::close(fd_);
  }
  DisplayNumbersHeld(const DisplayNumbersHeld&) = delete;
  DisplayNumbersHeld& operator=(const DisplayNumbersHeld&) = delete;

 private:
  int fd_;
};

// An X display number with nothing behind it (no socket of either kind, no TCP port), found by taking its
// addresses for a moment.
int FreeX11Display() {
  for (int number = 240; number < 400; ++number) {
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    if (std::filesystem::exists(path)) continue;
    if (Listener::Local(std::string(1, '\0') + path) && Listener::Tcp(6000 + number)) return number;
  }
  return -1;
}

Displays Unreachable(const char* display, const char* wayland, const char* runtimeDir = nullptr,
                     const char* qtPlatform = nullptr) {
  return cli::UnreachableDisplays({display, wayland, qtPlatform, runtimeDir, nullptr});
}

TEST(DisplayCheck, AnX11DisplayWithNoServerIsToldAndOneThatListensIsLeftToQt) {
  const DisplayNumbersHeld held;
  const int number = FreeX11Display();
  ASSERT_GE(number, 0);
  const std::string local = std::string(":").append(std::to_string(number));
  const std::string screen = local + ".0";
  const std::string tcp = "127.0.0.1:" + std::to_string(number);
  EXPECT_EQ(Unreachable(local.c_str(), nullptr), Displays{local});
  EXPECT_EQ(Unreachable(screen.c_str(), nullptr), Displays{screen});
  EXPECT_EQ(Unreachable(tcp.c_str(), nullptr), Displays{tcp});
  {
    const auto server = Listener::Local(std::string(1, '\0') + "/tmp/.X11-unix/X" + std::to_string(number));
    ASSERT_TRUE(server);
    EXPECT_EQ(Unreachable(local.c_str(), nullptr), Displays{});
    EXPECT_EQ(Unreachable(("unix/" + local).c_str(), nullptr), Displays{});
  }
  {
    const auto server = Listener::Tcp(6000 + number);
    ASSERT_TRUE(server);
    EXPECT_EQ(Unreachable(tcp.c_str(), nullptr), Displays{});
    EXPECT_EQ(Unreachable(local.c_str(), nullptr), Displays{});  // the X library's last try
  }
  // Forms the check does not know, and a platform the user chose: Qt decides.
  for (const char* unknown : {"/private/tmp/launch-x/org.x:0", "host::0", "no display", ":x"}) {
    EXPECT_EQ(Unreachable(unknown, nullptr), Displays{}) << unknown;
  }
  EXPECT_EQ(Unreachable(local.c_str(), nullptr, nullptr, "xcb"), Displays{});
}

TEST(DisplayCheck, AWaylandDisplayIsItsSocketInTheRuntimeFolder) {
  const DisplayNumbersHeld held;
  testing_support::ScratchFolder runtime;
  const std::string dir = runtime.path().string();
  EXPECT_EQ(Unreachable(nullptr, "wayland-7", dir.c_str()), Displays{"wayland-7"});
  EXPECT_EQ(Unreachable(nullptr, "wayland-7"), Displays{"wayland-7"});  // no runtime folder: none to find
  {
    const auto compositor = Listener::Local(dir + "/wayland-7");
    ASSERT_TRUE(compositor);
    EXPECT_EQ(Unreachable(nullptr, "wayland-7", dir.c_str()), Displays{});
    EXPECT_EQ(Unreachable(nullptr, (dir + "/wayland-7").c_str()), Displays{});
  }
  // The socket left behind by a compositor that is gone refuses the connection.
  ASSERT_TRUE(std::filesystem::exists(runtime.path() / "wayland-7"));
  EXPECT_EQ(Unreachable(nullptr, "wayland-7", dir.c_str()), Displays{"wayland-7"});

  // Both named: the window may try when either is there; told of both when neither is.
  const int number = FreeX11Display();
  ASSERT_GE(number, 0);
  const std::string x11 = std::string(":").append(std::to_string(number));
  EXPECT_EQ(Unreachable(x11.c_str(), "wayland-7", dir.c_str()), (Displays{x11, "wayland-7"}));
  const auto compositor = Listener::Local(dir + "/wayland-8");
  EXPECT_EQ(Unreachable(x11.c_str(), "wayland-8", dir.c_str()), Displays{});
}

TEST(DisplayCheck, TheMessageNamesEachDisplayInTheUsersLanguage) {
  using cli::Language;
  EXPECT_EQ(cli::DisplaysNotOpenedText({":99"}, Language::English),
            "torivo3-syuukei: cannot open display ':99'; use --tally to tally without a window\n");
  EXPECT_EQ(cli::DisplaysNotOpenedText({":99", "wayland-0"}, Language::English),
            "torivo3-syuukei: cannot open display ':99' or 'wayland-0'; use --tally to tally without a window\n");
  EXPECT_EQ(cli::DisplaysNotOpenedText({":99"}, Language::Japanese),
            "torivo3-syuukei: ディスプレイ ':99' を開けません。ウィンドウなしで集計するには --tally を使って下さい\n");
  EXPECT_EQ(cli::NoDisplayText(Language::English),
            "torivo3-syuukei: no display; use --tally to tally without a window\n");
  EXPECT_EQ(cli::NoDisplayText(Language::Japanese),
            "torivo3-syuukei: ディスプレイがありません。ウィンドウなしで集計するには --tally を使って下さい\n");
}

}  // namespace
