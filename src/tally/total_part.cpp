#include "tally/total_part.h"

namespace tally {

std::optional<TotalPart> TakeIntoTotal(CountedInTotal& counted, const survey::SurveyFolder& folder, ResultFigures own,
                                       std::unique_ptr<const RespondentRows> ownRows, const FilesRead& read,
                                       base::Bytes* failedFile) {
  if (counted.holdsFolder(read.dataFolder)) return std::nullopt;
  if (!counted.holdsAnyFile(read.files)) {
    counted.add(read);
    return TotalPart{std::move(own), std::move(ownRows)};
  }
  // Rare: hard links to answer files of another folder of the total. Those files are left out of this
  // folder's part, which is tallied again without them.
  auto rows = std::make_unique<RespondentRows>();
  FilesRead uncounted;
  TotalPart part{TallyUncounted(folder, counted, *rows, uncounted, failedFile), nullptr};
  if (ownRows != nullptr) part.rows = std::move(rows);
  counted.add(uncounted);
  return part;
}

}  // namespace tally
