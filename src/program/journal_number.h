// The text of a number in the card journal: the shortest that reads back as
// the same single-precision value, in fixed or scientific form, whichever is
// shorter (fixed on a tie), which is std::to_chars' text for a float.
#ifndef CALLAWAY_PROGRAM_JOURNAL_NUMBER_H_
#define CALLAWAY_PROGRAM_JOURNAL_NUMBER_H_

#include <bit>
#include <cstddef>
#include <cstdint>

// Room enough for the text of any float ("-1.1754944e-38" is 14 characters).
inline constexpr std::size_t kJournalNumberRoom = 16;

// The part of writeJournalNumber that is not written where it is called;
// call writeJournalNumber.
char* writeJournalNumberApart(char* out, float value);

// Writes the text of `value` at `out`, which has kJournalNumberRoom bytes of
// room, and returns the end of what it wrote. The same characters as
// std::to_chars(out, out + kJournalNumberRoom, value) for every float,
// NaN and infinities included; whole numbers below 100000 and decimals of
// up to three places below it, nearly every field, are written without it,
// several times quicker.
inline char* writeJournalNumber(char* out, float value) {
  // The whole numbers from 0 to 99, most fields, at the call: a float from
  // +0 to below 100 has the bits below those of 100; -0, every negative and
  // NaN have more.
  constexpr std::uint32_t kBitsOf100 = std::bit_cast<std::uint32_t>(100.0f);
  if (std::bit_cast<std::uint32_t>(value) < kBitsOf100) {
    auto whole = static_cast<std::uint32_t>(value);
    if (static_cast<float>(whole) == value) {
      if (whole >= 10) *out++ = static_cast<char>('0' + whole / 10);
      *out++ = static_cast<char>('0' + whole % 10);
      return out;
    }
  }
  return writeJournalNumberApart(out, value);
}

#endif  // CALLAWAY_PROGRAM_JOURNAL_NUMBER_H_
