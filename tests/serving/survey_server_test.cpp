/*
 * Drives a real survey server over loopback HTTP and checks both what a browser is told and what
 * lands in the answer folder. The fixture starts a server on a port the system picks, and its
 * helpers send requests, carrying the cookie and form token from one reply into the next request
 * as a browser would. A test therefore starts a server first, opens the form to obtain both
 * values, and posts an answer built from them. Results are then read back from the folder's files,
 * the server's count of answers and the reply's status and text.
 */
#include "serving/survey_server.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "answering/answer_folder.h"
#include "base/file_calls.h"
#include "support/document_of_values.h"
#include "support/faulty_file_calls.h"
#include "support/file_bytes.h"
#include "support/loopback_http.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"
#include "tally/folder_tally.h"
#include "tally/respondent_rows.h"

namespace {

using survey::QuestionKind;
using testing_support::Exchange;
using testing_support::FormEscape;
using testing_support::HttpReply;
using testing_support::HttpRequest;
using testing_support::LoopbackUrl;

// Sent with each post() as the User-Agent. The expected answer files begin with "iPhone Safari",
// so their first line depends on this text.
constexpr const char* kIphone =
    "Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
    "Version/17.0 Mobile/15E148 Safari/604.1";

// Questions are numbered by their order here, so the fields q1, q2 and q3 and the file's sections
// [Q1R], [Q2T] and [Q3C] all follow from it. Reordering or adding a question changes the expected
// files below.
survey::Survey LunchSurvey() {
  return testing_support::SurveyOf({"給食アンケート",
                                    "今月の給食について",
                                    {{QuestionKind::OneChoice, "おいしい？", {"はい", "ふつう", "いいえ"}},
                                     {QuestionKind::FreeText, "ひとこと"},
                                     {QuestionKind::SeveralChoices, "好きな献立", {"カレー", "うどん"}}}});
}

// A browser of its own: the respondent cookie it was given, the form's token it last saw.
struct Browser {
  // Empty means no Cookie header is sent at all, as on a first visit.
  std::string cookie;
  // Stays as it was when a page has no token field, so after an answer it still holds the token
  // already used.
  std::string token;
};

class ServingTest : public testing::Test {
 protected:
  // Port 0 lets the system choose a free port, so the real one must be read back into at_. A
  // second call in one test puts a new server in place of the old over the same folder; files
  // already written stay there.
  void serve(serving::ServeLimits limits = {}) {
    serving::ServeSettings settings;
    settings.listen = "127.0.0.1:0";
    settings.limits = limits;
    server_ = std::make_unique<serving::SurveyServer>(folder_.folder(), survey_, settings,
                                                      [this](const base::Bytes&) { ++answered_; });
    at_ = testing_support::ParseLoopbackUrl(server_->loopbackAddress());
  }

  // A missing reply fails the test without ending it, because an ASSERT cannot be used in a
  // function that returns a value. The caller then sees a default reply and its own expectations
  // run on that.
  HttpReply exchange(HttpRequest request) {
    const std::optional<HttpReply> reply = Exchange(at_, request);
    EXPECT_TRUE(reply.has_value());
    return reply.value_or(HttpReply{});
  }

  // The empty page name asks for the key's own path, which already ends in a slash; "edit" is
  // simply appended to it. Both cookie and token are updated from the reply, so a later post()
  // follows on from this page.
  HttpReply get(Browser& browser, const std::string& page = "") {
    HttpRequest request;
    request.path = at_.path + page;
    if (!browser.cookie.empty()) request.headers.emplace_back("Cookie", "torivo_respondent=" + browser.cookie);
    HttpReply reply = exchange(request);
    keepCookie(browser, reply);
    const std::string token = testing_support::InputValue(reply.body, "token");
    if (!token.empty()) browser.token = token;
    return reply;
  }

