/*
 * Builds one JSON object as a string from a folder name and a tally summary. TallyJson writes the
 * survey's own fields, then walks the questions and gives each both a rows and an answers array,
 * empty where there is nothing to list. The summary's texts are decoded from CP932 on the way,
 * while the folder is taken as UTF-8 already. The string values all pass through AppendJsonString,
 * which does the quoting and escaping.
 */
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

void AppendCp932String(std::string& out, std::string_view cp932) { AppendJsonString(out, base::Utf8FromCp932(cp932)); }

std::string Number(std::int64_t value) { return base::IntToStr(value); }

void AppendRows(std::string& out, const tally::QuestionSummary& question) {
  out += "\"rows\":[";
  for (std::size_t i = 0; i < question.rows.size(); ++i) {
    const tally::ChoiceRowSummary& row = question.rows[i];
    if (i > 0) out += ',';
    out += "{\"row\":" + Number(row.row) + ",\"text\":";
    AppendCp932String(out, row.text);
    // The share goes out without quotes, so SharePercent's text has to be a valid JSON number.
    out += ",\"count\":" + Number(row.count) + ",\"share\":" + tally::SharePercent(row.shareTenths) + "}";
  }
  out += ']';
}

void AppendAnswers(std::string& out, const tally::QuestionSummary& question) {
  out += "\"answers\":[";
  for (std::size_t i = 0; i < question.answers.size(); ++i) {
    if (i > 0) out += ',';
    AppendCp932String(out, question.answers[i]);
  }
  out += ']';
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view utf8) {
  out += '"';
  // Runs of bytes that stand as they are go out whole: an answer seldom holds anything to escape.
  std::size_t run = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[at]);
    if (byte >= 0x80) {
      // A length of zero is taken as a byte that starts no whole character: that single byte is
      // replaced and reading resumes at the next one.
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
    // The next run starts after the byte just replaced. For a"b the first run is a, the quote goes
    // out escaped, run becomes 2, and b is left for the final append.
    run = ++at;
  }
  // Writes what follows the last escape, which is the whole text when nothing was escaped.
  AppendRun(out, utf8, run, utf8.size());
  out += '"';
}

std::string JsonString(std::string_view utf8) {
  std::string out;
  AppendJsonString(out, utf8);
  return out;
}

std::string TallyJson(std::string_view folder, const tally::TallySummary& summary) {
  std::string out = "{\"folder\":";
  AppendJsonString(out, folder);
  out += ",\"title\":";
  AppendCp932String(out, summary.title);
  out += ",\"description\":";
  AppendCp932String(out, summary.description);
  out += ",\"respondents\":" + Number(static_cast<std::int64_t>(summary.respondents)) + ",\"questions\":[";
  for (std::size_t i = 0; i < summary.questions.size(); ++i) {
    const tally::QuestionSummary& question = summary.questions[i];
    if (i > 0) out += ',';
    out += "{\"number\":" + Number(question.number) + ",\"kind\":";
    AppendJsonString(out, survey::KindLetter(question.kind));
    out += ",\"wording\":";
    AppendCp932String(out, question.wording);
    out += ',';
    AppendRows(out, question);
    out += ',';
    AppendAnswers(out, question);
    out += '}';
  }
  return out + "]}";
}

}  // namespace program
