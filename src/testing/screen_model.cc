/*
 * Turns a byte stream into a grid of cells that can be read back row by row. feed() sorts the
 * bytes, passing finished escape sequences to control() and characters to put(). Unfinished ones
 * are kept between calls, so a sequence may be split over two feeds.
 */
#include "testing/screen_model.h"

#include <algorithm>
#include <cstdlib>

#include "text/text_columns.h"

std::vector<std::string>& ScreenModel::currentRow() {
  if (static_cast<int>(rows_.size()) <= row_) rows_.resize(row_ + 1);
  std::vector<std::string>& cells = rows_[row_];
  if (cells.size() < static_cast<std::size_t>(kColumns))
    cells.resize(kColumns, std::string(1, ' '));
  return cells;
}

std::string ScreenModel::row(int row) const {
  if (row < 0 || row >= rowCount()) return std::string();
  std::string text;
  for (const std::string& cell : rows_[row]) text += cell;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// A missing count arrives as 0, and the moves take it as 1. Each sequence drops a pending wrap, so
// ESC [ K right after the 80th character blanks column 80.
void ScreenModel::control(char final, int count) {
  wrapPending_ = false;
  switch (final) {
    case 'A':
      row_ = std::max(0, row_ - std::max(count, 1));
      break;
    case 'C':
      column_ = std::min(kColumns, column_ + std::max(count, 1));
      break;
    case 'K': {
      std::vector<std::string>& cells = currentRow();
      for (std::size_t i = column_ - 1; i < cells.size(); ++i) cells[i].assign(1, ' ');
      break;
    }
    case 'H':
      row_ = 0;
      column_ = 1;
      break;
    case 'J':
      // Only the cells go; the cursor stays, so a later character at row 5 grows the grid back to
      // six rows.
      if (count == 2) rows_.clear();
      break;
    default:
      break;
  }
}

void ScreenModel::put(std::string_view character) {
  if (wrapPending_) {
    ++row_;
    column_ = 1;
    wrapPending_ = false;
  }
  currentRow()[column_ - 1] = std::string(character);
  if (column_ == kColumns) {
    wrapPending_ = true;
  } else {
    ++column_;
  }
}

void ScreenModel::feed(std::string_view bytes) {
  for (char c : bytes) {
    if (!character_.empty()) {
      // The bytes of a character are gathered until it is whole; a byte
      // that cannot continue it leaves those before as cells of their own.
      std::string longer = character_;
      longer.push_back(c);
      if (beginsCharacter(longer)) {
        character_ = longer;
        continue;
      }
      character_.clear();
      if (characterLength(longer) == longer.size()) {
        put(longer);
        continue;
      }
      // The newest byte is not put here: it goes on below and is treated afresh, even as an ESC or
      // a newline.
      for (std::size_t i = 0; i + 1 < longer.size(); ++i) put(longer.substr(i, 1));
    }
    if (!escape_.empty()) {
      escape_.push_back(c);
      if (escape_.size() >= 2 && escape_[1] != '[') {
        escape_.clear();
      } else if (escape_.size() > 2 && c >= 0x40 && c <= 0x7e) {
        // The size test above keeps "[", itself in the range of final bytes, from ending the
        // sequence. ESC [ 2 J is 4 bytes, so one digit is left and count is 2.
        int count = std::atoi(escape_.substr(2, escape_.size() - 3).c_str());
        escape_.clear();
        control(c, count);
      }
      continue;
    }
    switch (c) {
      case '\x1b':
        escape_.push_back(c);
        break;
      case '\r':
        column_ = 1;
        wrapPending_ = false;
        break;
      case '\n':
        ++row_;
        column_ = 1;
        wrapPending_ = false;
        break;
      case '\b':
        wrapPending_ = false;
        column_ = std::max(1, column_ - 1);
        break;
      case '\a':
        ++bells_;
        break;
      default:
        // The cast keeps bytes from 0x80 up, negative where char is signed, from being dropped as
        // controls.
        if (static_cast<unsigned char>(c) < 0x20) break;
        if (beginsCharacter(std::string_view(&c, 1))) {
          character_.push_back(c);
        } else {
          put(std::string_view(&c, 1));
        }
        break;
    }
  }
}
