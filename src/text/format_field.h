// Formatted fields: "###"-style number fields and backslash text fields,
// used by the player listing to line its columns up.
#ifndef CALLAWAY_TEXT_FORMAT_FIELD_H_
#define CALLAWAY_TEXT_FORMAT_FIELD_H_

#include <string>
#include <string_view>

// A number field of one "#" per position. The value is rounded to a whole
// number, halves away from zero, and right-aligned with "-" before its
// digits; when sign and digits need more positions than there are, the
// result is "%" and the sign and all digits, unpadded.
std::string formatField(std::string_view field, float value);
// The same appended to `out`.
void appendFormatField(std::string& out, std::string_view field, float value);

// A text field "\  \": its width is the count of all its characters, both
// backslashes included. The text is left-aligned and padded with blanks, or
// cut to the width; both count characters (text_columns.h), so the result
// is `width` characters and never ends inside one.
std::string formatField(std::string_view field, std::string_view text);
// The same appended to `out`.
void appendFormatField(std::string& out, std::string_view field, std::string_view text);

#endif  // CALLAWAY_TEXT_FORMAT_FIELD_H_
