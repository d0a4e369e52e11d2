/*
 * Turns the typed listen text into a socket address ready to bind, and finds a host for the URL
 * when no single address was given. Parsing splits the text at its last colon, reads the port
 * first, then gives the host to inet_pton as IPv6 when it is in brackets and as IPv4 otherwise, so
 * host names are refused. No socket is opened for listening here.
 */
#include "serving/listen_address.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include <charconv>
#include <cstring>

namespace serving {

namespace {

std::optional<unsigned> ParsePort(std::string_view text) {
  unsigned port = 0;
  // Five digits are enough for 65535. from_chars takes no sign for an unsigned number, and the end
  // check below refuses trailing text such as "80a".
  if (text.empty() || text.size() > 5) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (error != std::errc() || end != text.data() + text.size() || port > 65535) return std::nullopt;
  return port;
}

}  // namespace

std::optional<ListenAddress> ParseListenAddress(std::string_view text, unsigned defaultPort) {
  ListenAddress address;
  address.port = defaultPort;
  if (text.empty()) return address;
  // The last colon, because an IPv6 address has colons of its own: "[::1]:8080" splits into
  // "[::1]" and "8080".
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::optional<unsigned> port = ParsePort(text.substr(colon + 1));
  if (!port) return std::nullopt;
  address.port = *port;
  std::string_view host = text.substr(0, colon);
  if (host.empty()) return address;
  address.everyAddress = false;
  if (host.front() == '[') {
    if (host.size() < 3 || host.back() != ']') return std::nullopt;
    const std::string inner(host.substr(1, host.size() - 2));
    sockaddr_in6 six{};
    six.sin6_family = AF_INET6;
    six.sin6_port = htons(static_cast<uint16_t>(address.port));
    if (::inet_pton(AF_INET6, inner.c_str(), &six.sin6_addr) != 1) return std::nullopt;
    std::memcpy(&address.socket, &six, sizeof six);
    address.socketSize = sizeof six;
  } else {
    const std::string inner(host);
    sockaddr_in four{};
    four.sin_family = AF_INET;
    four.sin_port = htons(static_cast<uint16_t>(address.port));
    if (::inet_pton(AF_INET, inner.c_str(), &four.sin_addr) != 1) return std::nullopt;
    std::memcpy(&address.socket, &four, sizeof four);
    address.socketSize = sizeof four;
  }
  address.host = std::string(host);
  return address;
}

std::string LocalNetworkHost() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) == 0) {
    std::string found;
    for (const ifaddrs* entry = list; entry != nullptr && found.empty(); entry = entry->ifa_next) {
      if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
      // A loopback address would lead another device back to itself.
      if ((entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
      char text[INET_ADDRSTRLEN] = {};
      const auto* four = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
      if (::inet_ntop(AF_INET, &four->sin_addr, text, sizeof text) != nullptr) found = text;
    }
    ::freeifaddrs(list);
    if (!found.empty()) return found;
  }
  // One byte is held back, so the zeroed buffer stays terminated even when a long name is cut off.
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) == 0 && name[0] != '\0') return name;
  return "localhost";
}

}  // namespace serving
