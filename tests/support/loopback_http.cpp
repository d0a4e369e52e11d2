/*
 * Speaks just enough HTTP over plain sockets to test a server on this machine. A URL is split into
 * host, port and path; an exchange connects, sends one request with "Connection: close", gathers
 * bytes until the server closes or time runs out, and only then parses them as one reply.
 * Exchanges and idle connections share one connecting function, which refuses other hosts. The
 * remaining functions take cookie and form values out of replies and encode values for a next
 * request.
 */
#include "support/loopback_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <stdexcept>

namespace testing_support {

namespace {

// Gives a connected socket that the caller must close, or -1 when the connection fails. Only the
// two literal addresses pass, so no name is looked up and "localhost" throws too.
int Connect(const LoopbackUrl& at) {
  std::string host = at.host;
  // A URL writes an IPv6 host in brackets, "[::1]"; they are taken off for the comparison here,
  // while the Host header keeps them.
  if (host.size() > 2 && host.front() == '[') host = host.substr(1, host.size() - 2);
  if (host != "127.0.0.1" && host != "::1") throw std::invalid_argument("tests talk only to loopback: " + host);
  int fd = -1;
  if (host == "::1") {
    sockaddr_in6 six{};
    six.sin6_family = AF_INET6;
    six.sin6_port = htons(static_cast<uint16_t>(at.port));
    six.sin6_addr = in6addr_loopback;
    fd = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&six), sizeof six) != 0) {
      ::close(fd);
      fd = -1;
    }
  } else {
    sockaddr_in four{};
    four.sin_family = AF_INET;
    four.sin_port = htons(static_cast<uint16_t>(at.port));
    four.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&four), sizeof four) != 0) {
      ::close(fd);
      fd = -1;
    }
  }
  return fd;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

LoopbackUrl ParseLoopbackUrl(const std::string& url) {
  const std::string scheme = "http://";
  if (url.rfind(scheme, 0) != 0) throw std::invalid_argument("no http URL: " + url);
  const std::size_t slash = url.find('/', scheme.size());
  const std::string authority = url.substr(scheme.size(), slash - scheme.size());
  // The last colon, since an IPv6 host has its own: "[::1]:8080" splits into "[::1]" and "8080".
  const std::size_t colon = authority.rfind(':');
  LoopbackUrl parts;
  parts.host = authority.substr(0, colon);
  parts.port = static_cast<unsigned>(std::stoul(authority.substr(colon + 1)));
  parts.path = slash == std::string::npos ? "/" : url.substr(slash);
  return parts;
}

std::optional<HttpReply> Exchange(const LoopbackUrl& at, const HttpRequest& request, std::chrono::milliseconds time) {
  const int fd = Connect(at);
  if (fd < 0) return std::nullopt;
  std::string text = request.method + " " + request.path + " HTTP/1.1\r\nHost: " + at.host + ":" +
                     std::to_string(at.port) + "\r\nConnection: close\r\n";
  for (const auto& [name, value] : request.headers) text += name + ": " + value + "\r\n";
  // An empty POST still states a length of 0, so the server knows that no body follows.
  if (!request.body.empty() || request.method == "POST") {
    text += "Content-Length: " + std::to_string(request.body.size()) + "\r\n";
  }
  text += "\r\n" + request.body;
  for (std::size_t sent = 0; sent < text.size();) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE could end
    // the test process.
    const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;  // the server may answer and close before the whole body is read
    sent += static_cast<std::size_t>(n);
  }
  std::string received;
  // One deadline covers the whole reply: each poll waits only for what is left, so a server
  // sending byte by byte cannot stretch it.
  const auto until = std::chrono::steady_clock::now() + time;
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd wait{fd, POLLIN, 0};
    if (::poll(&wait, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[16384];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    received.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  const std::size_t headEnd = received.find("\r\n\r\n");
  if (received.rfind("HTTP/1.", 0) != 0 || headEnd == std::string::npos) return std::nullopt;
  HttpReply reply;
  // In "HTTP/1.1 200 OK" the three digits start at index 9, after the version and a space.
  reply.status = std::stoi(received.substr(9, 3));
  std::size_t line = received.find("\r\n") + 2;
  // The last header's line break is the one at headEnd, so stepping past it ends the loop.
  while (line < headEnd) {
    const std::size_t end = received.find("\r\n", line);
    const std::string header = received.substr(line, end - line);
    const std::size_t colon = header.find(':');
    if (colon != std::string::npos) {
      std::size_t value = colon + 1;
      while (value < header.size() && header[value] == ' ') ++value;
      reply.headers[Lower(header.substr(0, colon))] = header.substr(value);
    }
    line = end + 2;
  }
  reply.body = received.substr(headEnd + 4);
  return reply;
}

OpenConnection::OpenConnection(const LoopbackUrl& at) : fd_(Connect(at)) {}

OpenConnection::~OpenConnection() {
  if (fd_ >= 0) ::close(fd_);
}

// A connection never made counts as closed. Silence until the time is up means still open; once
// the socket is readable, peeking tells waiting data from end of file or an error without
// consuming the byte.
bool OpenConnection::closedByServer(std::chrono::milliseconds time) const {
  if (fd_ < 0) return true;
  pollfd wait{fd_, POLLIN, 0};
  if (::poll(&wait, 1, static_cast<int>(time.count())) <= 0) return false;
  char byte = 0;
  return ::recv(fd_, &byte, 1, MSG_PEEK) <= 0;
}

std::string CookieValue(const std::string& setCookie, const std::string& name) {
  const std::string start = name + "=";
  if (setCookie.rfind(start, 0) != 0) return {};
  // For "id=abc; Path=/" and "id" this takes 6 - 3 = 3 characters, "abc". Without a ';' the count
  // exceeds the text and substr gives the rest.
  return setCookie.substr(start.size(), setCookie.find(';') - start.size());
}

std::string InputValue(const std::string& page, const std::string& name) {
  const std::size_t input = page.find("name=\"" + name + "\"");
  if (input == std::string::npos) return {};
  // The search runs forward from the name, so the page must write an input's name before its
  // value.
  const std::size_t value = page.find("value=\"", input);
  if (value == std::string::npos) return {};
  const std::size_t from = value + 7;
  return page.substr(from, page.find('"', from) - from);
}

std::string FormEscape(const std::string& value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : value) {
    // Unsigned, because a negative char is not valid for isalnum and would give a wrong table
    // index. '/' is 0x2F: 2 and 15 pick "%2F".
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte)) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

}  // namespace testing_support
