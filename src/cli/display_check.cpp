/*
 * Tests whether the displays named in the environment have a server behind them, by opening a
 * connection to each and closing it again. UnreachableDisplays gives the X name to X11Reach and
 * the Wayland name to WaylandReach, which turn it into a socket path or a host and port for
 * ConnectLocal and ConnectTcp. The answer comes back as a Reach, and only Unreachable counts
 * against a display: a check that fails for another reason lets the window try. Nothing is kept
 * between calls.
 */
#include "cli/display_check.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace cli {

namespace {

bool Named(const char* value) { return value != nullptr && *value != '\0'; }

// Unknown must stay apart from Unreachable: it covers a check that could not be made, a timeout
// and errors outside NoServer's list, and never gets a display reported.
enum class Reach { Reachable, Unreachable, Unknown };

// Errors of a connection that say no server is there.
bool NoServer(int error) {
  // An error left out here, such as EACCES, gives Unknown, since something may well be there.
  return error == ENOENT || error == ECONNREFUSED || error == ENOTDIR || error == EHOSTUNREACH ||
         error == ENETUNREACH || error == EADDRNOTAVAIL;
}

// Connects to a local socket by its path; an abstract one (Linux) starts with '\0'.
Reach ConnectLocal(std::string_view path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // One byte stays free for the terminator: where sun_path has 108 bytes, a path of 107 passes and
  // one of 108 gives Unknown.
  if (path.size() >= sizeof address.sun_path) return Reach::Unknown;
  std::memcpy(address.sun_path, path.data(), path.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return Reach::Unknown;
  // An abstract name is every byte the length covers, so the unused zeros of sun_path must not be
  // counted. "\0/tmp/.X11-unix/X0" counts 18 bytes after the offset.
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
  const int connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length);
  // Saved before close, which may change errno; it means something only when connect failed.
  const int error = errno;
  ::close(fd);
  if (connected == 0) return Reach::Reachable;
  return NoServer(error) ? Reach::Unreachable : Reach::Unknown;
}

// A connection that does not answer within this is left to Qt.
constexpr int kConnectMilliseconds = 5000;

Reach ConnectOne(const addrinfo& address) {
  // Non-blocking, so that connect returns at once and poll sets the limit on the wait.
  const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, address.ai_protocol);
  if (fd < 0) return Reach::Unknown;
  int error = 0;
  if (::connect(fd, address.ai_addr, address.ai_addrlen) != 0) {
    error = errno;
    if (error == EINPROGRESS) {
      pollfd waiting{fd, POLLOUT, 0};
      // With one descriptor, 1 means the attempt has ended, well or badly; 0 is the timeout and -1
      // a failed poll.
      if (::poll(&waiting, 1, kConnectMilliseconds) != 1) {
        ::close(fd);
        return Reach::Unknown;
      }
      // A writable socket may still have failed to connect. SO_ERROR replaces EINPROGRESS with the
      // outcome, 0 when connected.
      socklen_t size = sizeof error;
      if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
    }
  }
  ::close(fd);
  if (error == 0) return Reach::Reachable;
  return NoServer(error) ? Reach::Unreachable : Reach::Unknown;
}

Reach ConnectTcp(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const int looked = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
  // Only a name that does not resolve counts as no server; another lookup failure, such as
  // EAI_AGAIN, may pass and gives Unknown.
  if (looked == EAI_NONAME) return Reach::Unreachable;
  if (looked != 0) return Reach::Unknown;
  Reach reach = Reach::Unreachable;
  for (const addrinfo* address = found; address != nullptr && reach != Reach::Reachable; address = address->ai_next) {
    const Reach one = ConnectOne(*address);
    // A later Unreachable does not replace an Unknown: one address refused and one timed out give
    // Unknown in either order. The time limit holds for each address, not for the whole host.
    if (one != Reach::Unreachable) reach = one;
  }
  ::freeaddrinfo(found);
  return reach;
}

// The first that is reached, or else Unknown if any is, or else Unreachable.
Reach Either(Reach first, Reach second) {
  if (first == Reach::Reachable || second == Reach::Reachable) return Reach::Reachable;
  return first == Reach::Unknown || second == Reach::Unknown ? Reach::Unknown : Reach::Unreachable;
}