  // The caller's headers go first and the usual ones are added after them, which lets a test add
  // an Origin. A form that comes back in the reply renews the token, so the next answer() can be
  // sent without another get().
  HttpReply post(Browser& browser, const std::string& page, const std::string& body,
                 std::vector<std::pair<std::string, std::string>> headers = {}) {
    HttpRequest request;
    request.method = "POST";
    request.path = at_.path + page;
    request.body = body;
    request.headers = std::move(headers);
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    request.headers.emplace_back("User-Agent", kIphone);
    if (!browser.cookie.empty()) request.headers.emplace_back("Cookie", "torivo_respondent=" + browser.cookie);
    HttpReply reply = exchange(request);
    keepCookie(browser, reply);
    const std::string token = testing_support::InputValue(reply.body, "token");
    if (!token.empty()) browser.token = token;
    return reply;
  }

  // A new browser that has opened the form.
  Browser opened() {
    Browser browser;
    const HttpReply reply = get(browser);
    EXPECT_EQ(reply.status, 200);
    EXPECT_FALSE(browser.cookie.empty());
    EXPECT_FALSE(browser.token.empty());
    return browser;
  }

  // The rest must already be form-encoded, as nothing is escaped here; FormEscape does that for
  // text a test puts in itself.
  static std::string answer(const Browser& browser, const std::string& rest) {
    return "token=" + browser.token + "&" + rest;
  }

  std::vector<std::string> answerFiles() const { return testing_support::SortedEntries(folder_.data()); }

  // With no file it returns an empty text after the failed expectation, so that front() is never
  // called on an empty list.
  std::string onlyFile() const {
    const std::vector<std::string> files = answerFiles();
    EXPECT_EQ(files.size(), 1u);
    return files.empty() ? std::string() : testing_support::ReadBytes(folder_.data() / files.front());
  }

  // A reply without the header leaves the cookie alone, as a browser keeps what it has.
  static void keepCookie(Browser& browser, const HttpReply& reply) {
    const auto set = reply.headers.find("set-cookie");
    if (set != reply.headers.end()) browser.cookie = testing_support::CookieValue(set->second, "torivo_respondent");
  }

