#pragma once
// Where the server listens, as the teacher types it: "ADDRESS:PORT" with an IPv4 address or an IPv6 one in
// brackets ("192.168.1.10:8080", "[::1]:8080"), ":PORT" or nothing for every address of the machine.
#include <sys/socket.h>

#include <optional>
#include <string>
#include <string_view>

namespace serving {

struct ListenAddress {
  bool everyAddress = true;   // no address given: every address, IPv6 and IPv4
  sockaddr_storage socket{};  // with an address: that address and the port
  socklen_t socketSize = 0;
  unsigned port = 0;
  std::string host;  // the address as a URL names it ("192.168.1.10", "[::1]"); empty for every address
};

// Nothing when the text is no such address; `defaultPort` when the text is empty.
std::optional<ListenAddress> ParseListenAddress(std::string_view text, unsigned defaultPort);

// The machine's address on the local network as a URL names it: the first interface that is up, not the
// loopback, with an IPv4 address; else the host name.
std::string LocalNetworkHost();

}  // namespace serving
