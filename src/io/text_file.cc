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

bool TextFileReader::atEndOfFile() const { return pos_ >= end_; }

void TextFileReader::skipBlanks() {
  pos_ = ::skipBlanks(std::string_view(bytes_).substr(0, end_), pos_);
}

void TextFileReader::passSeparator() {
  skipBlanks();
  if (pos_ >= end_) return;
  if (bytes_[pos_] == ',') {
    ++pos_;
  } else if (bytes_[pos_] == '\r') {
    ++pos_;
    if (pos_ < end_ && bytes_[pos_] == '\n') ++pos_;
  } else if (bytes_[pos_] == '\n') {
    // A file whose lines end in LF alone reads the same.
    ++pos_;
  }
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
  std::size_t start = pos_;
  while (pos_ < end_ && bytes_[pos_] != ',' && bytes_[pos_] != ' ' && !isLineEnd(bytes_[pos_])) {
    ++pos_;
  }
  itemStart_ = start;
  // One scan gives the number (textToNumber's) and whether it is all the
  // item holds.
  NumberScan scan = scanNumber(std::string_view(bytes_).substr(start, pos_ - start));
  number = scan.value;
  lastItemIsNumber_ = pos_ > start && scan.length == pos_ - start;
  passSeparator();
  return IoStatus::ok();
}

bool TextFileReader::lastItemIsNumber() const { return lastItemIsNumber_; }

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
