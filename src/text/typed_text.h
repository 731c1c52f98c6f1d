// What a text can hold: what can be typed at a prompt, at most 255 bytes
// and no control character. Texts that come from outside the
// keyboard's line editor (piped lines, tournament files, file names) are
// brought into that form, so that none can move the cursor, talk to the
// terminal or break a field of a saved file.
#ifndef CALLAWAY_TEXT_TYPED_TEXT_H_
#define CALLAWAY_TEXT_TYPED_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

// The most bytes a typed line holds.
inline constexpr std::size_t kMaxTypedLine = 255;

// Whether `c` is a control character: a byte below 32, or 127.
bool isControlCharacter(char c);

// Whether `text` holds at `i` one of U+0080 to U+009F written in UTF-8
// (the two bytes C2 80 to C2 9F): control characters, which terminals
// take as escape sequences (U+009B as ESC [).
bool isUtf8ControlAt(std::string_view text, std::size_t i);

// Replaces each control character of `text` by "?", the form in which
// texts from files are shown: each byte that isControlCharacter, and each
// isUtf8ControlAt (its two bytes by one "?"). Other bytes, those of 8-bit
// names included, stay.
void replaceControlCharacters(std::string& text);

#endif  // CALLAWAY_TEXT_TYPED_TEXT_H_
