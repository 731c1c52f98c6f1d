// Test only: what an 80-column ANSI terminal would show for the bytes the
// program writes, for the few controls the program uses: CR, LF (taken as
// the terminal's CR LF), BS, BEL, and ESC [ n A, ESC [ n C, ESC [ K,
// ESC [ H, ESC [ 2 J. Like xterm, the cursor stays on column 80 after the
// 80th character and the line breaks only before the next one. Text is
// UTF-8: a character takes one cell whatever its bytes, a byte that begins
// no valid character takes a cell of its own (text/text_columns.h).
#ifndef CALLAWAY_TESTING_SCREEN_MODEL_H_
#define CALLAWAY_TESTING_SCREEN_MODEL_H_

#include <string>
#include <string_view>
#include <vector>

class ScreenModel {
 public:
  static constexpr int kColumns = 80;

  void feed(std::string_view bytes);

  // Row `row` from 0, without trailing blanks; rows grow as the text does.
  std::string row(int row) const;
  int rowCount() const { return static_cast<int>(rows_.size()); }
  // Where the next printable character would go (row from 0, column from 1).
  int nextRow() const { return wrapPending_ ? row_ + 1 : row_; }
  int nextColumn() const { return wrapPending_ ? 1 : column_; }
  int bells() const { return bells_; }

 private:
  void control(char final, int count);
  void put(std::string_view character);
  std::vector<std::string>& currentRow();

  std::vector<std::vector<std::string>> rows_;  // the characters of each cell
  int row_ = 0;
  int column_ = 1;
  bool wrapPending_ = false;
  int bells_ = 0;
  std::string escape_;     // an escape sequence not yet complete
  std::string character_;  // the first bytes of a character not yet complete
};

#endif  // CALLAWAY_TESTING_SCREEN_MODEL_H_
