/*
 * Runs an HTTP daemon of libmicrohttpd in front of one AnswerDesk, which decides every reply. The
 * constructor reads the listen text, starts the daemon and works out the host and port to show.
 * From then on the library's threads call State::Answer, which gathers a request's body in an
 * Arrival, hands the whole request to the desk and queues the reply with the security headers;
 * State::Done frees the Arrival. The threads hold a raw pointer to State, so the daemon must be
 * stopped before State is destroyed.
 */
#include "serving/survey_server.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <mutex>
#include <optional>

#include "base/cp932.h"
#include "base/sentence.h"
#include "serving/answer_desk.h"
#include "serving/listen_address.h"
#include "serving/random_key.h"
#include "serving/serving_texts.h"

namespace serving {

namespace {

// The server's own threads: enough that a slow phone never holds up the class.
constexpr unsigned kThreads = 4;

// One request as it arrives: its body gathered up to the limit.
struct Arrival {
  std::string body;
  // Once set, further pieces of the body are dropped and the desk is told through bodyTooLarge.
  bool tooLarge = false;
};

// An absent header or cookie reads as an empty string, so the desk sees no difference between
// absent and empty.
std::string Header(MHD_Connection* connection, MHD_ValueKind kind, const char* name) {
  const char* value = MHD_lookup_connection_value(connection, kind, name);
  return value == nullptr ? std::string() : std::string(value);
}

// The client's address as text without its port; empty when the library gives none or it is
// neither IPv4 nor IPv6.
std::string ClientOf(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  if (info == nullptr || info->client_addr == nullptr) return {};
  const sockaddr* address = info->client_addr;
  char text[INET6_ADDRSTRLEN] = {};
  if (address->sa_family == AF_INET) {
    ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
  } else if (address->sa_family == AF_INET6) {
    const auto* six = reinterpret_cast<const sockaddr_in6*>(address);
    // An IPv4 client on the dual-stack socket is the same client as on IPv4 alone.
    if (IN6_IS_ADDR_V4MAPPED(&six->sin6_addr)) {
      ::inet_ntop(AF_INET, reinterpret_cast<const unsigned char*>(&six->sin6_addr) + 12, text, sizeof text);
    } else {
      ::inet_ntop(AF_INET6, &six->sin6_addr, text, sizeof text);
    }
  }
  return text;
}

MHD_Result Queue(MHD_Connection* connection, const DeskReply& reply, const AnswerDesk& desk) {
  // The library must copy the body: the reply is a temporary of the caller and is gone before the
  // bytes have been sent.
  MHD_Response* response =
      MHD_create_response_from_buffer(reply.body.size(), const_cast<char*>(reply.body.data()), MHD_RESPMEM_MUST_COPY);
  if (response == nullptr) return MHD_NO;
  if (!reply.body.empty()) MHD_add_response_header(response, "Content-Type", "text/html; charset=utf-8");
  MHD_add_response_header(response, "Cache-Control", "no-store");
  // The key is in the address: no other site learns it from a link, none frames the form. Not "no-referrer":
  // under it browsers send "Origin: null" with the form, which the Origin check must refuse.
  MHD_add_response_header(response, "Referrer-Policy", "same-origin");
  MHD_add_response_header(response, "X-Frame-Options", "DENY");
  MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
  // Nothing is loaded and no script runs; inline style is let through, and the form can be sent to
  // this server only.
  MHD_add_response_header(response, "Content-Security-Policy",
                          "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'");
  if (!reply.location.empty()) MHD_add_response_header(response, "Location", reply.location.c_str());
  if (!reply.setCookie.empty()) {
    MHD_add_response_header(response, "Set-Cookie", desk.cookieHeader(reply.setCookie).c_str());
  }
  const MHD_Result queued = MHD_queue_response(connection, reply.status, response);
  // Gives up this function's own reference; a queued response lives on until the library has sent
  // it.
  MHD_destroy_response(response);
  return queued;
}

std::string Utf8Filled(base::Sentence<2> sentence, std::string_view a, std::string_view b) {
  const std::string_view parts[] = {a, b};
  return base::Fill(sentence, parts);
}

}  // namespace

// The base class is initialised before the members, so `japanese` is converted to CP932 before it
// is moved from.
ServeError::ServeError(std::string japanese, std::string english)
    : base::AppError(base::Cp932FromUtf8(japanese).bytes),
      japanese_(std::move(japanese)),
      english_(std::move(english)) {}

struct SurveyServer::State {
  State(survey::SurveyFolder folder, survey::Survey survey, ServeLimits limits,
        std::function<void(const base::Bytes&)> onAnswer)
      : limits(limits), desk(std::move(folder), std::move(survey), limits, RandomKey(), std::move(onAnswer)) {}

