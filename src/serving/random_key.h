#pragma once
// Unguessable keys of the server: the access key in the address, the forms' tokens, the respondents'
// cookies.
#include <string>

namespace serving {

// 128 bits from the system's random source (getrandom) in 22 URL-safe characters (A-Z a-z 0-9 - _).
std::string RandomKey();

}  // namespace serving
