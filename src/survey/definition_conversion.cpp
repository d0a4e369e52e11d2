/*
 * Guesses from the raw bytes whether a definition is UTF-8, re-encodes it in memory and hands the
 * finished result to the replacing step that a save also uses.
 */
#include "survey/definition_conversion.h"

#include <algorithm>
#include <string>

#include "base/cp932.h"
#include "base/encoding_guess.h"
#include "base/errors.h"
#include "base/sentence.h"
#include "base/text.h"
#include "base/utf8.h"
#include "survey/definition.h"
#include "survey/definition_save.h"
#include "survey/definition_texts.h"

namespace survey {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

base::Bytes DefinitionInCp932(std::string_view utf8) {
  if (utf8.substr(0, kByteOrderMark.size()) == kByteOrderMark) utf8.remove_prefix(kByteOrderMark.size());
  base::Cp932Encoded encoded = base::Cp932FromUtf8(utf8);
  if (encoded.ok()) return std::move(encoded.bytes);
  const std::string_view before = utf8.substr(0, encoded.refusedAt);
  const auto line = static_cast<std::int64_t>(std::count(before.begin(), before.end(), '\n')) + 1;
  const base::Bytes number = base::IntToStr(line);
  const base::Bytes character = base::CodePointName(*encoded.refused);
  throw base::AppError(base::Fill(texts::kNotConvertible, {number, character}));
}

bool ConvertDefinitionToCp932(const SurveyFolder& folder) {
  const std::string contents = ReadDefinitionBytes(folder);
  if (!base::IsUtf8RatherThanCp932(contents)) return false;
  // The conversion finishes or throws before the replacing call starts.
  ReplaceDefinition(folder, DefinitionInCp932(contents));
  return true;
}

}  // namespace survey
