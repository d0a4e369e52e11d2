#include "program/tally_json.h"

#include <cstdint>
#include <cstdio>

#include "base/encoding_guess.h"
#include "base/file_name_text.h"
#include "base/text.h"
#include "survey/survey.h"
#include "tally/figures.h"

namespace program {

namespace {

std::string Cp932String(std::string_view cp932) { return JsonString(base::Utf8FromCp932(cp932)); }

std::string Number(std::int64_t value) { return base::IntToStr(value); }

void AppendRows(std::string& out, const tally::QuestionSummary& question) {
  out += "\"rows\":[";
  for (std::size_t i = 0; i < question.rows.size(); ++i) {
    const tally::ChoiceRowSummary& row = question.rows[i];
    if (i > 0) out += ',';
    out += "{\"row\":" + Number(row.row) + ",\"text\":" + Cp932String(row.text) + ",\"count\":" + Number(row.count) +
           ",\"share\":" + tally::SharePercent(row.shareTenths) + "}";
  }
  out += ']';
}

void AppendAnswers(std::string& out, const tally::QuestionSummary& question) {
  out += "\"answers\":[";
  for (std::size_t i = 0; i < question.answers.size(); ++i) {
    if (i > 0) out += ',';
    out += Cp932String(question.answers[i]);
  }
  out += ']';
}

}  // namespace

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (std::size_t at = 0; at < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[at]);
    if (byte >= 0x80) {
      const std::size_t length = base::Utf8CharacterAt(utf8, at);
      out += length == 0 ? std::string_view("\xEF\xBF\xBD") : utf8.substr(at, length);
      at += length == 0 ? 1 : length;
      continue;
    }
    switch (byte) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
          out += escaped;
        } else {
          out += static_cast<char>(byte);
        }
    }
    ++at;
  }
  return out + "\"";
}

std::string TallyJson(std::string_view folder, const tally::TallySummary& summary) {
  std::string out = "{\"folder\":" + JsonString(folder) + ",\"title\":" + Cp932String(summary.title) +
                    ",\"description\":" + Cp932String(summary.description) +
                    ",\"respondents\":" + Number(static_cast<std::int64_t>(summary.respondents)) + ",\"questions\":[";
  for (std::size_t i = 0; i < summary.questions.size(); ++i) {
    const tally::QuestionSummary& question = summary.questions[i];
    if (i > 0) out += ',';
    out += "{\"number\":" + Number(question.number) + ",\"kind\":" + JsonString(survey::KindLetter(question.kind)) +
           ",\"wording\":" + Cp932String(question.wording) + ",";
    AppendRows(out, question);
    out += ',';
    AppendAnswers(out, question);
    out += '}';
  }
  return out + "]}";
}

}  // namespace program
