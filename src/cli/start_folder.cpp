/*
 * Reads the folder's survey once only to see whether that works and drops the result; a failure is
 * kept as an errno or as the clashing names, which reason() turns into words later.
 */
#include "cli/start_folder.h"

#include <cstring>

#include "base/errors.h"
#include "base/folder.h"
#include "cli/message_texts.h"
#include "cli/terminal_texts.h"
#include "survey/definition.h"

namespace cli {

std::string MissingSurvey::reason() const {
  if (!clashingNames.empty()) {
    std::string names;
    for (const std::string& clashing : clashingNames) names += (names.empty() ? "" : ", ") + clashing;
    return base::Fill(texts::kNamesDifferInCaseEnglish, {names});
  }
  return error != 0 ? std::strerror(error) : std::string(NotRegularFileWords(Language::English));
}

std::optional<MissingSurvey> MissingSurveyOf(const survey::SurveyFolder& folder) {
  MissingSurvey missing;
  missing.file = survey::kDefinitionPath;
  try {
    survey::ReadSurvey(folder);
    return std::nullopt;
  } catch (const base::FileError& error) {
    // Only these two kinds of exception count as a missing survey; one of another type passes on
    // to the caller.
    missing.error = error.systemError();
  } catch (const base::NameClashError& clash) {
    for (const base::DiskName& name : clash.names()) missing.clashingNames.push_back(name.bytes());
  }
  return missing;
}

}  // namespace cli