  // Declared before server_ and so destroyed after it: the folder outlasts the server that writes
  // into it.
  answering_tests::AnswerFolder folder_;
  survey::Survey survey_ = LunchSurvey();
  std::unique_ptr<serving::SurveyServer> server_;
  LoopbackUrl at_;
  // Raised by the callback handed to the server and read by the test's own thread, hence atomic.
  std::atomic<int> answered_{0};
};

// Texts are percent-escaped UTF-8. The picks become one line per choice in the file: q1=2 of three
// choices gives 0, 1, 0, and q3=1 with q3=2 gives 1, 1.
constexpr const char* kLunchAnswer = "q1=2&q2=%E3%81%8A%E3%81%8B%E3%82%8F%E3%82%8A&q3=1&q3=2&name=%E5%B1%B1%E7%94%B0";
const std::string kLunchFile = testing_support::Sjis(
    "iPhone Safari\r\n山田\r\n[Q1R]\r\n0\r\n1\r\n0\r\n[Q2T]\r\nおかわり\r\n[Q3C]\r\n1\r\n1\r\n[END]\r\n");

// The path is a slash, 22 key characters and a slash, 24 in all. Letters, digits, "-" and "_" make
// 64 possible characters, 6 bits each, so 22 of them have room for 132 bits.
TEST_F(ServingTest, TheAddressCarriesAnUnguessableKey) {
  serve();
  const std::string address = server_->address();
  EXPECT_EQ(address.rfind("http://127.0.0.1:", 0), 0u) << address;
  EXPECT_EQ(at_.path.size(), 1 + 22 + 1u);
  for (const char c : at_.path.substr(1, 22))
    EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_');
  EXPECT_NE(at_.port, 0u);
  EXPECT_EQ(address, server_->loopbackAddress());
}

// The reply is a redirect to the form's address, so a browser's reload fetches a page instead of
// posting again. The file is compared byte for byte and then read by the real tally, which shows
// that what the server writes is what the tally takes in.
TEST_F(ServingTest, AnAnswerSentIsWrittenAndTalliedAsSent) {
  serve();
  Browser browser = opened();
  const HttpReply sent = post(browser, "answer", answer(browser, kLunchAnswer));
  EXPECT_EQ(sent.status, 303);
  EXPECT_EQ(sent.headers.at("location"), at_.path);
  EXPECT_EQ(onlyFile(), kLunchFile);
  EXPECT_EQ(server_->answersReceived(), 1u);
  EXPECT_EQ(answered_.load(), 1);

  tally::RespondentRows rows;
  tally::TallyObserver quiet;
  const tally::TallyOutcome tallied = tally::TallyFolder(folder_.folder(), survey_, rows, quiet);
  EXPECT_EQ(tallied.figures.respondents, 1u);
  // Row 0 is the only respondent, and the cell is that of question 2, the free text, held as CP932
  // bytes.
  EXPECT_EQ(rows.get(0, tally::RespondentCell(2, 1)), testing_support::Sjis("おかわり"));

  // The browser that has answered is offered to correct it or to let the next person answer.
  const HttpReply back = get(browser);
  EXPECT_NE(back.body.find("回答を直す"), std::string::npos);
  EXPECT_NE(back.body.find("次の人が回答する"), std::string::npos);
  // No token field means this page is not the form, so nothing can be sent from it directly.
  EXPECT_EQ(back.body.find("name=\"token\""), std::string::npos);
}

// A header that is missing makes at() throw, which fails the test as well. The cookie's Path must
// be the key's path, so a browser sends it back only beneath that address.
TEST_F(ServingTest, EveryPageCarriesTheHeadersThatKeepTheKeyAndFormToItself) {
  serve();
  Browser browser;
  const HttpReply reply = get(browser);
  EXPECT_EQ(reply.headers.at("content-type"), "text/html; charset=utf-8");
  EXPECT_EQ(reply.headers.at("referrer-policy"), "same-origin");
  EXPECT_EQ(reply.headers.at("cache-control"), "no-store");
  const std::string cookie = reply.headers.at("set-cookie");
  EXPECT_NE(cookie.find("; Path=" + at_.path + ";"), std::string::npos) << cookie;
  EXPECT_NE(cookie.find("HttpOnly"), std::string::npos);
  EXPECT_NE(cookie.find("SameSite=Strict"), std::string::npos);
}

// Cookie and token are genuine here, so the path alone is what gets refused. An empty body and no
// cookie keep the reply from telling whether a survey is served at all.
TEST_F(ServingTest, WithoutTheKeyNothingIsToldAndNothingWritten) {
  serve();
  Browser browser = opened();
  const std::string key = at_.path.substr(1, 22);
  std::string wrong = key;
  // Swaps the first character for one that surely differs, whatever the key: A becomes B, and
  // anything else becomes A.
  wrong[0] = wrong[0] == 'A' ? 'B' : 'A';
  const std::vector<std::string> paths = {"/",
                                          "/answer",
                                          "/" + wrong + "/",
                                          "/" + wrong + "/answer",
                                          "/" + key + "x/",
                                          "/" + key + "/../",
                                          "/" + key + "/other",
                                          "/favicon.ico"};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    for (const char* method : {"GET", "POST"}) {
      HttpRequest request;
      request.method = method;
      request.path = path;
      if (request.method == "POST") request.body = answer(browser, kLunchAnswer);
      request.headers.emplace_back("Cookie", "torivo_respondent=" + browser.cookie);
      const HttpReply reply = exchange(request);
      EXPECT_EQ(reply.status, 404);
      EXPECT_EQ(reply.body, "");
      EXPECT_EQ(reply.headers.count("set-cookie"), 0u);
    }
  }
  EXPECT_TRUE(answerFiles().empty());
}

