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

// Appends one row: the fields separated by commas, then "\r\n".
void appendCsvRow(std::string& file, const std::vector<std::string>& fields);

#endif  // CALLAWAY_EXPORT_CSV_TEXT_H_
