#include "text/typed_text.h"

bool isControlCharacter(char c) {
  unsigned char byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

bool isUtf8ControlAt(std::string_view text, std::size_t i) {
  if (i + 1 >= text.size() || static_cast<unsigned char>(text[i]) != 0xc2) return false;
  unsigned char next = static_cast<unsigned char>(text[i + 1]);
  return next >= 0x80 && next <= 0x9f;
}

void replaceControlCharacters(std::string& text) {
  // Nearly every text has nothing to replace: the bytes before the first
  // control character stay where they are, unwritten.
  std::size_t start = 0;
  while (start < text.size() && !isControlCharacter(text[start]) && !isUtf8ControlAt(text, start)) {
    ++start;
  }
  std::size_t kept = start;
  for (std::size_t i = start; i < text.size(); ++i) {
    char c = text[i];
    if (isUtf8ControlAt(text, i)) {
      c = '?';
      ++i;
    } else if (isControlCharacter(c)) {
      c = '?';
    }
    text[kept++] = c;
  }
  text.resize(kept);
}
