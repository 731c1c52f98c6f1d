// One output device with its current column: the screen and the printer
// break lines at 80 columns, a text file never does. A column is one
// character of UTF-8 text, whatever its bytes (text_columns.h). Every character the
// program shows, prints or stores passes through here.
#ifndef CALLAWAY_IO_OUTPUT_DEVICE_H_
#define CALLAWAY_IO_OUTPUT_DEVICE_H_

#include <climits>
#include <string>
#include <string_view>

#include "io/devices.h"
#include "io/io_status.h"
#include "text/text_columns.h"

enum class DeviceKind { kScreen, kPrinter, kFile };

class OutputDevice {
 public:
  static constexpr int kLineWidth = 80;

  // The sink must outlive the device. `screen` is given for the screen only.
  OutputDevice(DeviceKind kind, ByteSink& sink, ScreenSink* screen = nullptr);
  OutputDevice(const OutputDevice&) = delete;
  OutputDevice& operator=(const OutputDevice&) = delete;

  DeviceKind kind() const { return kind_; }
  // The line width, or 0 for a text file, whose lines are never broken.
  int width() const { return kind_ == DeviceKind::kFile ? 0 : kLineWidth; }
  // The column the next character goes to, from 1. On the screen it is 81
  // right after the 80th character of a line: the break comes only before
  // the next character, so a line end there is written once.
  int column() const { return column_; }
  // Columns left on the line (0 after the 80th character); a text file has
  // room for anything.
  int columnsLeft() const {
    return kind_ == DeviceKind::kFile ? INT_MAX : kLineWidth - column_ + 1;
  }

  // Writes the characters, breaking the line where the device breaks it;
  // a break never falls inside a character. `text` should hold whole
  // characters: a character cut between two writes counts as its bytes.
  // The screen's lines go to the sink as they end or break; the printer's
  // go at the line end that endLine() gives (the break after the 80th
  // character stays in the printed line), each followed by a flush.
  void write(std::string_view text) {
    // Nearly every write is ASCII that the line has room for: one piece,
    // inline, as a day makes millions of them.
    if (kind_ != DeviceKind::kFile && column_ <= kLineWidth &&
        text.size() <= static_cast<std::size_t>(columnsLeft()) &&
        asciiPrefix(text) == text.size()) {
      addToLine(text, static_cast<int>(text.size()));
    } else {
      writeInPieces(text);
    }
  }
  // Ends the line: "\n" on the screen, CR LF on the printer and in a file.
  void endLine();
  // write(text), then endLine(); on a file, whose lines never break, without
  // counting the text's columns, which the line end sets back to 1.
  void writeLine(std::string_view text);
  // Screen only: clears the screen; the cursor goes to column 1.
  void clearScreen();
  // Screen only: takes back the last character written, one column (the
  // line editor's Backspace), also back over the screen's own 80-column
  // break to the end of the line above; nothing at column 1 of a line the
  // program began. Moving back past the 80th column uses ANSI cursor
  // controls, which only a terminal (where a line editor runs) understands.
  void eraseLastCharacter();
  // Pushes everything written so far to the sink and flushes it.
  void flush();
  // Pushes everything written so far and ends the sink's print job (see
  // PrintJob); the next line begins another. A job that could not be put
  // on the printer's medium is the error takeError() gives next.
  void endJob();

  // The first write error since the last call, and forgets it. Writes after
  // an error are dropped until it is taken.
  IoStatus takeError();

 private:
  void put(std::string_view bytes);
  void lineEnd();
  // write() for a text of any length and characters: the file's whole,
  // else a line's room at a time.
  void writeInPieces(std::string_view text);
  // Adds a piece of `columns` columns that the line has room for, and the
  // printer's break after the 80th column.
  void addToLine(std::string_view piece, int columns) {
    pending_.append(piece);
    column_ += columns;
    if (kind_ == DeviceKind::kPrinter && column_ > kLineWidth) breakPrinterLine();
  }
  // The printer ends its line at once after the 80th character, so a line
  // end that follows leaves an empty printed line. The break stays in the
  // printed line: it goes to the printer whole at its own line end.
  void breakPrinterLine();

  DeviceKind kind_;
  ByteSink& sink_;
  ScreenSink* screen_;
  int column_ = 1;
  // Screen only: how many lines in a row, up to the cursor's, were broken
  // at 80 columns by the device rather than ended by the program.
  int brokenLines_ = 0;
  std::string pending_;
  std::string error_;
};

#endif  // CALLAWAY_IO_OUTPUT_DEVICE_H_
