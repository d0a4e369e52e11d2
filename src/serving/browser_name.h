#pragma once
// The short name of a browser that an answer from the network carries as its file's first line (where the
// classroom PC's answer has its computer name): told from the User-Agent, never the device's network
// address, so that the results table shows what kind of device answered and nothing that tells who.
#include <string>
#include <string_view>

namespace serving {

// "iPhone Safari", "iPad Safari", "Chromebook", "Android Chrome", "Windows Edge", ... ; "Browser" for one
// the table does not know. ASCII only.
std::string BrowserName(std::string_view userAgent);

}  // namespace serving
