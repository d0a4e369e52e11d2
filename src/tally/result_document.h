#pragma once
// A tally's result as every output takes it, whether of one folder or of a total of several: its figures,
// for a total each folder's figures of every row and the folders' names, the cross tables asked for, and
// when it was tallied. The window's report and workbook, its print, a script's report and workbook all take
// it through one entry each, so that a total is a document like any other.
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "tally/combined_tally.h"
#include "tally/cross_table.h"
#include "tally/tally_summary.h"

namespace tally {

struct ResultDocument {
  TallySummary summary;  // the folder's figures, or the total's
  std::chrono::system_clock::time_point talliedAt;
  // Cross tables, each on a page of its own after the report; or, with crossesOnly, in its place.
  std::vector<CrossTable> crosses = {};
  bool crossesOnly = false;
  // A total's folders: how many (none for one folder's tally), their names as the user sees them (UTF-8)
  // in the order given, and for each of summary.questions each row's figures in every folder.
  std::size_t folderCount = 0;
  std::vector<std::string> folders = {};
  std::vector<std::vector<RowByFolder>> byFolder = {};

  bool isTotal() const { return folderCount > 0; }
};

// The document of a total (see CombineTallies), its folders named as the user sees them.
inline ResultDocument TotalDocument(CombinedTally combined, std::vector<std::string> folders,
                                    std::chrono::system_clock::time_point talliedAt,
                                    std::vector<CrossTable> crosses = {}) {
  return {std::move(combined.total), talliedAt,          std::move(crosses),          false,
          combined.folders,          std::move(folders), std::move(combined.byFolder)};
}

}  // namespace tally
