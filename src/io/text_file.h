// Text files read and written item by item. A file is written whole into
// memory and handed to the file system in one atomic replace; a file is
// read whole and then taken apart field by field.
#ifndef CALLAWAY_IO_TEXT_FILE_H_
#define CALLAWAY_IO_TEXT_FILE_H_

#include <string>
#include <string_view>

#include "io/devices.h"
#include "io/io_status.h"
#include "io/output_device.h"
#include "text/text_items.h"

// The file being written: print(writer.device()) composes its lines, which
// are never broken and end with CR LF. closeFile() stores it.
class TextFileWriter {
 public:
  TextFileWriter();
  OutputDevice& device() { return device_; }
  // Makes room for a file of `bytes` at once, so that a large file is not
  // moved as it grows.
  void reserve(std::size_t bytes) { sink_.bytes.reserve(bytes); }
  const std::string& bytes() const { return sink_.bytes; }
  // Replaces the file `name` with what was written, atomically. An empty
  // name is "Bad file name or number".
  IoStatus closeFile(FileSystem& files, const std::string& name);

 private:
  struct StringSink : ByteSink {
    IoStatus write(std::string_view data) override {
      bytes.append(data);
      return IoStatus::ok();
    }
    std::string bytes;
  };
  StringSink sink_;
  OutputDevice device_;
};

// The file being read. A byte of value 26 (Ctrl-Z) ends the file.
class TextFileReader {
 public:
  explicit TextFileReader(std::string bytes);

  // True when no character is left.
  bool atEndOfFile() const { return pos_ >= end_; }
  // The next text item: after leading blanks, up to the next comma or line
  // end with trailing blanks removed, or between double quotes. Of a longer
  // item only the whole characters within its first 255 bytes are kept
  // (what a typed text holds), and each control character is given as "?".
  // Then blanks and one comma or one CR LF are passed over. "Input past end
  // of file" when nothing is left.
  IoStatus readText(std::string& text);
  // The next number item: up to the next comma, blank or line end, read by
  // textToNumber (0 when it is not a number). Same passing over and error.
  IoStatus readNumber(float& number);
  // readNumber by the whole number grammar, without its shortcut for short
  // decimals: what readNumber is checked against.
  IoStatus readNumberInFull(float& number);

  // Whether the last number item read holds a number and nothing else, by
  // the grammar of typed numbers ("72", "-3", "1.5E+07"); an empty item or
  // "7X", which readNumber takes as 0 and 7, does not.
  bool lastItemIsNumber() const { return lastItemIsNumber_; }
  // The line the last item read began on, from 1 (a CR LF, a CR or an LF
  // ends a line). Counts the lines before it: for messages, not for every
  // item.
  int lastItemLine() const;

 private:
  // Inline, as they run between every two items.
  void skipBlanks() { pos_ = ::skipBlanks(std::string_view(bytes_.data(), end_), pos_); }
  // After an item: its trailing blanks, then one comma, or one line end
  // (CR LF, CR alone or LF alone).
  void passSeparator() {
    skipBlanks();
    if (pos_ >= end_) return;
    char c = bytes_[pos_];
    if (c == ',' || c == '\n') {
      ++pos_;
    } else if (c == '\r') {
      ++pos_;
      if (pos_ < end_ && bytes_[pos_] == '\n') ++pos_;
    }
  }
  std::string bytes_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  // Where the last item began, and whether it was a number item that held
  // a number and nothing else.
  std::size_t itemStart_ = 0;
  bool lastItemIsNumber_ = false;
};

// Reads the whole file `name` for a TextFileReader. An empty name is "Bad
// file name or number"; a missing file is "File not found".
IoStatus openForReading(FileSystem& files, const std::string& name, std::string& bytes);

#endif  // CALLAWAY_IO_TEXT_FILE_H_