// Each case gets a freshly opened browser, so a token used up or replaced in one case cannot
// decide the next. Requests without a fitting token, cookie or origin expect 403, an oversized
// body 413, and contents that do not fit the form 400.
TEST_F(ServingTest, ASendingNotMadeFromTheFormIsRefusedAndNothingWritten) {
  serve();
  struct Refusal {
    std::string what;
    std::function<HttpReply(Browser&)> send;
    int status;
  };
  const std::vector<Refusal> refusals = {
      {"no token", [&](Browser& b) { return post(b, "answer", kLunchAnswer); }, 403},
      {"a made-up token", [&](Browser& b) { return post(b, "answer", std::string("token=abc&") + kLunchAnswer); }, 403},
      {"another respondent's token",
       [&](Browser& b) {
         // Both browsers are real respondents and the token is unused; only the pairing of cookie
         // and token is wrong.
         Browser other = opened();
         other.token = b.token;
         return post(other, "answer", answer(other, kLunchAnswer));
       },
       403},
      {"no cookie",
       [&](Browser& b) {
         // The token is genuine, so the refusal rests on the absent cookie.
         Browser bare{"", b.token};
         return post(bare, "answer", answer(bare, kLunchAnswer));
       },
       403},
      {"another site's page",
       [&](Browser& b) {
         return post(b, "answer", answer(b, kLunchAnswer), {{"Origin", "http://evil.example"}});
       },
       403},
      {"a look-alike origin",
       [&](Browser& b) {
         // The server's own origin with more text after the port, which a comparison of the
         // beginning alone would accept.
         return post(b, "answer", answer(b, kLunchAnswer),
                     {{"Origin", "http://127.0.0.1:" + std::to_string(at_.port) + ".evil"}});
       },
       403},
      {"a body over 64 KiB",
       [&](Browser& b) { return post(b, "answer", answer(b, kLunchAnswer) + "&x=" + std::string(64 * 1024, 'a')); },
       413},
      {"no form", [&](Browser& b) { return post(b, "answer", answer(b, "q1=%zz")); }, 400},
      {"a choice the form has not", [&](Browser& b) { return post(b, "answer", answer(b, "q1=9")); }, 400},
      {"a question the survey has not", [&](Browser& b) { return post(b, "answer", answer(b, "q4=1")); }, 400},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    Browser browser = opened();
    const HttpReply reply = refusal.send(browser);
    EXPECT_EQ(reply.status, refusal.status);
    EXPECT_NE(reply.body.find("送信できませんでした"), std::string::npos);
    EXPECT_TRUE(answerFiles().empty());
  }
  EXPECT_EQ(server_->answersReceived(), 0u);
}

TEST_F(ServingTest, AReloadOrASecondPressSendsNothingAgain) {
  serve();
  Browser browser = opened();
  // Built once and posted twice, so the second request repeats the token that the first one used
  // up.
  const std::string body = answer(browser, kLunchAnswer);
  EXPECT_EQ(post(browser, "answer", body).status, 303);
  const HttpReply again = post(browser, "answer", body);
  EXPECT_EQ(again.status, 403);
  EXPECT_NE(again.body.find("もう送信されたか"), std::string::npos);
  EXPECT_EQ(onlyFile(), kLunchFile);
  EXPECT_EQ(server_->answersReceived(), 1u);
}

// The status is 200 because the reply is the form again, with a message, rather than an error
// page. The message must name U+1F600, a character CP932 has no bytes for, and the name and the
// pick must still be filled in. post() takes the new token from that form.
TEST_F(ServingTest, WhatTheWriterRefusesComesBackOnTheFormWithTheEntriesKept) {
  serve();
  Browser browser = opened();
  const HttpReply reply = post(browser, "answer", answer(browser, "q1=1&q1=2&name=" + FormEscape("山田😀")));
  EXPECT_EQ(reply.status, 200);
  EXPECT_NE(reply.body.find("送信できませんでした："), std::string::npos);
  EXPECT_NE(reply.body.find("U+1F600"), std::string::npos);
  EXPECT_NE(reply.body.find("value=\"山田😀\""), std::string::npos);
  EXPECT_NE(reply.body.find("name=\"q1\" value=\"2\" checked"), std::string::npos);
  EXPECT_TRUE(answerFiles().empty());
  // The form it came back on sends.
  EXPECT_EQ(post(browser, "answer", answer(browser, kLunchAnswer)).status, 303);
  EXPECT_EQ(onlyFile(), kLunchFile);
}

