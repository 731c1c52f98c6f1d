// Test only: picking the part of a long text (a page, a file) that a test
// checks whole.
#ifndef CALLAWAY_TESTING_TEXT_BETWEEN_H_
#define CALLAWAY_TESTING_TEXT_BETWEEN_H_

#include <string>

// The text between the first `from` in `text` and the `to` after it, both
// included; up to the end when no `to` follows, "" when `from` is not there.
std::string between(const std::string& text, const std::string& from, const std::string& to);

#endif  // CALLAWAY_TESTING_TEXT_BETWEEN_H_
