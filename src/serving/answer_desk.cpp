/*
 * Takes each request from its path to a reply: handle() checks the key, settles which respondent
 * cookie applies and picks the page, and send() carries a posted form through its checks to the
 * answer file. The tokens, respondents, recent sendings and totals are shared between threads
 * under mutex_, which is released while the form page is built and the file is written. send()
 * therefore reserves room and marks the respondent as writing, writes without the lock, then
 * settles or undoes the reservation under it.
 */
#include "serving/answer_desk.h"

#include <optional>
#include <utility>

#include "answering/answer_check.h"
#include "answering/answer_file_bytes.h"
#include "answering/answer_file_writer.h"
#include "base/errors.h"
#include "serving/browser_name.h"
#include "serving/form_decoding.h"
#include "serving/form_page.h"
#include "serving/random_key.h"
#include "serving/sent_form.h"
#include "serving/serving_texts.h"

namespace serving {

namespace {

// Whether two keys are the same, in a time that tells nothing of where they first differ.
bool SameKey(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char differ = 0;
  // The OR keeps any difference found: 'a' ^ 'b' is 3, and later equal characters, which give 0,
  // cannot clear it.
  for (std::size_t i = 0; i < a.size(); ++i) differ |= static_cast<unsigned char>(a[i] ^ b[i]);
  return differ == 0;
}

DeskReply Page(std::string body) {
  DeskReply reply;
  reply.status = 200;
  reply.body = std::move(body);
  return reply;
}

// A 303 makes the browser fetch the location with GET, so a reload afterwards does not repeat a
// POST.
DeskReply SeeOther(std::string location) {
  DeskReply reply;
  reply.status = 303;
  reply.location = std::move(location);
  return reply;
}

}  // namespace

AnswerDesk::AnswerDesk(survey::SurveyFolder folder, survey::Survey survey, ServeLimits limits, std::string key,
                       std::function<void(const base::Bytes& fileName)> onAnswer)
    : folder_(std::move(folder)),
      survey_(std::move(survey)),
      limits_(limits),
      key_(std::move(key)),
      onAnswer_(std::move(onAnswer)) {}

std::size_t AnswerDesk::answersReceived() const {
  const std::lock_guard lock(mutex_);
  return received_;
}

std::string AnswerDesk::cookieHeader(std::string_view value) const {
  // Half a school day: a pupil who comes back to the address from the same browser is the same respondent.
  return std::string(kRespondentCookie) + "=" + std::string(value) + "; Path=/" + key_ +
         "/; Max-Age=43200; HttpOnly; SameSite=Strict";
}

std::string AnswerDesk::newToken(const std::string& cookie) {
  std::string token = RandomKey();
  tokens_.emplace(token, cookie);
  tokenOrder_.push_back(token);
  // A used token leaves tokens_ at once but stays in tokenOrder_ until it reaches the front, where
  // erasing it again does nothing. tokens_ is thus never larger than tokenOrder_, and bounding the
  // queue bounds both.
  while (tokenOrder_.size() > kMaxTokens) {
    tokens_.erase(tokenOrder_.front());
    tokenOrder_.pop_front();
  }
  return token;
}

DeskReply AnswerDesk::formPage(const std::string& cookie, const answering::Answers& answers, std::string problem) {
  FormPageContent content;
  content.key = key_;
  content.answers = answers;
  content.problem = std::move(problem);
  {
    const std::lock_guard lock(mutex_);
    content.token = newToken(cookie);
  }
  return Page(FormPage(survey_, content));
}

// Takes no lock, so send() may call it with mutex_ held. formPage() locks mutex_ itself and would
// deadlock there.
DeskReply AnswerDesk::notice(unsigned status, std::string_view sentence) const {
  DeskReply reply;
  reply.status = status;
  reply.body = NoticePage(key_, sentence);
  return reply;
}

bool AnswerDesk::sameOrigin(const DeskRequest& request) const {
  return request.origin.empty() || request.origin == "http://" + request.host;
}

DeskReply AnswerDesk::handle(const DeskRequest& request) {
  const std::string root = "/" + key_ + "/";
  // The size is tested first, so that the part compared has the root's full length. The key
  // without its closing slash is redirected; anything else gets the default 404.
  if (request.path.size() < root.size() || !SameKey(std::string_view(request.path).substr(0, root.size()), root)) {
    if (SameKey(request.path, "/" + key_)) return SeeOther(root);
    return {};
  }
  const std::string page = request.path.substr(root.size());

  // A browser without the cookie (or with one of an earlier session) is a new respondent.
  std::string cookie = request.cookie;
  std::string newCookie;
  if (cookie.size() != RandomKey().size()) {
    newCookie = RandomKey();
    cookie = newCookie;
  }

  DeskReply reply;
  if (request.method == "GET" && (page.empty() || page == "edit")) {
    std::optional<answering::Answers> sent;
    {
      // The answers are copied out, because another request may change the entry once the lock is
      // released.
      const std::lock_guard lock(mutex_);
      const auto found = respondents_.find(cookie);
      if (found != respondents_.end()) sent = found->second.answers;
    }
    if (sent && page.empty()) {
      reply = Page(ReceivedPage(survey_, key_));
    } else {
      reply = formPage(cookie, sent ? *sent : answering::Answers{}, {});
    }
  } else if (request.method == "POST" && page == "next") {
    if (!sameOrigin(request)) return notice(403, texts::kPageOtherSite);
    // A fresh cookie makes the next person on the same device a new respondent; the earlier one's
    // entry and file stay as they are.
    newCookie = RandomKey();
    reply = SeeOther(root);
  } else if (request.method == "POST" && page == "answer") {
    reply = send(request, cookie);
  } else {
    return {};
  }
  // Empty when the browser keeps the cookie it sent.
  reply.setCookie = newCookie;
  return reply;
}

DeskReply AnswerDesk::send(const DeskRequest& request, const std::string& cookie) {
  if (!sameOrigin(request)) return notice(403, texts::kPageOtherSite);
  if (request.bodyTooLarge) return notice(413, texts::kPageTooLarge);
  const std::optional<std::vector<FormField>> fields = DecodeForm(request.body);
  std::optional<SentForm> form;
  if (fields) form = ReadSentForm(survey_, *fields);
  if (!form) return notice(400, texts::kPageBadForm);
  {
    // The token is used up here, whatever comes of the sending: a reload or a second press sends it again.
    const std::lock_guard lock(mutex_);
    // The token must also belong to this cookie. A browser that sent no cookie has just been given
    // a new one in handle(), so no token matches and it gets the 403.
    const auto token = tokens_.find(form->token);
    if (token == tokens_.end() || token->second != cookie) return notice(403, texts::kPageTokenUsed);
    tokens_.erase(token);
  }
  answering::Answers& answers = form->answers;
  // Set before the size is measured below, since the name becomes part of the file.
  answers.computer = BrowserName(request.userAgent);
  if (const std::optional<answering::AnswerRefusal> refusal = answering::CheckAnswers(survey_, answers)) {
    return formPage(cookie, answers, answering::RefusalMessage(*refusal));
  }
  const std::size_t size = answering::AnswerFileBytes(survey_, answers).size();

  base::Bytes replacing;
  std::size_t replacedSize = 0;
  {
    const std::lock_guard lock(mutex_);
    Respondent* respondent = nullptr;
    if (const auto found = respondents_.find(cookie); found != respondents_.end()) respondent = &found->second;
    // Two forms open in one browser have different tokens, so only this flag keeps them from
    // writing the same respondent's file at once.
    if (respondent != nullptr && respondent->writing) return notice(409, texts::kPageTokenUsed);
    const Clock::time_point now = Clock::now();
    // Addresses quiet for a minute are forgotten, so that the book stays as small as the class.
    if (sent_.size() > kMaxAddresses) {
      std::erase_if(sent_, [now](const auto& entry) {
        return entry.second.empty() || now - entry.second.back() >= std::chrono::minutes(1);
      });
    }
    // Looked up after the clean-up above, which could otherwise erase the entry this reference
    // points to. Times are added under the lock, so the oldest is in front.
    std::deque<Clock::time_point>& sent = sent_[request.client];
    while (!sent.empty() && now - sent.front() >= std::chrono::minutes(1)) sent.pop_front();
    if (sent.size() >= limits_.answersPerAddressPerMinute) return notice(429, texts::kPageTooManyAnswers);
    if (respondent != nullptr) replacedSize = respondent->bytes;
    const bool newFile = respondent == nullptr;
    // A replacement is judged by the total it will leave: with 1000 bytes held, an old file of 300
    // and a new one of 400, 1100 is compared with the limit. Until the write ends both files are
    // counted, 1400; success then takes off the 300, failure the 400.
    if ((newFile && files_ >= limits_.answerFiles) || bytes_ - replacedSize + size > limits_.diskBytes) {
      return notice(507, texts::kPageSessionFull);
    }
    sent.push_back(now);
    if (newFile) {
      ++files_;
      respondent = &respondents_[cookie];
    } else {
      replacing = respondent->fileName;
    }
    bytes_ += size;
    respondent->writing = true;
  }

  base::Bytes name;
  bool written = false;
  try {
    if (replacing.empty()) {
      name = answering::WriteAnswerFile(folder_, survey_, answers);
    } else {
      answering::ReplaceAnswerFile(folder_, survey_, answers, replacing);
      name = replacing;
    }
    written = true;
  } catch (const base::AppError&) {
  }

  {
    const std::lock_guard lock(mutex_);
    Respondent& respondent = respondents_[cookie];
    respondent.writing = false;
    if (!written) {
      bytes_ -= size;
      // Only a first answer loses its entry; a failed replacement keeps the earlier file name,
      // answers and size on record.
      if (replacing.empty()) {
        --files_;
        respondents_.erase(cookie);
      }
      return notice(500, texts::kPageNotSaved);
    }
    bytes_ -= replacedSize;
    respondent.fileName = name;
    respondent.answers = answers;
    respondent.bytes = size;
    ++received_;
  }
  // Called after the lock is released, so that the callback can ask answersReceived() without
  // deadlock.
  if (onAnswer_) onAnswer_(name);
  // After the sending, the page that says it arrived: a reload of it sends nothing again.
  return SeeOther("/" + key_ + "/");
}

}  // namespace serving
