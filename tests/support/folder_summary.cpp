#include "support/folder_summary.h"

#include <cstdio>
#include <memory>

#include "base/folder.h"
#include "support/scratch_folder.h"
#include "survey/survey_folder.h"
#include "tally/folder_tally.h"

namespace testing_support {

tally::ResultFigures SummarizeFolder(const std::filesystem::path& startFolder) {
  const survey::SurveyFolder folder(std::make_shared<const base::Folder>(startFolder.string()));
  return tally::TallyFolder(folder).figures;
}

tally::ResultFigures SummarizeAnswers(std::string definition, const std::vector<std::string>& files) {
  // A survey folder of its own, its answer files named so that they sort in the order given.
  const ScratchFolder scratch;
  scratch.write("data/data0.txt", definition);
  for (std::size_t i = 0; i < files.size(); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "data/%08zu.ans", i);
    scratch.write(name, files[i]);
  }
  return SummarizeFolder(scratch.path());
}

}  // namespace testing_support
