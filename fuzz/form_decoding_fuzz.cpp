// Fuzzes the decoding of a sent form: whatever the bytes, it ends; what it takes is UTF-8 in every name and
// value, and written out again with every byte escaped it decodes to the same fields; the fields read as a
// survey's answers without fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf8.h"
#include "serving/form_decoding.h"
#include "serving/sent_form.h"
#include "support/document_of_values.h"

namespace {

std::string Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
  }
  return out;
}

const survey::Survey& Survey() {
  using survey::QuestionKind;
  static const survey::Survey survey =
      testing_support::SurveyOf({"t",
                                 "",
                                 {{QuestionKind::OneChoice, "a", {"1", "2"}},
                                  {QuestionKind::FreeText, "b"},
                                  {QuestionKind::SeveralChoices, "c", {"x", "y", "z"}}}});
  return survey;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const std::optional<std::vector<serving::FormField>> fields = serving::DecodeForm(body);
  if (!fields) return 0;
  std::string again;
  for (const serving::FormField& field : *fields) {
    if (!base::IsUtf8(field.name) || !base::IsUtf8(field.value)) std::abort();
    if (!again.empty()) again += '&';
    again += Escaped(field.name) + "=" + Escaped(field.value);
  }
  if (serving::DecodeForm(again) != fields) std::abort();
  serving::ReadSentForm(Survey(), *fields);
  return 0;
}