TEST_F(ServingTest, CorrectingReplacesTheSameFileAndTheNextPersonMakesANewOne) {
  serve();
  Browser browser = opened();
  ASSERT_EQ(post(browser, "answer", answer(browser, kLunchAnswer)).status, 303);
  const std::vector<std::string> first = answerFiles();
  ASSERT_EQ(first.size(), 1u);

  // Opening the edit page also hands the browser a fresh token, without which the correction below
  // would be refused like a second press.
  const HttpReply edit = get(browser, "edit");
  EXPECT_NE(edit.body.find("name=\"q1\" value=\"2\" checked"), std::string::npos);
  EXPECT_NE(edit.body.find("value=\"おかわり\""), std::string::npos);
  EXPECT_NE(edit.body.find("value=\"山田\""), std::string::npos);
  // Fields left out are cleared, not kept from the first answer: q1=3 gives 0, 0, 1, the free text
  // becomes an empty line and both choices of question 3 become 0.
  ASSERT_EQ(post(browser, "answer", answer(browser, "q1=3&name=" + FormEscape("山田"))).status, 303);
  EXPECT_EQ(answerFiles(), first);
  const std::string corrected = testing_support::Sjis(
      "iPhone Safari\r\n山田\r\n[Q1R]\r\n0\r\n0\r\n1\r\n[Q2T]\r\n\r\n[Q3C]\r\n0\r\n0\r\n[END]\r\n");
  EXPECT_EQ(onlyFile(), corrected);

  // The next pupil on the same tablet: a new respondent, whose answer never replaces the first one's.
  const std::string firstCookie = browser.cookie;
  // The redirect brings a new cookie, which post() stores in the browser; from here on it is
  // another respondent.
  const HttpReply next = post(browser, "next", "");
  EXPECT_EQ(next.status, 303);
  EXPECT_NE(browser.cookie, firstCookie);
  const HttpReply form = get(browser);
  EXPECT_NE(form.body.find("name=\"token\""), std::string::npos);
  EXPECT_EQ(form.body.find("checked"), std::string::npos);
  EXPECT_EQ(get(browser, "edit").body.find("山田"), std::string::npos);
  ASSERT_EQ(post(browser, "answer", answer(browser, kLunchAnswer)).status, 303);
  const std::vector<std::string> both = answerFiles();
  ASSERT_EQ(both.size(), 2u);
  // Read by its name, since onlyFile() expects a single file and there are now two.
  EXPECT_EQ(testing_support::ReadBytes(folder_.data() / first.front()), corrected);
  // A correction counts as an answer received: the first, its correction and the next person's
  // make 3, though only two files exist.
  EXPECT_EQ(server_->answersReceived(), 3u);
}

TEST_F(ServingTest, AnotherRespondentsAnswerIsNeverShownNorReplaced) {
  serve();
  Browser first = opened();
  ASSERT_EQ(post(first, "answer", answer(first, kLunchAnswer)).status, 303);
  Browser second = opened();
  EXPECT_EQ(get(second, "edit").body.find("山田"), std::string::npos);
  // A cookie made up, or a token of the first's taken to another browser, reaches nothing of the first's.
  Browser guessed{std::string(22, 'A'), ""};
  // The made-up cookie must lead to no one's entries.
  EXPECT_EQ(get(guessed, "edit").body.find("山田"), std::string::npos);
  get(first, "edit");
  // The first's edit page has just given it an unused token, so the 403 comes from the token
  // belonging to another respondent and not from its having been spent.
  second.token = first.token;
  EXPECT_EQ(post(second, "answer", answer(second, "q1=1")).status, 403);
  EXPECT_EQ(onlyFile(), kLunchFile);
}

// One lowered limit, with the name traced when its round fails.
struct LimitCase {
  std::string what;
  serving::ServeLimits limits;
};

