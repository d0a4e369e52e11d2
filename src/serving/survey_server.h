#pragma once
// One survey served on the school network over HTTP, so that pupils answer on their own devices: a form page
// under an unguessable access key, every answer written through the answer writer into the survey's data
// folder. Knows no window: the serving dialog and `--serve` are front ends of it.
//
// The pages (all under http://HOST:PORT/KEY/, KEY being 22 URL-safe characters of 128 random bits):
//   GET  /KEY/          the form; a new respondent gets the respondent cookie, a respondent who has
//                       answered gets the page that offers 回答を直す and 次の人が回答する
//   GET  /KEY/edit      the form again, filled with the respondent's answer as sent (回答を直す)
//   POST /KEY/next      a new respondent on the same device (次の人が回答する): a new cookie, the empty form
//   POST /KEY/answer    the form sent (application/x-www-form-urlencoded, UTF-8)
// Any other path, or a wrong key: 404 with an empty page.
//
// The form's fields (names as the page gives them):
//   token   hidden: the one-time token of this form; checked and used up on sending
//   name    text: the respondent's name (inside the fieldset whose legend is 名前)
//   qN      question N (1 to 10): radio value "1".."5" for one choice; check boxes value "1".."5",
//           the field repeated for several choices; a one-line text for free text
// The respondent cookie is "torivo_respondent" (HttpOnly, SameSite=Strict, Path=/KEY/).
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "base/bytes.h"
#include "base/errors.h"
#include "survey/survey.h"
#include "survey/survey_folder.h"

namespace serving {

// The port served on when none is asked for; the README names it for the firewall.
inline constexpr unsigned kDefaultPort = 8080;

struct ServeLimits {
  std::size_t requestBytes = 64 * 1024;  // a request's body; a larger one is refused unread
  unsigned connections = 200;            // connections open at once, in all
  unsigned connectionsPerAddress = 40;   // from one address (a class behind one router shares one)
  std::chrono::seconds timeout{15};      // an idle connection is closed after this
  unsigned answersPerAddressPerMinute = 120;
  std::size_t answerFiles = 2000;            // answer files written or replaced by one session
  std::size_t diskBytes = 16 * 1024 * 1024;  // what those files may take on the disk, in all
};

struct ServeSettings {
  std::string listen;  // "ADDRESS:PORT" as typed (IPv4, [IPv6]), or empty: every address, kDefaultPort
  ServeLimits limits{};
};

// The server cannot serve (no such address, port taken, a listen text that is no address). The message is
// for the user, Japanese and English as the command line's messages are (CP932 bytes).
class ServeError : public base::AppError {
 public:
  // Both UTF-8; the error's message is the Japanese in CP932, for the window's error box.
  ServeError(std::string japanese, std::string english);
  const std::string& japanese() const { return japanese_; }
  const std::string& english() const { return english_; }

 private:
  std::string japanese_;
  std::string english_;
};

// Serves one survey folder until stopped or destroyed.
class SurveyServer {
 public:
  // Raises ServeError when it cannot listen. `onAnswer` is called on the server's thread with each new or
  // replaced answer file's name.
  SurveyServer(survey::SurveyFolder folder, survey::Survey survey, ServeSettings settings,
               std::function<void(const base::Bytes& fileName)> onAnswer = {});
  ~SurveyServer();
  SurveyServer(const SurveyServer&) = delete;
  SurveyServer& operator=(const SurveyServer&) = delete;

  std::string address() const;          // the URL to open on a pupil's device, with the access key
  std::string loopbackAddress() const;  // the same URL on 127.0.0.1 (::1 when served on IPv6 only), for tests
  unsigned port() const;                // the port listened on (the one given by the system for port 0)
  std::size_t answersReceived() const;  // answer files written or replaced so far
  void stop();                          // ends serving; waits for the requests being answered

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace serving
