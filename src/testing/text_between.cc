/*
 * Cuts a text with two finds: in "xAbcBy", "A" at 1 and "B" at 4 give length 4, "AbcB".
 */
#include "testing/text_between.h"

std::string between(const std::string& text, const std::string& from, const std::string& to) {
  std::size_t start = text.find(from);
  if (start == std::string::npos) return "";
  std::size_t end = text.find(to, start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end + to.size() - start);
}
