#pragma once
// Sheets of one name that continue one another where a sheet's rows run out: "回答者", then "回答者 (2)",
// "回答者 (3)" and so on, so that nothing beyond a sheet's last row is dropped.
#include <optional>
#include <string>
#include <vector>

#include "workbook/xlsx_document.h"

namespace workbook {

// The name of sheet `number` (1 for the first) of those that continue the sheet `first` (UTF-8).
std::string ContinuedSheetName(const std::string& first, std::size_t number);

class ContinuedSheets {
 public:
  ContinuedSheets(XlsxDocument& document, std::string first) : document_(document), first_(std::move(first)) {}

  // Adds the next sheet, the first one at the first call; the one before is no longer written.
  Sheet& start();
  // The names of the sheets started, in order.
  const std::vector<std::string>& names() const { return names_; }

 private:
  XlsxDocument& document_;
  std::string first_;
  std::vector<std::string> names_;
  std::optional<Sheet> sheet_;
};

}  // namespace workbook
