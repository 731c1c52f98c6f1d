/*
 * Lays out items by the device's current column: each method may end the line first, then writes
 * its text or blanks. Texts and numbers go through piece(), which keeps them together; fields skip
 * that check. The statement keeps no column itself, so several statements can share a line.
 */
#include "io/print_items.h"

#include <string>

#include "text/format_field.h"
#include "text/number_text.h"
#include "text/text_columns.h"

PrintStatement& PrintStatement::piece(std::string_view piece, int columns) {
  if (columns > device_.columnsLeft() && device_.column() != 1) device_.endLine();
  device_.write(piece);
  return *this;
}

PrintStatement& PrintStatement::text(std::string_view text) {
  return piece(text, textColumns(text));
}

char* writeNumberItem(char* out, float value) {
  out = writeNumberText(out, value);
  *out++ = ' ';
  return out;
}

PrintStatement& PrintStatement::number(float value) {
  char item[kNumberItemRoom];
  std::string_view text(item, static_cast<std::size_t>(writeNumberItem(item, value) - item));
  // A number's text is ASCII: a column a byte.
  return piece(text, static_cast<int>(text.size()));
}

PrintStatement& PrintStatement::tab(int column) {
  int width = device_.width();
  if (column < 1) column = 1;
  // With a width of 80, column 90 becomes 10 and 160 becomes 80; a plain remainder would make 160
  // column 0.
  if (width > 0 && column > width) column = (column - 1) % width + 1;
  if (device_.column() > column) device_.endLine();
  device_.write(std::string(column - device_.column(), ' '));
  return *this;
}

PrintStatement& PrintStatement::field(std::string_view field, float value) {
  device_.write(formatField(field, value));
  return *this;
}

PrintStatement& PrintStatement::field(std::string_view field, std::string_view text) {
  device_.write(formatField(field, text));
  return *this;
}

PrintStatement& PrintStatement::fields(std::string_view formatted) {
  device_.write(formatted);
  return *this;
}

PrintStatement& PrintStatement::zone() {
  int column = device_.column();
  int blanks = kZoneWidth - (column - 1) % kZoneWidth;
  // In column 57, 14 blanks and a zone need 28 columns but 24 are left, so the line ends.
  if (device_.columnsLeft() < blanks + kZoneWidth) {
    device_.endLine();
  } else {
    device_.write(std::string(blanks, ' '));
  }
  return *this;
}

void PrintStatement::endLine() { device_.endLine(); }
