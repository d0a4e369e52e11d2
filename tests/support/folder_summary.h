#pragma once
// Test helper: answer files tallied without a window into the tally's summary, through the tally the program
// uses: a survey folder's (its results file written as a tally writes it), or answer files' contents given
// in memory, tallied in a scratch folder of their own.
#include <filesystem>
#include <string>
#include <vector>

#include "tally/result_figures.h"

namespace testing_support {

// The summary of the start folder's survey and answer files; raises what the tally raises.
tally::ResultFigures SummarizeFolder(const std::filesystem::path& startFolder);

// The summary of the definition's survey (CP932 bytes) over the answer files' contents, in the order given.
tally::ResultFigures SummarizeAnswers(std::string definition, const std::vector<std::string>& files);

}  // namespace testing_support
