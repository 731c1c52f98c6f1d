/*
 * Finds control characters by their unsigned byte value and overwrites them in place.
 */
#include "io/typed_text.h"

bool isControlCharacter(char c) {
  unsigned char byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

void replaceControlCharacters(std::string& text) {
  for (char& c : text) {
    if (isControlCharacter(c)) c = '?';
  }
}
