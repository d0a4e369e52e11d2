#include "workbook/continued_sheets.h"

namespace workbook {

std::string ContinuedSheetName(const std::string& first, std::size_t number) {
  // The same form as a folder's sheet whose name is taken, short enough for any of the workbook's names.
  return number <= 1 ? first : first + " (" + std::to_string(number) + ")";
}

Sheet& ContinuedSheets::start() {
  names_.push_back(ContinuedSheetName(first_, names_.size() + 1));
  sheet_.emplace(document_.addSheet(names_.back()));
  return *sheet_;
}

}  // namespace workbook
