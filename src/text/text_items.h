// The two scanning rules shared by typed lines and tournament files: blanks
// between items, and a text item that is quoted or runs up to a separator.
#ifndef CALLAWAY_TEXT_TEXT_ITEMS_H_
#define CALLAWAY_TEXT_TEXT_ITEMS_H_

#include <cstddef>
#include <string_view>

// The position of the first character of `text` from `pos` that is not a
// blank (a space); text.size() when there is none. `pos` may be past the end.
// Inline: it runs between every two items of a file.
inline std::size_t skipBlanks(std::string_view text, std::size_t pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return pos < text.size() ? pos : text.size();
}

struct TextItem {
  std::string_view text;  // the item's characters, without quotes
  std::size_t end;        // just after the closing quote, or at the stop
};

// The text item of `text` that starts at `pos`, after leading blanks: either
// between double quotes (an unclosed quote runs to the end of `text`), or
// up to the first character of `stops` (or the end) with its trailing
// blanks removed. Never fails; an empty item is an empty text. Inline, so
// that the few stops a caller names are compared without a loop.
inline TextItem scanTextItem(std::string_view text, std::size_t pos, std::string_view stops) {
  std::size_t start = skipBlanks(text, pos);
  if (start < text.size() && text[start] == '"') {
    std::size_t close = text.find('"', start + 1);
    if (close == std::string_view::npos) return {text.substr(start + 1), text.size()};
    return {text.substr(start + 1, close - start - 1), close + 1};
  }
  // Not find_first_of, which looks each character up in `stops` with a call
  // of memchr.
  auto isStop = [stops](char c) {
    for (char s : stops) {
      if (c == s) return true;
    }
    return false;
  };
  std::size_t stop = start;
  while (stop < text.size() && !isStop(text[stop])) ++stop;
  std::size_t last = stop;
  while (last > start && text[last - 1] == ' ') --last;
  return {text.substr(start, last - start), stop};
}

#endif  // CALLAWAY_TEXT_TEXT_ITEMS_H_
