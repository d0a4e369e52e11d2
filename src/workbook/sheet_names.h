#pragma once
// The names of the folders' sheets in a workbook of their total. Excel takes a sheet name of at most 31
// characters, none of []:*?/\, not starting or ending with an apostrophe, and unlike every other sheet's
// name, case aside.
#include <span>
#include <string>
#include <vector>

namespace workbook {

inline constexpr std::size_t kMostSheetNameUnits = 31;  // UTF-16 units, as Excel counts them

// A sheet name for each folder (UTF-8, as the user named it), in order: the folder's last name, each
// character Excel refuses as "_", cut to fit; one already taken (by an earlier folder or by one of `taken`)
// gets " (2)", " (3)" and so on after it, cut further to make room.
std::vector<std::string> FolderSheetNames(std::span<const std::string> folders, std::span<const std::string> taken);

}  // namespace workbook
