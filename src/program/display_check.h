#pragma once
// Whether the window can open at all: without a display Qt would abort with a message about platform
// plugins that tells a script's user nothing. Told before any Qt application is made.
#include <string_view>

namespace program {

inline constexpr std::string_view kNoDisplayMessage =
    "torivo3-syuukei: no display; use --tally to tally without a window\n";

// Whether the environment names a display (X11 or Wayland) or a Qt platform of its own; a variable that is
// set but empty names none. A null pointer stands for a variable that is not set.
bool DisplayNamed(const char* display, const char* waylandDisplay, const char* qtPlatform);

// The same for the program's own environment.
bool DisplayNamedInEnvironment();

}  // namespace program
