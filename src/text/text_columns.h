// The one rule for the columns of a text: texts are UTF-8, and a character
// takes one column whatever its number of bytes. A byte that does not
// belong to a valid UTF-8 sequence (an 8-bit character of an old file, a
// broken sequence) is a character of its own and takes one column too.
// East Asian wide characters are counted as one column like any other.
// The output devices' line breaks, the formatted fields, the print items,
// the directory listing and the line editor all count with these.
#ifndef CALLAWAY_TEXT_TEXT_COLUMNS_H_
#define CALLAWAY_TEXT_TEXT_COLUMNS_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace text_columns_internal {
// characterLength() for a text that begins with a byte from 128 up.
std::size_t nonAsciiCharacterLength(std::string_view text);
}  // namespace text_columns_internal

// The byte length of the character that `text` begins with: 2 to 4 for a
// valid UTF-8 sequence (shortest form, no surrogate, at most U+10FFFF), 1
// for any other byte; 0 for an empty text. Inline for ASCII, which every
// line of output is mostly made of.
inline std::size_t characterLength(std::string_view text) {
  if (text.empty()) return 0;
  if (static_cast<unsigned char>(text[0]) < 0x80) return 1;
  return text_columns_internal::nonAsciiCharacterLength(text);
}

// The length of the run of ASCII bytes (below 128) that `text` begins
// with: each of them is a character of one column. Eight bytes at a time,
// and inline, as nearly all output is ASCII.
inline std::size_t asciiPrefix(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    if ((word & kHighBits) != 0) break;
  }
  while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
  return at;
}

// Whether `bytes` are the beginning, not yet complete, of a valid UTF-8
// character: the bytes that come next can still make it whole.
bool beginsCharacter(std::string_view bytes);

namespace text_columns_internal {
// textColumns() for a text whose first `counted` bytes are ASCII.
int textColumnsFrom(std::string_view text, std::size_t counted);
}  // namespace text_columns_internal

// The columns `text` takes: its number of characters. Inline for a text
// of ASCII alone.
inline int textColumns(std::string_view text) {
  std::size_t plain = asciiPrefix(text);
  if (plain == text.size()) return static_cast<int>(plain);
  return text_columns_internal::textColumnsFrom(text, plain);
}

// The byte length of the first `columns` characters of `text`: the whole
// text when it has no more; 0 for `columns` of 0 or less.
std::size_t columnsPrefix(std::string_view text, int columns);

// The byte length of the longest beginning of `text` made of whole
// characters and no longer than `bytes`: never cuts inside a character.
std::size_t wholeCharactersWithin(std::string_view text, std::size_t bytes);

// The byte length of the last character of `text`, by the same reading as
// from the start; 0 for an empty text.
std::size_t lastCharacterLength(std::string_view text);

#endif  // CALLAWAY_TEXT_TEXT_COLUMNS_H_
