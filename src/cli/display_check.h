#pragma once
// Whether the window can open at all: without a display, or with one named that cannot be reached, Qt would
// abort with a message about platform plugins that tells a script's user nothing. Told before any Qt
// application is made.
#include <string>
#include <vector>

namespace cli {

// Whether the environment names a display (X11 or Wayland) or a Qt platform of its own; a variable that is
// set but empty names none. A null pointer stands for a variable that is not set.
bool DisplayNamed(const char* display, const char* waylandDisplay, const char* qtPlatform);

// The same for the program's own environment.
bool DisplayNamedInEnvironment();

// What the environment's displays are, as far as a connection to their sockets tells. Only a server that
// is not there counts as unreachable (no socket, a connection refused, a host that is not found); one that
// takes the connection is left to Qt, which also reads its authority, and so is anything the check cannot
// tell: a Qt platform of the user's choice, a display named in a form the check does not know, a
// connection that does not answer in time.
struct DisplayEnvironment {
  const char* display = nullptr;         // DISPLAY
  const char* waylandDisplay = nullptr;  // WAYLAND_DISPLAY
  const char* qtPlatform = nullptr;      // QT_QPA_PLATFORM
  const char* runtimeDir = nullptr;      // XDG_RUNTIME_DIR, where a Wayland display's socket is
  const char* waylandSocket = nullptr;   // WAYLAND_SOCKET, a connection handed down
};

// The displays named (DISPLAY's first) when each of them is unreachable; empty when the window may try.
std::vector<std::string> UnreachableDisplays(const DisplayEnvironment& environment);

// The program's own environment.
DisplayEnvironment DisplayEnvironmentOfProcess();

}  // namespace cli
