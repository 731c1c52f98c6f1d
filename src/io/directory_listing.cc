#include "io/directory_listing.h"

#include "io/file_errors.h"
#include "io/print_items.h"
#include "text/text_columns.h"
#include "text/typed_text.h"

namespace {

constexpr std::size_t kNameWidth = 8;
constexpr std::size_t kExtensionWidth = 4;
constexpr std::size_t kEntryWidth = 18;
constexpr int kLastEntryEnd = 62;  // an entry ending here or later ends the line

// Widths are in characters, so a name in UTF-8 keeps the entries in line.
std::size_t columnsOf(std::string_view text) { return static_cast<std::size_t>(textColumns(text)); }

std::string padded(std::string_view text, std::size_t width) {
  std::string result(text);
  std::size_t columns = columnsOf(text);
  if (columns < width) result.append(width - columns, ' ');
  return result;
}

}  // namespace

std::string directoryEntryText(const DirectoryEntry& entry) {
  // A control character in a name (a line end, an escape) would move the
  // cursor or break the entries' lines; it is shown as "?".
  std::string name = entry.name;
  replaceControlCharacters(name);
  std::size_t dot = name.rfind('.');
  std::string_view base = name;
  std::string_view extension;
  if (dot != std::string::npos && dot > 0) {
    base = std::string_view(name).substr(0, dot);
    extension = std::string_view(name).substr(dot);
  }
  std::string text;
  if (columnsOf(base) <= kNameWidth && columnsOf(extension) <= kExtensionWidth) {
    text = padded(base, kNameWidth) + padded(extension, kExtensionWidth);
  } else {
    std::size_t width = kNameWidth + kExtensionWidth;
    while (width < columnsOf(name)) width += kEntryWidth;
    text = padded(name, width);
  }
  text += entry.isDirectory ? "<DIR> " : "      ";
  return text;
}

IoStatus listDirectory(OutputDevice& screen, FileSystem& files) {
  DirectoryContents contents;
  IoStatus status = files.listDirectory(contents);
  if (!status.isOk()) return status;
  print(screen).text(contents.path).endLine();
  if (contents.entries.empty()) return IoStatus::error(kFileNotFound);
  for (const DirectoryEntry& entry : contents.entries) {
    print(screen).text(directoryEntryText(entry));
    if (screen.column() - 1 >= kLastEntryEnd) screen.endLine();
  }
  screen.endLine();
  // Built by appending: GCC 12 at -O2 warns falsely (-Wrestrict) on
  // " " + std::to_string(...), which -Werror turns into a failed build.
  std::string freeBytes = " ";
  freeBytes += std::to_string(contents.freeBytes);
  freeBytes += " ";
  print(screen).text(freeBytes).text("Bytes free").endLine();
  return IoStatus::ok();
}