  // The library calls this several times for one request: first with the headers and a null
  // *context, then with each piece of the body, and last with *uploadSize at zero. The Arrival
  // kept in *context ties the calls together. Several pool threads can be in here at once for
  // different requests, so state outside the Arrival is shared.
  static MHD_Result Answer(void* self, MHD_Connection* connection, const char* url, const char* method,
                           const char* /*version*/, const char* upload, size_t* uploadSize, void** context) {
    State& state = *static_cast<State*>(self);
    auto* arrival = static_cast<Arrival*>(*context);
    if (arrival == nullptr) {
      arrival = new Arrival;
      *context = arrival;
      // A body said to be over the limit is never read.
      const std::string length = Header(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
      // A length that does not begin with a digit or overflows counts as too large. Without the
      // header, the limit is enforced on the pieces as they arrive.
      if (!length.empty()) {
        unsigned long long bytes = 0;
        const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bytes);
        arrival->tooLarge = error != std::errc() || bytes > state.limits.requestBytes;
      }
      // MHD_YES without a reply asks for the body. When the body is too large, control goes on to
      // the desk and the reply is queued at once.
      if (!arrival->tooLarge) return MHD_YES;
    } else if (*uploadSize != 0) {
      // Pieces of an oversized body are taken and dropped. Setting *uploadSize to zero below tells
      // the library that the piece is used up; otherwise it would offer the same bytes again.
      if (!arrival->tooLarge) {
        // Tested before appending, so the body never grows past the limit: with a limit of 65536
        // and 65000 bytes held, a piece of 1000 is not added and the whole body is dropped.
        if (arrival->body.size() + *uploadSize > state.limits.requestBytes) {
          arrival->tooLarge = true;
          arrival->body.clear();
        } else {
          arrival->body.append(upload, *uploadSize);
        }
      }
      *uploadSize = 0;
      return MHD_YES;
    }
    DeskRequest request;
    request.method = method;
    request.path = url;
    // The library needs a zero-terminated name; the temporary string lives until the call has
    // returned.
    request.cookie = Header(connection, MHD_COOKIE_KIND, std::string(kRespondentCookie).c_str());
    request.origin = Header(connection, MHD_HEADER_KIND, "Origin");
    request.host = Header(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_HOST);
    request.userAgent = Header(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_USER_AGENT);
    request.client = ClientOf(connection);
    request.body = std::move(arrival->body);
    request.bodyTooLarge = arrival->tooLarge;
    return Queue(connection, state.desk.handle(request), state.desk);
  }

  // Called when a request ends, whether answered or broken off. *context is still null if Answer
  // never ran for it, and deleting null does nothing.
  static void Done(void*, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
    delete static_cast<Arrival*>(*context);
    *context = nullptr;
  }

