// What a text can hold: what can be typed at a prompt, at most 255 bytes
// and no control character. Texts that come from outside the
// keyboard's line editor (piped lines, tournament files, file names) are
// brought into that form, so that none can move the cursor, talk to the
// terminal or break a field of a saved file.
#ifndef CALLAWAY_IO_TYPED_TEXT_H_
#define CALLAWAY_IO_TYPED_TEXT_H_

#include <cstddef>
#include <string>

// The most bytes a typed line holds.
inline constexpr std::size_t kMaxTypedLine = 255;

// Whether `c` is a control character: a byte below 32, or 127.
bool isControlCharacter(char c);

// Replaces each control character of `text` by "?", the form in which
// texts from files are shown.
void replaceControlCharacters(std::string& text);

#endif  // CALLAWAY_IO_TYPED_TEXT_H_
