// Rows of a spreadsheet file in the format of RFC 4180: fields separated by
// commas, rows ended by CR LF, a field quoted only when it must be.
#ifndef CALLAWAY_EXPORT_CSV_TEXT_H_
#define CALLAWAY_EXPORT_CSV_TEXT_H_

#include <string>
#include <string_view>
#include <vector>

// Appends `field` to `row`: as it stands, or, when it holds a comma, a
// double quote, a carriage return or a line feed, between double quotes
// with each of its double quotes doubled. Bytes are copied as they are.
void appendCsvField(std::string& row, std::string_view field);

// `text` as a spreadsheet cell that is never a formula: a text that begins
// with "=", "+", "-", "@", a tab or a carriage return (which spreadsheets
// take as the start of a formula, one that can fetch or run things) gets an
// apostrophe before it, the usual mark of a text cell; any other text comes
// back as it is. For texts from the file, never for numbers.
std::string spreadsheetText(std::string_view text);

// Whether spreadsheetText marks `text`: whether it begins with one of those
// characters.
bool readsAsFormula(std::string_view text);

// Appends one row: the fields separated by commas, then "\r\n".
void appendCsvRow(std::string& file, const std::vector<std::string>& fields);

#endif  // CALLAWAY_EXPORT_CSV_TEXT_H_
