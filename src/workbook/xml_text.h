#pragma once
// Texts on their way into the workbook's XML. XML 1.0 takes no NUL, no other control character but tab,
// line feed and carriage return, no U+FFFE or U+FFFF and no byte that is no UTF-8; a reader refuses a
// whole file that holds one. A cell carries the control characters escaped as the format has it
// ("_x0001_"), and so a text of the cell's own that reads like such an escape must be escaped too.
#include <cstddef>
#include <string>
#include <string_view>

namespace workbook {

// The most characters a cell holds, as the library counts the text it is given.
inline constexpr std::size_t kCellCharacters = 32767;

// A cell's UTF-8 text as the library is to write it, so that a reader shows it as it was: each control
// character but tab and line feed as "_xHHHH_", the "_" that starts a "_xHHHH_" of the text itself as
// "_x005F_", a NUL, U+FFFE, U+FFFF and each byte that is no part of a UTF-8 character as U+FFFD. Cut
// after the most characters a cell holds, an escape counting as the characters it is written with.
std::string CellXmlText(std::string_view utf8);

// Whether a character (as UTF-8) may stand in a name the workbook's XML carries: no control character
// (an attribute's tab or line end reads back as a space) and nothing XML forbids.
bool IsNameCharacter(std::string_view character);

}  // namespace workbook
