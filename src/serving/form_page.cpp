/*
 * Builds the HTML pages a pupil's browser sees: the form, the confirmation after sending and the
 * notice of a refusal. Each is one string opened by Head() and closed by kTail, with the style
 * inline. Survey texts are converted from CP932 on the way in, and survey, answer and notice texts
 * are escaped where they enter the markup. The form's action and the other links lead back to the
 * paths that AnswerDesk::handle() knows.
 */
#include "serving/form_page.h"

#include "base/cp932.h"
#include "base/sentence.h"
#include "serving/html_escape.h"
#include "serving/serving_texts.h"

namespace serving {

namespace {

// Large tap targets and a readable size from a 4-inch phone to a projector.
constexpr std::string_view kStyle =
    "body{font-family:sans-serif;font-size:18px;line-height:1.5;margin:0 auto;max-width:40em;padding:0.75em}"
    "h1{font-size:1.4em}fieldset{border:1px solid #888;border-radius:6px;margin:0 0 1em;padding:0.5em 0.75em}"
    "legend{font-weight:bold;padding:0 0.25em}label{display:block;padding:0.5em 0;min-height:2em}"
    "input[type=radio],input[type=checkbox]{width:1.5em;height:1.5em;vertical-align:middle;margin-right:0.5em}"
    "input[type=text]{box-sizing:border-box;width:100%;font-size:1em;padding:0.5em}"
    "button{font-size:1.1em;padding:0.75em 1.5em;margin:0.5em 0;min-width:50%}"
    ".problem{color:#a00000;border:2px solid #a00000;padding:0.5em;font-weight:bold}";

std::string Text(const base::Bytes& cp932) { return EscapeHtml(base::Utf8FromCp932(cp932)); }

// Escapes the title itself, so callers pass it unescaped: given the result of Text(), a title with
// "&" would show as "&amp;". Leaves the body open for the caller to fill and close with kTail.
std::string Head(std::string_view title) {
  std::string page = "<!DOCTYPE html>\n<html lang=\"ja\"><head><meta charset=\"utf-8\">";
  page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">";
  page += "<title>" + EscapeHtml(title) + "</title><style>";
  page += kStyle;
  page += "</style></head><body>\n";
  return page;
}

constexpr std::string_view kTail = "</body></html>\n";

void AddQuestion(std::string& page, int number, const survey::Question& question,
                 const answering::QuestionAnswer& answer) {
  // All choices of a question share this name: radio buttons so form one group, and ticked
  // checkboxes arrive as repeated fields, such as q3=1&q3=4.
  const std::string field = std::string("q").append(std::to_string(number));
  page += "<fieldset><legend>" + Text(question.text) + "</legend>\n";
  if (question.isFreeText()) {
    page += "<input type=\"text\" name=\"" + field + "\" aria-label=\"" + Text(question.text) + "\" value=\"" +
            EscapeHtml(answer.text) + "\">\n";
  } else {
    const char* type = question.kind == survey::QuestionKind::OneChoice ? "radio" : "checkbox";
    for (int choice = 1; choice <= survey::kChoices; ++choice) {
      // The value sent is the choice's own number, so skipping an empty one does not shift the
      // rest: with only 1 and 3 filled, the values are still 1 and 3.
      if (question.choice(choice).empty()) continue;
      page += std::string("<label><input type=\"") + type + "\" name=\"" + field + "\" value=\"" +
              std::to_string(choice) + "\"" + (answer.pick(choice) ? " checked" : "") + ">" +
              Text(question.choice(choice)) + "</label>\n";
    }
  }
  page += "</fieldset>\n";
}

// An empty page gives the root: "/KEY/" for the key "KEY". The leading slash makes the link
// independent of the page it stands on.
std::string Path(std::string_view key, std::string_view page) {
  return std::string("/").append(key).append("/").append(page);
}

}  // namespace

std::string FormPage(const survey::Survey& survey, const FormPageContent& content) {
  std::string page = Head(base::Utf8FromCp932(survey.title));
  page += "<h1>" + Text(survey.title) + "</h1>\n";
  if (!survey.description.empty()) page += "<p>" + Text(survey.description) + "</p>\n";
  // Set when a sent form was refused; content.answers then holds what was sent, so the pupil
  // corrects it instead of starting again.
  if (!content.problem.empty()) {
    const std::string_view parts[] = {content.problem};
    page += "<p class=\"problem\" role=\"alert\">" + EscapeHtml(base::Fill(texts::kPageRefused, parts)) + "</p>\n";
  }
  page += "<form method=\"post\" action=\"" + EscapeHtml(Path(content.key, "answer")) +
          "\" accept-charset=\"utf-8\">\n<input type=\"hidden\" name=\"token\" value=\"" + EscapeHtml(content.token) +
          "\">\n";
  // Ends at the first undefined question: with 1 to 3 defined and 4 not, a defined question 5
  // would not be shown.
  for (int number = 1; number <= survey::kQuestions; ++number) {
    const survey::Question& question = survey.questions[number];
    if (!question.defined()) break;
    AddQuestion(page, number, question, content.answers.question(number));
  }
  const std::string name(texts::kPageName);
  page += "<fieldset><legend>" + name + "</legend><input type=\"text\" name=\"name\" aria-label=\"" + name +
          "\" value=\"" + EscapeHtml(content.answers.name) + "\"></fieldset>\n";
  page += "<button type=\"submit\">" + std::string(texts::kPageSend) + "</button>\n</form>\n";
  return page + std::string(kTail);
}

std::string ReceivedPage(const survey::Survey& survey, std::string_view key) {
  std::string page = Head(texts::kPageReceivedTitle);
  page += "<h1>" + Text(survey.title) + "</h1>\n<p role=\"status\">" + std::string(texts::kPageReceived) + "</p>\n";
  page += "<form method=\"get\" action=\"" + EscapeHtml(Path(key, "edit")) + "\"><button type=\"submit\">" +
          std::string(texts::kPageCorrect) + "</button></form>\n";
  // A POST, unlike the correction above, because it changes who the browser is: handle() answers
  // it with a new cookie, and knows "next" by no other method.
  page += "<form method=\"post\" action=\"" + EscapeHtml(Path(key, "next")) + "\"><button type=\"submit\">" +
          std::string(texts::kPageNextPerson) + "</button></form>\n";
  return page + std::string(kTail);
}

// The link leads to the root, where a pupil who has not answered yet gets a form with a new token,
// and one who has gets the confirmation page.
std::string NoticePage(std::string_view key, std::string_view sentence) {
  std::string page = Head(texts::kPageNotSentTitle);
  page += "<h1>" + std::string(texts::kPageNotSentTitle) + "</h1>\n<p role=\"alert\">" + EscapeHtml(sentence) +
          "</p>\n<p><a href=\"" + EscapeHtml(Path(key, "")) + "\">" + std::string(texts::kPageBackToForm) +
          "</a></p>\n";
  return page + std::string(kTail);
}

}  // namespace serving
