#pragma once
// What the server answers to each request, without the HTTP library: the access key, the respondents and
// their cookies, the forms' one-time tokens, the limits of a session, and every answer written through the
// answer writer. Safe to call from the server's threads at once. Nothing of a request is written anywhere
// but the answer file's own contents; the client's address is held in memory for the per-address limit only.
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "answering/answers.h"
#include "base/bytes.h"
#include "serving/survey_server.h"
#include "survey/survey.h"
#include "survey/survey_folder.h"

namespace serving {

inline constexpr std::string_view kRespondentCookie = "torivo_respondent";

struct DeskRequest {
  std::string method;     // "GET", "POST", ...
  std::string path;       // as asked for: "/KEY/", "/KEY/answer", ...
  std::string cookie;     // the respondent cookie's value; empty when none was sent
  std::string origin;     // the Origin header; empty when the browser sent none
  std::string host;       // the Host header
  std::string userAgent;  // the User-Agent header
  std::string client;     // the peer's address
  std::string body;
  bool bodyTooLarge = false;  // the body was over the limit and was not read
};

struct DeskReply {
  unsigned status = 404;
  std::string body;       // the page (UTF-8 HTML); empty for 404
  std::string location;   // where a 303 sends the browser
  std::string setCookie;  // a new respondent's cookie value, to be set
};

class AnswerDesk {
 public:
  using Clock = std::chrono::steady_clock;

  AnswerDesk(survey::SurveyFolder folder, survey::Survey survey, ServeLimits limits, std::string key,
             std::function<void(const base::Bytes& fileName)> onAnswer);

  DeskReply handle(const DeskRequest& request);
  const std::string& key() const { return key_; }
  std::size_t answersReceived() const;
  // The Set-Cookie header's value for a respondent's cookie.
  std::string cookieHeader(std::string_view value) const;

  // The tokens held at most: a flood of page views drops the oldest forms' tokens, never grows without end.
  static constexpr std::size_t kMaxTokens = 20000;
  // Addresses counted for the per-minute limit before those quiet for a minute are dropped.
  static constexpr std::size_t kMaxAddresses = 1000;

 private:
  struct Respondent {
    base::Bytes fileName;  // the answer file written for this respondent
    answering::Answers answers;
    std::size_t bytes = 0;
    bool writing = false;
  };

  DeskReply formPage(const std::string& cookie, const answering::Answers& answers, std::string problem);
  DeskReply notice(unsigned status, std::string_view sentence) const;
  DeskReply send(const DeskRequest& request, const std::string& cookie);
  bool sameOrigin(const DeskRequest& request) const;
  std::string newToken(const std::string& cookie);  // with mutex_ held

  survey::SurveyFolder folder_;
  survey::Survey survey_;
  ServeLimits limits_;
  std::string key_;
  std::function<void(const base::Bytes&)> onAnswer_;

  mutable std::mutex mutex_;
  std::map<std::string, std::string> tokens_;  // token -> the respondent cookie it was given to
  std::deque<std::string> tokenOrder_;
  std::map<std::string, Respondent> respondents_;              // by cookie: those who have answered
  std::map<std::string, std::deque<Clock::time_point>> sent_;  // by client: answers in the last minute
  std::size_t files_ = 0;
  std::size_t bytes_ = 0;
  std::size_t received_ = 0;
};

}  // namespace serving