// Over the limit from one address the server takes the connection and closes it at once; over the limit in
// all it takes no more, and a further one waits unanswered. Either way nothing is written.
TEST_F(ServingTest, TooManyConnectionsInAllOrFromOneAddressAreRefused) {
  // Sent through Exchange directly, because the fixture's exchange() counts a missing reply as a
  // failure and here it is the expected result.
  HttpRequest request;
  request.path = at_.path;
  {
    SCOPED_TRACE("per address");
    serving::ServeLimits perAddress;
    perAddress.connectionsPerAddress = 2;
    serve(perAddress);
    // Three at once: the server's threads count them in whatever order they take them, keep two and close
    // the third, whichever it is.
    const testing_support::OpenConnection one(at_), two(at_), three(at_);
    ASSERT_TRUE(one.connected() && two.connected() && three.connected());
    // Asks each connection without waiting, so it can be called again and again in the loop below.
    const auto closed = [&] {
      int count = 0;
      for (const testing_support::OpenConnection* open : {&one, &two, &three}) {
        if (open->closedByServer(std::chrono::milliseconds(0))) ++count;
      }
      return count;
    };
    // The closing happens on the server's side some time after the connections are made, so it is
    // polled every 20 ms for up to 5 seconds. The loop leaves as soon as one is closed, and the
    // count must then be exactly one.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (closed() == 0 && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(closed(), 1);
    // The two kept are counted: a fourth is closed too.
    EXPECT_FALSE(Exchange(at_, request, std::chrono::milliseconds(500)).has_value());
    EXPECT_TRUE(answerFiles().empty());
  }
  {
    SCOPED_TRACE("in all");
    serving::ServeLimits inAll;
    inAll.connections = 2;
    serve(inAll);
    // The first two are taken in the order they came (the system hands them out so); the third waits.
    const testing_support::OpenConnection one(at_), two(at_);
    ASSERT_TRUE(one.connected() && two.connected());
    // The third gets no reply within half a second because the first two, still open, fill the
    // limit.
    EXPECT_FALSE(Exchange(at_, request, std::chrono::milliseconds(500)).has_value());
    EXPECT_TRUE(answerFiles().empty());
  }
  // Once they are gone, a browser is served again.
  Browser browser;
  EXPECT_EQ(get(browser).status, 200);
}

// Nothing is sent on the connection, so only the one-second time-out can end it; waiting up to 4
// seconds leaves room for a slow machine.
TEST_F(ServingTest, AnIdleConnectionIsClosedAfterTheTimeOut) {
  serving::ServeLimits limits;
  limits.timeout = std::chrono::seconds(1);
  serve(limits);
  testing_support::OpenConnection idle(at_);
  ASSERT_TRUE(idle.connected());
  EXPECT_TRUE(idle.closedByServer(std::chrono::seconds(4)));
}

TEST_F(ServingTest, OverASessionsLimitsAClearPageAndNothingMoreWritten) {
  serving::ServeLimits perMinute;
  perMinute.answersPerAddressPerMinute = 1;
  serving::ServeLimits files;
  files.answerFiles = 1;
  serving::ServeLimits disk;
  // Room for one answer file and 10 bytes more, so an identical second file cannot fit.
  disk.diskBytes = kLunchFile.size() + 10;
  for (const LimitCase& c :
       {LimitCase{"answers per minute", perMinute}, LimitCase{"answer files", files}, LimitCase{"disk bytes", disk}}) {
    SCOPED_TRACE(c.what);
    // The folder is shared by the rounds while each has its own server. Files left from the round
    // before would count against the new limits and upset onlyFile().
    for (const std::string& name : answerFiles()) std::filesystem::remove(folder_.data() / name);
    serve(c.limits);
    Browser first = opened();
    ASSERT_EQ(post(first, "answer", answer(first, kLunchAnswer)).status, 303);
    Browser second = opened();
    const HttpReply over = post(second, "answer", answer(second, kLunchAnswer));
    // Either status is accepted in each round, so the test does not fix which limit gives which.
    EXPECT_TRUE(over.status == 429 || over.status == 507) << over.status;
    EXPECT_NE(over.body.find("送信できませんでした"), std::string::npos);
    EXPECT_EQ(onlyFile(), kLunchFile);
  }
}

