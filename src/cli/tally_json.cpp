#include "cli/tally_json.h"

#include <cstdint>
#include <cstdio>

#include "base/cp932.h"
#include "base/text.h"
#include "base/utf8.h"
#include "cli/cross_json.h"
#include "cli/utf8_pieces.h"
#include "survey/survey.h"
#include "tally/answer_counts.h"
#include "tally/figures.h"

namespace cli {

namespace {

// Appends the text's bytes from `from` to `to` as they are.
void AppendRun(std::string& out, std::string_view text, std::size_t from, std::size_t to) {
  out.append(text.data() + from, to - from);
}

// Appends the JSON escape of an ASCII byte that cannot stand in a string as it is.
void AppendEscape(std::string& out, unsigned char byte) {
  switch (byte) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      break;
  }
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
  out += escaped;
}

// The line goes out in pieces as it is made: a tally of a million answers never holds its whole line.
class Pieces {
 public:
  explicit Pieces(std::ostream& stream) : stream_(stream) {}
  ~Pieces() { stream_ << text_; }
  Pieces(const Pieces&) = delete;
  Pieces& operator=(const Pieces&) = delete;

  std::string& text() { return text_; }
  // Hands on what was made so far once it is a piece's worth.
  void spill() {
    if (text_.size() < kPiece) return;
    stream_ << text_;
    text_.clear();
  }

 private:
  static constexpr std::size_t kPiece = 64 * 1024;
  std::ostream& stream_;
  std::string text_;
};

// The JSON string of a CP932 text, converted and escaped a piece at a time; after each piece `pieces`, where
// given, hands on what was made, so that a text of any size is never held whole in UTF-8.
void AppendCp932String(std::string& out, std::string_view cp932, Pieces* pieces = nullptr) {
  out += '"';
  ForEachUtf8Piece(cp932, [&](std::string_view utf8) {
    AppendJsonEscaped(out, utf8);
    if (pieces != nullptr) pieces->spill();
  });
  out += '"';
}

std::string Number(std::int64_t value) { return base::IntToStr(value); }

void AppendRows(std::string& out, const tally::QuestionFigures& question, std::size_t index,
                const JsonRowMembers& rowMembers) {
  out += "\"rows\":[";
  for (std::size_t i = 0; i < question.rows.size(); ++i) {
    const tally::ChoiceRow& row = question.rows[i];
    if (i > 0) out += ',';
    out += "{\"row\":" + Number(row.row) + ",\"text\":";
    AppendCp932String(out, row.text);
    out += ",\"count\":" + Number(row.count) + ",\"share\":" + tally::SharePercent(row.shareTenths);
    if (rowMembers) rowMembers(out, index, i);
    out += '}';
  }
  out += ']';
}

void AppendAnswers(Pieces& pieces, const tally::QuestionFigures& question) {
  pieces.text() += "\"answers\":[";
  for (std::size_t i = 0; i < question.answers.size(); ++i) {
    if (i > 0) pieces.text() += ',';
    AppendCp932String(pieces.text(), question.answers[i], &pieces);
    pieces.spill();
  }
  pieces.text() += ']';
}

// The question's base: the respondents who answered it and those who did not.
void AppendShareBase(std::string& out, const tally::QuestionFigures& question) {
  out += ",\"answered\":" + Number(question.answered) + ",\"unanswered\":" + Number(question.unanswered);
}

void AppendAnswerCounts(Pieces& pieces, const tally::QuestionFigures& question) {
  pieces.text() += "\"answer_counts\":[";
  bool first = true;
  for (const tally::AnswerCount& entry : question.counted.entries()) {
    if (!first) pieces.text() += ',';
    first = false;
    pieces.text() += "{\"text\":";
    AppendCp932String(pieces.text(), entry.text, &pieces);
    pieces.text() += ",\"count\":" + Number(entry.count) + "}";
    pieces.spill();
  }
  pieces.text() += ']';
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view utf8) {
  out += '"';
  AppendJsonEscaped(out, utf8);
  out += '"';
}

void AppendJsonEscaped(std::string& out, std::string_view utf8) {
  // Runs of bytes that stand as they are go out whole: an answer seldom holds anything to escape.
  std::size_t run = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[at]);
    if (byte >= 0x80) {
      const std::size_t length = base::Utf8CharacterAt(utf8, at);
      if (length > 0) {
        at += length;
        continue;
      }
      AppendRun(out, utf8, run, at);
      out += "\xEF\xBF\xBD";  // U+FFFD
    } else if (byte >= 0x20 && byte != '"' && byte != '\\' && byte != 0x7F) {
      ++at;
      continue;
    } else {
      AppendRun(out, utf8, run, at);
      AppendEscape(out, byte);
    }
    run = ++at;
  }
  AppendRun(out, utf8, run, utf8.size());
}

std::string JsonString(std::string_view utf8) {
  std::string out;
  AppendJsonString(out, utf8);
  return out;
}

void WriteTallyJson(std::ostream& stream, std::string_view folder, const tally::ResultFigures& summary,
                    const std::vector<tally::CrossTable>& crosses) {
  WriteTallyJson(stream, "\"folder\":" + JsonString(folder), summary, {}, crosses);
}

void WriteTallyJson(std::ostream& stream, std::string_view headMembers, const tally::ResultFigures& summary,
                    const JsonRowMembers& rowMembers, const std::vector<tally::CrossTable>& crosses) {
  Pieces pieces(stream);
  std::string& out = pieces.text();
  out += '{';
  out += headMembers;
  out += ",\"title\":";
  AppendCp932String(out, summary.title);
  out += ",\"description\":";
  AppendCp932String(out, summary.description);
  out += ",\"respondents\":" + Number(static_cast<std::int64_t>(summary.respondents)) + ",\"questions\":[";
  for (std::size_t i = 0; i < summary.questions.size(); ++i) {
    const tally::QuestionFigures& question = summary.questions[i];
    if (i > 0) out += ',';
    out += "{\"number\":" + Number(question.number) + ",\"kind\":";
    AppendJsonString(out, survey::KindLetter(question.kind));
    out += ",\"wording\":";
    AppendCp932String(out, question.wording);
    out += ',';
    AppendRows(out, question, i, rowMembers);
    AppendShareBase(out, question);
    out += ',';
    AppendAnswers(pieces, question);
    out += ',';
    AppendAnswerCounts(pieces, question);
    out += '}';
  }
  out += ']';
  if (!crosses.empty()) {
    out += ',';
    AppendCrossJson(out, crosses);
  }
  out += "}\n";
}

}  // namespace cli
