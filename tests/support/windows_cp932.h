#pragma once
// Test helper: the bytes on which Windows' mapping of code page 932 differs from a JIS "Shift_JIS" codec or
// from ICU's CP932, each with the UTF-8 that Windows gives; one table for every output that decodes them.
#include <string>
#include <string_view>

#include "tally/result_figures.h"

namespace testing_support {

struct WindowsCp932Case {
  const char* what;
  std::string_view cp932;
  std::string_view utf8;
};

inline constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD

inline constexpr WindowsCp932Case kWindowsCp932Cases[] = {
    {"815F fullwidth reverse solidus", "\x81\x5F", "＼"},
    {"8160 fullwidth tilde, not the wave dash", "\x81\x60", "～"},
    {"8161 parallel to, not the double vertical line", "\x81\x61", "∥"},
    {"817C fullwidth hyphen-minus, not the minus sign", "\x81\x7C", "－"},
    {"8191 fullwidth cent, not the half-width one", "\x81\x91", "￠"},
    {"8192 fullwidth pound, not the half-width one", "\x81\x92", "￡"},
    {"81CA fullwidth not sign, not the half-width one", "\x81\xCA", "￢"},
    {"1A itself", "\x1A", "\x1A"},
    {"1C itself", "\x1C", "\x1C"},
    {"7F itself", "\x7F", "\x7F"},
    {"80 no character", "\x80", kReplacementUtf8},
    {"A0 no character", "\xA0", kReplacementUtf8},
    {"FD no character", "\xFD", kReplacementUtf8},
    {"FE no character", "\xFE", kReplacementUtf8},
    {"FF no character", "\xFF", kReplacementUtf8},
};

// A case's bytes between two neighbours that show whether a decoder took one of them in.
inline std::string Framed(std::string_view text) { return std::string("a").append(text).append("b"); }

// A survey's summary whose one free-text question holds each case's bytes, framed, as an answer. Made as a
// value, not read from files: a Ctrl-Z in a file ends its line.
inline tally::ResultFigures WindowsCp932Summary() {
  tally::ResultFigures summary;
  summary.title = "Title";
  summary.respondents = 1;
  tally::QuestionFigures question;
  question.number = 1;
  question.kind = survey::QuestionKind::FreeText;
  question.wording = "Answers";
  base::TextList answers;
  for (const WindowsCp932Case& c : kWindowsCp932Cases) answers.push_back(Framed(c.cp932));
  tally::SetFreeTextAnswers(question, answers, summary.respondents);
  summary.questions.push_back(question);
  return summary;
}

}  // namespace testing_support
