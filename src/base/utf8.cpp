/*
 * Converts between code points and UTF-8 and measures UTF-8 text without splitting a character.
 * The strict decoder, DecodeUtf8, is the base: the validity, boundary and prefix functions step
 * through text by the length it returns. That length is at least 1 even for a fault, so their
 * loops advance. Positions passed to the decoder must lie below the text's size, since it reads
 * the lead byte unchecked.
 */
#include "base/utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace base {

namespace {

Utf8Decoded Bad(Utf8Fault fault) { return {0, 1, fault}; }

}  // namespace

// The lead byte takes the top bits and each later byte six more: U+3042 becomes E3 81 82.
std::string Utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string CodePointName(char32_t value) {
  char name[16];
  // The longest result, "U+" with eight digits and the terminator, takes 11 bytes.
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(value));
  return name;
}

Utf8Decoded DecodeUtf8(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1, Utf8Fault::kNone};
  if (lead < 0xC0 || lead >= 0xF8) return Bad(Utf8Fault::kNoLead);
  // C0 and C1 could only encode values up to 0x7F, which fit one byte.
  if (lead < 0xC2) return Bad(Utf8Fault::kOverlong);
  if (lead >= 0xF5) return Bad(Utf8Fault::kBeyondUnicode);
  std::size_t length = 4;
  char32_t value = lead & 0x07;
  // The second byte's range is narrower after the leads whose full range reaches a form that is overlong,
  // a surrogate or beyond U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  Utf8Fault belowLow = Utf8Fault::kOverlong;
  Utf8Fault aboveHigh = Utf8Fault::kBeyondUnicode;
  if (lead < 0xE0) {
    length = 2, value = lead & 0x1F;
  } else if (lead < 0xF0) {
    length = 3, value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    // ED A0 would begin U+D800, the first surrogate.
    if (lead == 0xED) high = 0x9F, aboveHigh = Utf8Fault::kSurrogate;
  } else {
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (at + k >= text.size()) return Bad(Utf8Fault::kTruncated);
    const auto next = static_cast<unsigned char>(text[at + k]);
    // The offending byte is not consumed, so a caller stepping by the length meets it again as a
    // possible lead.
    if ((next & 0xC0) != 0x80) return Bad(Utf8Fault::kTruncated);
    if (k == 1 && next < low) return Bad(belowLow);
    if (k == 1 && next > high) return Bad(aboveHigh);
    value = (value << 6) | (next & 0x3F);
  }
  return {value, length, Utf8Fault::kNone};
}

std::size_t Utf8CharacterAt(std::string_view text, std::size_t at) {
  const Utf8Decoded c = DecodeUtf8(text, at);
  return c.valid() ? c.length : 0;
}

std::size_t NextUtf8Boundary(std::string_view text, std::size_t at) { return at + DecodeUtf8(text, at).length; }

std::size_t AsciiEnd(std::string_view text, std::size_t at) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  while (at + sizeof(std::uint64_t) <= text.size()) {
    std::uint64_t word;
    // Copied because `at` need not be aligned for a 64-bit read.
    std::memcpy(&word, text.data() + at, sizeof word);
    if ((word & kHighBits) != 0) break;
    at += sizeof word;
  }
  while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
  return at;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; (at = AsciiEnd(text, at)) < text.size();) {
    const Utf8Decoded c = DecodeUtf8(text, at);
    if (!c.valid()) return false;
    at += c.length;
  }
  return true;
}

std::size_t Utf8PrefixWithin(std::string_view text, std::size_t most) {
  if (text.size() <= most) return text.size();
  std::size_t kept = 0;
  // `kept` stays at or below `most`, hence inside the text. Two three-byte characters with `most`
  // 4 give 3.
  for (std::size_t next = 0; (next = NextUtf8Boundary(text, kept)) <= most;) kept = next;
  return kept;
}

}  // namespace base
