#include "io/text_file.h"

#include <algorithm>
#include <utility>

#include "io/file_errors.h"
#include "text/number_syntax.h"
#include "text/text_columns.h"
#include "text/text_items.h"
#include "text/typed_text.h"

namespace {

constexpr char kEndOfFileMark = 26;  // Ctrl-Z

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// What ends a number item: a comma, a blank or a line end.
bool endsNumberItem(char c) { return c == ',' || c == ' ' || isLineEnd(c); }

}  // namespace

TextFileWriter::TextFileWriter() : device_(DeviceKind::kFile, sink_) {}

IoStatus TextFileWriter::closeFile(FileSystem& files, const std::string& name) {
  if (name.empty()) return IoStatus::error(kBadFileNameOrNumber);
  device_.flush();
  return files.replaceFile(name, sink_.bytes);
}

TextFileReader::TextFileReader(std::string bytes) : bytes_(std::move(bytes)) {
  end_ = bytes_.find(kEndOfFileMark);
  if (end_ == std::string::npos) end_ = bytes_.size();
}

IoStatus TextFileReader::readText(std::string& text) {
  skipBlanks();
  if (atEndOfFile()) return IoStatus::error(kInputPastEndOfFile);
  bool quoted = bytes_[pos_] == '"';
  itemStart_ = pos_;
  TextItem item = scanTextItem(std::string_view(bytes_).substr(0, end_), pos_, ",\r\n");
  pos_ = item.end;
  // Only what a typed text can hold is kept (cut between whole characters,
  // as a typed line is), so a field of any length costs no memory; blanks
  // before the cut go as trailing blanks do.
  std::string_view kept = item.text;
  if (kept.size() > kMaxTypedLine) {
    kept = kept.substr(0, wholeCharactersWithin(kept, kMaxTypedLine));
  }
  if (!quoted) {
    while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
  }
  text.assign(kept);
  // An escape sequence in a file must not reach the screen or the printer.
  replaceControlCharacters(text);
  passSeparator();
  return IoStatus::ok();
}

IoStatus TextFileReader::readNumber(float& number) {
  skipBlanks();
  if (atEndOfFile()) return IoStatus::error(kInputPastEndOfFile);
  // Nearly every item is a short decimal that the item's end follows: it is
  // read in one pass by the grammar's shortcut, and whatever else the item
  // holds by the whole grammar.
  const char* begin = bytes_.data() + pos_;
  const char* end = bytes_.data() + end_;
  float value = 0;
  const char* stop = scanShortDecimal(begin, end, value);
  if (stop == nullptr || (stop != end && !endsNumberItem(*stop))) return readNumberInFull(number);
  itemStart_ = pos_;
  pos_ = static_cast<std::size_t>(stop - bytes_.data());
  number = value;
  lastItemIsNumber_ = true;
  passSeparator();
  return IoStatus::ok();
}

IoStatus TextFileReader::readNumberInFull(float& number) {
  skipBlanks();
  if (atEndOfFile()) return IoStatus::error(kInputPastEndOfFile);
  std::size_t start = pos_;
  while (pos_ < end_ && !endsNumberItem(bytes_[pos_])) ++pos_;
  itemStart_ = start;
  // One scan gives the number (textToNumber's) and whether it is all the
  // item holds.
  NumberScan scan = scanNumberInFull(std::string_view(bytes_).substr(start, pos_ - start));
  number = scan.value;
  lastItemIsNumber_ = pos_ > start && scan.length == pos_ - start;
  passSeparator();
  return IoStatus::ok();
}

int TextFileReader::lastItemLine() const {
  int line = 1;
  for (std::size_t i = 0; i < itemStart_; ++i) {
    if (bytes_[i] == '\n' || (bytes_[i] == '\r' && (i + 1 >= end_ || bytes_[i + 1] != '\n'))) {
      ++line;
    }
  }
  return line;
}

IoStatus openForReading(FileSystem& files, const std::string& name, std::string& bytes) {
  if (name.empty()) return IoStatus::error(kBadFileNameOrNumber);
  return files.readFile(name, bytes);
}
