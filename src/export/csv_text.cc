/*
 * Builds CSV text in a string the caller owns: appendCsvRow passes each field through
 * appendCsvField, which decides on the quotes. Marking formulas is a separate step that
 * appendCsvRow does not take, so a caller must run spreadsheetText on a text before putting it
 * among the fields.
 */
#include "export/csv_text.h"

#include <algorithm>

void appendCsvField(std::string& row, std::string_view field) {
  // One look at each byte (find_first_of looks through its set for each).
  if (std::ranges::none_of(field,
                           [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; })) {
    row.append(field);
    return;
  }
  row += '"';
  for (char c : field) {
    if (c == '"') row += '"';
    row += c;
  }
  row += '"';
}

bool readsAsFormula(std::string_view text) {
  if (text.empty()) return false;
  switch (text[0]) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
      return true;
    default:
      return false;
  }
}

std::string spreadsheetText(std::string_view text) {
  if (readsAsFormula(text)) {
    std::string marked(1, '\'');
    marked += text;
    return marked;
  }
  return std::string(text);
}

void appendCsvRow(std::string& file, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Goes by position, not by content, so an empty first field keeps its comma: "" and "x" give
    // ",x".
    if (i > 0) file += ',';
    appendCsvField(file, fields[i]);
  }
  file += "\r\n";
}
