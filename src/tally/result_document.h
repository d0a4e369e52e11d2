#pragma once
// A tally's result as every output takes it, whether of one folder or of a total of several: its figures,
// for a total each folder's figures of every row and the folders' names, the cross tables asked for, and
// when it was tallied. The window's report and workbook, its print, a script's report and workbook all take
// it through one entry each, so that a total is a document like any other.
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "tally/cross_table.h"
#include "tally/result_figures.h"
#include "tally/summed_folders.h"

namespace tally {

struct ResultDocument {
  ResultFigures figures;  // the folder's figures, or the total's
  std::chrono::system_clock::time_point talliedAt;
  // Cross tables, each on a page of its own after the report; or, with crossesOnly, in its place.
  std::vector<CrossTable> crosses = {};
  bool crossesOnly = false;
  // A total's folders: how many (none for one folder's tally), their names as the user sees them (UTF-8)
  // in the order given, for each of summary.questions each row's figures in every folder, and each
  // folder's own document.
  std::size_t folderCount = 0;
  std::vector<std::string> folders = {};
  std::vector<std::vector<RowByFolder>> byFolder = {};
  std::vector<ResultDocument> folderTallies = {};

  bool isTotal() const { return folderCount > 0; }
};

// The document of the total of folders' documents (at least one) that hold one survey (see
// FirstDifferentSurvey; the caller checks), named as the user sees them, in order; its time is the last
// folder's. Cross tables are the caller's to add, of the total's figures.
ResultDocument TotalDocument(std::vector<ResultDocument> folderTallies, std::vector<std::string> names);

}  // namespace tally
