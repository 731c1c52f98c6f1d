// Text from a tournament file made safe to stand in a web page: always
// valid UTF-8, and never markup.
#ifndef CALLAWAY_EXPORT_HTML_TEXT_H_
#define CALLAWAY_EXPORT_HTML_TEXT_H_

#include <string>
#include <string_view>

// Returns `bytes` as valid UTF-8: every byte that does not belong to a valid
// UTF-8 sequence (shortest form, no surrogate, at most U+10FFFF) becomes
// U+FFFD, one for each such byte. So do the characters a web page may not
// hold (the control characters other than tab, line feed and carriage
// return, DEL, U+0080 to U+009F, and the noncharacters). Valid text comes
// back unchanged.
std::string validUtf8(std::string_view bytes);

// Appends `text` to `page` as the text of an element or an attribute value:
// made valid by validUtf8, with "&", "<", ">", double and single quotes
// written as character references. Whatever `text` holds, it adds no markup.
void appendHtmlText(std::string& page, std::string_view text);

// The same as a new string.
std::string htmlText(std::string_view text);

#endif  // CALLAWAY_EXPORT_HTML_TEXT_H_
