#pragma once
// Test helper: a tiny HTTP/1.1 client for the server's tests, talking only to 127.0.0.1 or ::1. Each
// exchange opens a connection, sends one request, reads until the server closes it or the time runs out.
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct HttpReply {
  int status = 0;
  std::map<std::string, std::string> headers;  // by lower-case name; a repeated header's last value
  std::string body;
};

struct HttpRequest {
  std::string method = "GET";
  std::string path = "/";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;  // sent with Content-Length when not empty, or when the method is POST
};

// A loopback URL's parts: "http://127.0.0.1:8080/key/" gives host "127.0.0.1", port 8080, path "/key/".
struct LoopbackUrl {
  std::string host;
  unsigned port = 0;
  std::string path;
};
LoopbackUrl ParseLoopbackUrl(const std::string& url);

// Nothing when the connection cannot be made or the server sends no whole status line in time.
std::optional<HttpReply> Exchange(const LoopbackUrl& at, const HttpRequest& request,
                                  std::chrono::milliseconds time = std::chrono::seconds(5));

// A connection opened and left idle, for the tests of connection limits; closed when it goes.
class OpenConnection {
 public:
  explicit OpenConnection(const LoopbackUrl& at);
  ~OpenConnection();
  OpenConnection(const OpenConnection&) = delete;
  OpenConnection& operator=(const OpenConnection&) = delete;
  bool connected() const { return fd_ >= 0; }
  // Whether the server has closed it (read gives end of file or an error within `time`).
  bool closedByServer(std::chrono::milliseconds time) const;

 private:
  int fd_ = -1;
};

// The text between "name=" and the next ';' of a Set-Cookie value.
std::string CookieValue(const std::string& setCookie, const std::string& name);

// The value="..." of the input named `name` in a page, as the page writes it (escaped).
std::string InputValue(const std::string& page, const std::string& name);

// Form-encodes a value: every byte but letters and digits as %XX.
std::string FormEscape(const std::string& value);

}  // namespace testing_support
