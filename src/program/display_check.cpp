/*
 * Decides whether a display is named by testing three environment values in turn; one non-empty
 * value is enough, and unset and empty ones count alike.
 */
#include "program/display_check.h"

#include <cstdlib>

namespace program {

namespace {

bool Named(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

bool DisplayNamed(const char* display, const char* waylandDisplay, const char* qtPlatform) {
  return Named(display) || Named(waylandDisplay) || Named(qtPlatform);
}

bool DisplayNamedInEnvironment() {
  return DisplayNamed(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM"));
}

}  // namespace program