constexpr int kX11TcpPort = 6000;

// An X display, "[protocol/][host]:number[.screen]", tried as the X library tries it: a host (other than
// "unix") over TCP; else the local socket, abstract and then in /tmp/.X11-unix, and for ":n" alone
// TCP on this machine at last.
Reach X11Reach(std::string_view display) {
  if (display.starts_with('/')) return Reach::Unknown;  // a socket's own path (launchd)
  std::string_view protocol;
  if (const std::size_t slash = display.find('/'); slash != std::string_view::npos) {
    protocol = display.substr(0, slash);
    display.remove_prefix(slash + 1);
  }
  // The last colon, because an IPv6 host has colons of its own: "::1:0" gives the host "::1" and
  // the number "0".
  const std::size_t colon = display.rfind(':');
  if (colon == std::string_view::npos || (colon > 0 && display[colon - 1] == ':')) return Reach::Unknown;  // DECnet
  const std::string host(display.substr(0, colon));
  std::string_view number = display.substr(colon + 1);
  number = number.substr(0, number.find('.'));
  int displayNumber = -1;
  const auto parsed = std::from_chars(number.data(), number.data() + number.size(), displayNumber);
  // The whole number must be digits, so "1a" is refused. The upper bound, 65535 - 6000 = 59535,
  // keeps the port in range; display 10 is port 6010.
  if (number.empty() || parsed.ptr != number.data() + number.size() || parsed.ec != std::errc() || displayNumber < 0 ||
      displayNumber > 0xFFFF - kX11TcpPort) {
    return Reach::Unknown;
  }
  if (!protocol.empty() && protocol != "unix" && protocol != "tcp" && protocol != "inet" && protocol != "inet6") {
    return Reach::Unknown;
  }
  if (protocol != "unix" && !host.empty() && host != "unix") return ConnectTcp(host, kX11TcpPort + displayNumber);
  const std::string path = "/tmp/.X11-unix/X" + std::to_string(displayNumber);
  Reach reach = Either(ConnectLocal(std::string(1, '\0') + path), ConnectLocal(path));
  // An Unknown from the local sockets stands and is not tried over TCP. For ":1" with neither
  // socket there, port 6001 on localhost decides.
  if (reach == Reach::Unreachable && protocol.empty() && host.empty()) {
    reach = ConnectTcp("localhost", kX11TcpPort + displayNumber);
  }
  return reach;
}

// A Wayland display: a path, or a name in the runtime folder.
Reach WaylandReach(std::string_view display, const char* runtimeDir) {
  if (display.starts_with('/')) return ConnectLocal(display);
  if (!Named(runtimeDir)) return Reach::Unreachable;  // the Wayland library finds no socket without it
  return ConnectLocal(std::string(runtimeDir) + "/" + std::string(display));
}

}  // namespace

bool DisplayNamed(const char* display, const char* waylandDisplay, const char* qtPlatform) {
  return Named(display) || Named(waylandDisplay) || Named(qtPlatform);
}

bool DisplayNamedInEnvironment() {
  return DisplayNamed(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM"));
}

std::vector<std::string> UnreachableDisplays(const DisplayEnvironment& environment) {
  if (Named(environment.qtPlatform) || Named(environment.waylandSocket)) return {};
  std::vector<std::string> unreachable;
  if (Named(environment.display)) {
    // A display that may work ends the check with an empty list, and the Wayland one is then not
    // tried.
    if (X11Reach(environment.display) != Reach::Unreachable) return {};
    unreachable.emplace_back(environment.display);
  }
  if (Named(environment.waylandDisplay)) {
    // This also drops an X display already found unreachable, since one display that may work is
    // enough.
    if (WaylandReach(environment.waylandDisplay, environment.runtimeDir) != Reach::Unreachable) return {};
    unreachable.emplace_back(environment.waylandDisplay);
  }
  return unreachable;
}

DisplayEnvironment DisplayEnvironmentOfProcess() {
  // The values follow the order of the struct's fields; all are of one type, so a swapped pair
  // would still compile. The pointers are getenv's own and the struct owns nothing.
  return {std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM"),
          std::getenv("XDG_RUNTIME_DIR"), std::getenv("WAYLAND_SOCKET")};
}

}  // namespace cli
