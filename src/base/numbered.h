#pragma once
// Questions, choices, rows and panels are numbered from 1, as the window, the files and the users number
// them; arrays count from 0. The one place where one becomes the other.
#include <cstddef>

namespace base {

// The place of item `number` (1, 2, ...) in a zero-based array.
constexpr std::size_t IndexOf(int number) { return static_cast<std::size_t>(number - 1); }

// Item `number` of an array, checked.
template <typename Array>
constexpr auto& Numbered(Array& items, int number) {
  return items.at(IndexOf(number));
}

}  // namespace base
