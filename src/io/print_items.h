// Writing items on a device: texts, numbers, tabs and formatted fields,
// separated by ";" (nothing) or "," (the next print zone). A statement that
// is not ended with endLine() leaves the line open for the next one.
//
//   print(screen).text("PLAYER # ").number(7).text("IS ").endLine();
#ifndef CALLAWAY_IO_PRINT_ITEMS_H_
#define CALLAWAY_IO_PRINT_ITEMS_H_

#include <cstddef>
#include <string_view>

#include "io/output_device.h"
#include "text/number_text.h"

// The most bytes a number item takes.
inline constexpr std::size_t kNumberItemRoom = kNumberTextRoom + 1;
// Writes the text of a number item, its numberText and one blank, at
// `out`, which has room for kNumberItemRoom bytes, and returns where it
// ends.
char* writeNumberItem(char* out, float value);

class PrintStatement {
 public:
  // Print zones start in columns 1, 15, 29, 43, 57 and 71.
  static constexpr int kZoneWidth = 14;

  explicit PrintStatement(OutputDevice& device) : device_(device) {}

  // A text item: when it has more characters than the columns left and the
  // cursor is not in column 1, the line is ended first.
  PrintStatement& text(std::string_view text);
  // A number item: its numberText and one blank, kept together as one piece
  // by the same rule as a text.
  PrintStatement& number(float value);
  // A tab to `column`: below 1 counts as 1, beyond the width wraps into it;
  // left of the cursor the line is ended first. Writes only blanks.
  PrintStatement& tab(int column);
  // A formatted field (formatField), written as it is, without the check
  // of text(); the printer's 80-column break can split it.
  PrintStatement& field(std::string_view field, float value);
  PrintStatement& field(std::string_view field, std::string_view text);
  // Fields composed ahead with appendFormatField, one after the other,
  // written as field() writes each: the same characters and breaks as
  // writing them one by one.
  PrintStatement& fields(std::string_view formatted);
  // The "," separator: blanks to the next zone start, or a line end when
  // fewer columns are left than those blanks and a whole zone.
  PrintStatement& zone();
  // The end of the statement: ends the line.
  void endLine();

 private:
  // Writes a piece of `columns` columns, after a line end when it does
  // not fit on the line and the line is not empty.
  PrintStatement& piece(std::string_view piece, int columns);
  OutputDevice& device_;
};

// A new print statement on `device`: print(screen).text("A").number(2).endLine().
inline PrintStatement print(OutputDevice& device) { return PrintStatement(device); }

#endif  // CALLAWAY_IO_PRINT_ITEMS_H_
