/*
 * Draws 16 random bytes from the kernel and spells them in a 64-character alphabet, throwing when
 * the source fails.
 */
#include "serving/random_key.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace serving {

std::string RandomKey() {
  std::array<std::uint8_t, 16> bits{};
  std::size_t got = 0;
  // getrandom may be interrupted by a signal or give fewer bytes than asked, so each round goes on
  // from what is already there.
  while (got < bits.size()) {
    const ssize_t n = ::getrandom(bits.data() + got, bits.size() - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("getrandom failed");
    }
    got += static_cast<std::size_t>(n);
  }
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string key;
  // Six bits a character: 21 whole characters and the last two bits in the 22nd.
  std::uint32_t pending = 0;
  int pendingBits = 0;
  for (const std::uint8_t byte : bits) {
    pending = (pending << 8) | byte;
    pendingBits += 8;
    while (pendingBits >= 6) {
      pendingBits -= 6;
      // Bits already used stay above the six wanted; the mask drops them.
      key += kAlphabet[(pending >> pendingBits) & 63];
    }
  }
  if (pendingBits > 0) key += kAlphabet[(pending << (6 - pendingBits)) & 63];
  return key;
}

}  // namespace serving
