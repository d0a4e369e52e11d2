/*
 * Sums the folders' figures into one document and keeps each folder's own document beside the sum.
 */
#include "tally/result_document.h"

namespace tally {

ResultDocument TotalDocument(std::vector<ResultDocument> folderTallies, std::vector<std::string> names) {
  std::vector<ResultFigures> summaries;
  for (const ResultDocument& folder : folderTallies) summaries.push_back(folder.figures);
  SummedFolders combined = SumFolders(summaries);
  // The last folder's time is read here, before folderTallies is moved from below.
  ResultDocument total{std::move(combined.total), folderTallies.back().talliedAt};
  total.folderCount = combined.folders;
  total.folders = std::move(names);
  total.byFolder = std::move(combined.byFolder);
  total.folderTallies = std::move(folderTallies);
  return total;
}

}  // namespace tally
