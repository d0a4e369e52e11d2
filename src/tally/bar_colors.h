#pragma once
// The colour of each choice row's bar, the same wherever a tally is shown (the window's panels, the
// report): blue, red, lime, fuchsia and aqua for rows 1 to 5.
#include <array>
#include <cstdint>

#include "base/numbered.h"
#include "survey/survey.h"

namespace tally {

struct BarColor {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const BarColor&) const = default;
};

inline constexpr std::array<BarColor, survey::kChoices> kBarColors = {
    {{0, 0, 255}, {255, 0, 0}, {0, 255, 0}, {255, 0, 255}, {0, 255, 255}}};

// The bar colour of row 1 to 5.
inline const BarColor& BarColorOf(int row) { return base::Numbered(kBarColors, row); }

}  // namespace tally