TEST_F(ServingTest, AFullDiskWritesNothingAndSaysSo) {
  serve();
  Browser browser = opened();
  // Declared outside the block so that it outlives the scope that puts it in use. With room for 0
  // bytes, no answer can be stored.
  testing_support::FaultyFileCalls full = testing_support::FaultyFileCalls::DiskWithRoom(0);
  {
    const base::ScopedFileCalls scoped(full);
    const HttpReply reply = post(browser, "answer", answer(browser, kLunchAnswer));
    EXPECT_EQ(reply.status, 500);
    EXPECT_NE(reply.body.find("回答を保存できませんでした"), std::string::npos);
  }
  EXPECT_TRUE(answerFiles().empty());
  EXPECT_EQ(server_->answersReceived(), 0u);
  // Room again: the same respondent sends from the form opened anew.
  get(browser);
  EXPECT_EQ(post(browser, "answer", answer(browser, kLunchAnswer)).status, 303);
  EXPECT_EQ(onlyFile(), kLunchFile);
}

TEST_F(ServingTest, ServesOnIpv6Loopback) {
  serving::ServeSettings settings;
  settings.listen = "[::1]:0";
  try {
    server_ = std::make_unique<serving::SurveyServer>(folder_.folder(), survey_, settings);
  } catch (const serving::ServeError&) {
    GTEST_SKIP() << "no IPv6 loopback here";
  }
  EXPECT_EQ(server_->address().rfind("http://[::1]:", 0), 0u);
  at_ = testing_support::ParseLoopbackUrl(server_->loopbackAddress());
  Browser browser;
  EXPECT_EQ(get(browser).status, 200);
}

// With no host before the port the server listens on every address. The address it shows must be
// one others can reach, not loopback, yet end in the same port and key; the test itself still
// connects over loopback.
TEST_F(ServingTest, OnEveryAddressTheAddressShownIsTheMachinesOnTheNetwork) {
  serving::ServeSettings settings;
  settings.listen = ":0";
  server_ = std::make_unique<serving::SurveyServer>(folder_.folder(), survey_, settings);
  at_ = testing_support::ParseLoopbackUrl(server_->loopbackAddress());
  const std::string address = server_->address();
  const std::string tail = ":" + std::to_string(server_->port()) + at_.path;
  EXPECT_EQ(address.rfind("http://", 0), 0u);
  EXPECT_TRUE(address.ends_with(tail)) << address;
  EXPECT_EQ(address.find("127.0.0.1"), std::string::npos) << address;
  Browser browser;
  EXPECT_EQ(get(browser).status, 200);
}

// The bad texts are two without a port, a port above 65535, an IPv4 part above 255, a bracket left
// open and a port that is no number. Each message, in Japanese and in English, must repeat the
// text as given so the user can see what was wrong.
TEST(SurveyServer, AnAddressItCannotListenOnIsTold) {
  answering_tests::AnswerFolder folder;
  for (const char* listen : {"nowhere", "127.0.0.1", "127.0.0.1:99999", "999.1.1.1:80", "[::1:80", "1.2.3.4:x"}) {
    SCOPED_TRACE(listen);
    serving::ServeSettings settings;
    settings.listen = listen;
    try {
      serving::SurveyServer server(folder.folder(), LunchSurvey(), settings);
      ADD_FAILURE() << "served";
    } catch (const serving::ServeError& error) {
      EXPECT_NE(error.japanese().find(listen), std::string::npos);
      EXPECT_NE(error.english().find(listen), std::string::npos);
    }
  }
  // A port already taken.
  serving::ServeSettings settings;
  settings.listen = "127.0.0.1:0";
  serving::SurveyServer first(folder.folder(), LunchSurvey(), settings);
  // The first server lives until the test ends and holds its port, so a second on the same number
  // must throw.
  settings.listen = "127.0.0.1:" + std::to_string(first.port());
  EXPECT_THROW(serving::SurveyServer(folder.folder(), LunchSurvey(), settings), serving::ServeError);
}

}  // namespace
