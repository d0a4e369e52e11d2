#include "workbook/sheet_names.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "base/utf8.h"
#include "workbook/xml_text.h"

namespace workbook {

namespace {

constexpr std::string_view kRefused = "[]:*?/\\";
constexpr char kStandIn = '_';
// Excel keeps this name for a sheet of its own.
constexpr std::string_view kReservedName = "history";

// The name after the last slash; a trailing slash names no folder of its own.
std::string_view LastName(std::string_view folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
  const std::size_t slash = folder.rfind('/');
  return slash == std::string_view::npos || folder.size() == 1 ? folder : folder.substr(slash + 1);
}

// The longest start of `name` of at most `units` UTF-16 units, whole characters only.
std::string_view CutToUnits(std::string_view name, std::size_t units) {
  std::size_t at = 0;
  while (at < name.size()) {
    const std::size_t length = base::DecodeUtf8(name, at).length;
    const std::size_t needs = length == 4 ? 2 : 1;  // beyond the BMP: a surrogate pair
    if (needs > units) break;
    units -= needs;
    at += length;
  }
  return name.substr(0, at);
}

// Each character Excel refuses or the workbook's XML cannot carry as the stand-in; the name is whole
// UTF-8 characters after it.
std::string Cleaned(std::string_view folder) {
  const std::string_view last = LastName(folder);
  std::string name;
  for (std::size_t at = 0; at < last.size();) {
    const std::size_t length = base::DecodeUtf8(last, at).length;
    const std::string_view character = last.substr(at, length);
    const bool refused = kRefused.find(character.front()) != std::string_view::npos || !IsNameCharacter(character);
    if (refused) {
      name += kStandIn;
    } else {
      name += character;
    }
    at += length;
  }
  if (name.empty()) name = kStandIn;
  if (name.front() == '\'') name.front() = kStandIn;
  return name;
}

// The cleaned name cut to `units`, ending on no apostrophe.
std::string Fitted(std::string_view cleaned, std::size_t units) {
  std::string name(CutToUnits(cleaned, units));
  if (name.back() == '\'') name.back() = kStandIn;
  return name;
}

// Excel compares names without regard to case in every script ("Ａ組" is "ａ組", "Ⅰ" is "ⅰ").
std::string Folded(std::string_view name) {
  std::string folded;
  icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<std::int32_t>(name.size())))
      .foldCase()
      .toUTF8String(folded);
  return folded;
}

}  // namespace

std::vector<std::string> FolderSheetNames(std::span<const std::string> folders, std::span<const std::string> taken) {
  std::vector<std::string> used{std::string(kReservedName)};
  for (const std::string& name : taken) used.push_back(Folded(name));
  const auto isUsed = [&](const std::string& name) {
    return std::find(used.begin(), used.end(), Folded(name)) != used.end();
  };
  std::vector<std::string> names;
  for (const std::string& folder : folders) {
    const std::string cleaned = Cleaned(folder);
    std::string name = Fitted(cleaned, kMostSheetNameUnits);
    for (int number = 2; isUsed(name); ++number) {
      const std::string suffix = " (" + std::to_string(number) + ")";
      name = Fitted(cleaned, kMostSheetNameUnits - suffix.size()) + suffix;
    }
    used.push_back(Folded(name));
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace workbook
