/*
 * Cuts items out of a text without copying: the returned view points into the caller's characters,
 * which must outlive it.
 */
#include "text/text_items.h"

std::size_t skipBlanks(std::string_view text, std::size_t pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  // Clamping a `pos` past the end to text.size() keeps the substr calls in scanTextItem from
  // throwing.
  return pos < text.size() ? pos : text.size();
}

TextItem scanTextItem(std::string_view text, std::size_t pos, std::string_view stops) {
  std::size_t start = skipBlanks(text, pos);
  if (start < text.size() && text[start] == '"') {
    std::size_t close = text.find('"', start + 1);
    if (close == std::string_view::npos) return {text.substr(start + 1), text.size()};
    return {text.substr(start + 1, close - start - 1), close + 1};
  }
  std::size_t stop = text.find_first_of(stops, start);
  if (stop == std::string_view::npos) stop = text.size();
  std::size_t last = stop;
  while (last > start && text[last - 1] == ' ') --last;
  return {text.substr(start, last - start), stop};
}
