// The two scanning rules shared by typed lines and tournament files: blanks
// between items, and a text item that is quoted or runs up to a separator.
#ifndef CALLAWAY_TEXT_TEXT_ITEMS_H_
#define CALLAWAY_TEXT_TEXT_ITEMS_H_

#include <cstddef>
#include <string_view>

// The position of the first character of `text` from `pos` that is not a
// blank (a space); text.size() when there is none. `pos` may be past the end.
std::size_t skipBlanks(std::string_view text, std::size_t pos);

struct TextItem {
  std::string_view text;  // the item's characters, without quotes
  std::size_t end;        // just after the closing quote, or at the stop
};

// The text item of `text` that starts at `pos`, after leading blanks: either
// between double quotes (an unclosed quote runs to the end of `text`), or
// up to the first character of `stops` (or the end) with its trailing
// blanks removed. Never fails; an empty item is an empty text.
TextItem scanTextItem(std::string_view text, std::size_t pos, std::string_view stops);

#endif  // CALLAWAY_TEXT_TEXT_ITEMS_H_