  ServeLimits limits;
  AnswerDesk desk;
  MHD_Daemon* daemon = nullptr;
  // Held by stop() while it tests and clears `daemon`, so two callers cannot stop the same daemon.
  std::mutex stopping;
  std::string host;      // as the address shows it
  std::string loopback;  // 127.0.0.1 or [::1]
  unsigned port = 0;
};

// Requests can arrive as soon as the daemon runs, before host, loopback and port are filled in
// below; Answer therefore must not use those three.
SurveyServer::SurveyServer(survey::SurveyFolder folder, survey::Survey survey, ServeSettings settings,
                           std::function<void(const base::Bytes& fileName)> onAnswer)
    : state_(std::make_unique<State>(std::move(folder), std::move(survey), settings.limits, std::move(onAnswer))) {
  const std::optional<ListenAddress> listen = ParseListenAddress(settings.listen, kDefaultPort);
  if (!listen) {
    const std::string_view parts[] = {settings.listen};
    throw ServeError(base::Fill(texts::kServeBadListen, parts),
                     "'" + settings.listen + "' is no address to listen on (ADDRESS:PORT)");
  }
  const unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD;
  const ServeLimits& limits = settings.limits;
  // The pool shares the connection limit out among its threads: a thread left with none of it does not
  // wake to stop, so there are never more threads than connections.
  const unsigned connections = std::max(1u, limits.connections);
  // With the default 200 connections this gives 4 threads; with a limit of 2 it gives 2.
  const unsigned threads = std::min(kThreads, connections);
  const auto start = [&](unsigned extra) {
    // Starts out as an empty list of options. For a given address the first entry becomes that
    // socket address, which the library then binds in place of the port argument.
    MHD_OptionItem address[2] = {{MHD_OPTION_END, 0, nullptr}, {MHD_OPTION_END, 0, nullptr}};
    if (!listen->everyAddress) {
      address[0] = {MHD_OPTION_SOCK_ADDR, 0, const_cast<sockaddr_storage*>(&listen->socket)};
    }
    // The options pass through C variable arguments, where nothing converts them: each value must
    // have exactly the type the library reads, hence the casts to unsigned and size_t.
    return MHD_start_daemon(flags | extra, static_cast<uint16_t>(listen->port), nullptr, nullptr, &State::Answer,
                            state_.get(), MHD_OPTION_THREAD_POOL_SIZE, threads, MHD_OPTION_CONNECTION_LIMIT,
                            connections, MHD_OPTION_PER_IP_CONNECTION_LIMIT, limits.connectionsPerAddress,
                            MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(limits.timeout.count()),
                            MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<size_t>(128 * 1024),
                            MHD_OPTION_NOTIFY_COMPLETED, &State::Done, nullptr, MHD_OPTION_ARRAY, address,
                            MHD_OPTION_END);
  };
  if (listen->everyAddress) {
    // Every address, IPv6 and IPv4 on one socket; IPv4 alone where the machine has no IPv6.
    state_->daemon = start(MHD_USE_DUAL_STACK);
    // Follows any failure of the first try, not only a lack of IPv6; the error reported below is
    // then that of the last try.
    if (state_->daemon == nullptr) state_->daemon = start(0);
  } else {
    state_->daemon = start(listen->socket.ss_family == AF_INET6 ? MHD_USE_IPv6 : 0);
  }
  if (state_->daemon == nullptr) {
    // Saved first, because building the strings below may change errno.
    const int error = errno;
    const std::string where =
        settings.listen.empty() ? std::string(":").append(std::to_string(kDefaultPort)) : settings.listen;
    const std::string why = std::strerror(error);
    throw ServeError(Utf8Filled(texts::kServeCannotListen, where, why),
                     std::string("cannot listen on ").append(where).append(": ").append(why));
  }
  // For port 0 the system picks a free port, so the real number has to be asked for after the
  // start.
  const MHD_DaemonInfo* bound = MHD_get_daemon_info(state_->daemon, MHD_DAEMON_INFO_BIND_PORT);
  state_->port = bound != nullptr ? bound->port : listen->port;
  // "Every address" cannot be written in a URL, so one that other devices can use is looked up.
  if (listen->everyAddress) {
    state_->host = LocalNetworkHost();
    state_->loopback = "127.0.0.1";
  } else {
    state_->host = listen->host;
    state_->loopback = listen->socket.ss_family == AF_INET6 ? "[::1]" : "127.0.0.1";
  }
}

// Stops before state_ is released, since the daemon's threads still use it.
SurveyServer::~SurveyServer() { stop(); }

std::string SurveyServer::address() const {
  // An IPv6 host already carries its brackets, so the port can follow it directly.
  return "http://" + state_->host + ":" + std::to_string(state_->port) + "/" + state_->desk.key() + "/";
}

std::string SurveyServer::loopbackAddress() const {
  return "http://" + state_->loopback + ":" + std::to_string(state_->port) + "/" + state_->desk.key() + "/";
}

unsigned SurveyServer::port() const { return state_->port; }

std::size_t SurveyServer::answersReceived() const { return state_->desk.answersReceived(); }

// May be called again, or from several threads: a later caller waits for the lock and then finds
// null. It must not be called from onAnswer, which runs on a server thread that MHD_stop_daemon
// would wait for.
void SurveyServer::stop() {
  const std::lock_guard lock(state_->stopping);
  if (state_->daemon != nullptr) {
    MHD_stop_daemon(state_->daemon);
    state_->daemon = nullptr;
  }
}

}  // namespace serving
