#include "text/text_columns.h"

namespace {

// What a first byte announces: the length of the sequence, and the range
// the second byte must lie in. The narrowed ranges after E0, ED, F0 and F4
// leave out overlong forms, the surrogates and everything above U+10FFFF,
// so that each character has exactly one reading.
struct Lead {
  std::size_t length;  // 1: the byte begins no sequence
  unsigned char low;
  unsigned char high;
};

Lead leadOf(unsigned char byte) {
  if (byte >= 0xc2 && byte <= 0xdf) return {2, 0x80, 0xbf};
  if (byte == 0xe0) return {3, 0xa0, 0xbf};
  if (byte == 0xed) return {3, 0x80, 0x9f};
  if (byte >= 0xe1 && byte <= 0xef) return {3, 0x80, 0xbf};
  if (byte == 0xf0) return {4, 0x90, 0xbf};
  if (byte >= 0xf1 && byte <= 0xf3) return {4, 0x80, 0xbf};
  if (byte == 0xf4) return {4, 0x80, 0x8f};
  return {1, 0, 0};
}

// How many bytes from the start of `text` agree with the sequence that its
// first byte announces, up to the sequence's length.
std::size_t agreeingBytes(std::string_view text, const Lead& lead) {
  std::size_t n = 1;
  while (n < lead.length && n < text.size()) {
    auto byte = static_cast<unsigned char>(text[n]);
    bool fits = n == 1 ? byte >= lead.low && byte <= lead.high : byte >= 0x80 && byte <= 0xbf;
    if (!fits) break;
    ++n;
  }
  return n;
}

}  // namespace

std::size_t text_columns_internal::nonAsciiCharacterLength(std::string_view text) {
  Lead lead = leadOf(static_cast<unsigned char>(text[0]));
  if (lead.length == 1) return 1;
  return agreeingBytes(text, lead) == lead.length ? lead.length : 1;
}

bool beginsCharacter(std::string_view bytes) {
  if (bytes.empty()) return false;
  Lead lead = leadOf(static_cast<unsigned char>(bytes[0]));
  return lead.length > bytes.size() && agreeingBytes(bytes, lead) == bytes.size();
}

int text_columns_internal::textColumnsFrom(std::string_view text, std::size_t counted) {
  std::size_t columns = counted;
  std::size_t at = counted;
  while (at < text.size()) {
    std::size_t plain = asciiPrefix(text.substr(at));
    columns += plain;
    at += plain;
    if (at < text.size()) {
      at += characterLength(text.substr(at));
      ++columns;
    }
  }
  return static_cast<int>(columns);
}

std::size_t columnsPrefix(std::string_view text, int columns) {
  std::size_t at = 0;
  for (int taken = 0; taken < columns && at < text.size(); ++taken) {
    at += characterLength(text.substr(at));
  }
  return at;
}

std::size_t wholeCharactersWithin(std::string_view text, std::size_t bytes) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t next = at + characterLength(text.substr(at));
    if (next > bytes) break;
    at = next;
  }
  return at;
}

std::size_t lastCharacterLength(std::string_view text) {
  // Read from the start: reading backwards could pair a stray continuation
  // byte with a lead byte that the forward reading took as a character of
  // its own.
  std::size_t last = 0;
  for (std::size_t at = 0; at < text.size(); at += last) last = characterLength(text.substr(at));
  return last;
}
