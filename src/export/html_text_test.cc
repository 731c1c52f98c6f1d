/*
 * Checks the cleaning of text in two layers: validUtf8 alone on good and broken byte sequences,
 * then htmlText and appendHtmlText, which escape characters on top of it. Expected results are
 * spelled out as bytes.
 */
#include "export/html_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ValidUtf8Test, KeepsValidTextAndReplacesEachBadByte) {
  struct Case {
    // A std::string, not a C string, so that the NUL case, built with an explicit length, keeps
    // the X after its zero byte.
    std::string bytes;
    std::string expected;
  };
  // Counts matter here: a broken sequence gives one mark for each byte (three for the surrogate),
  // a well-formed but forbidden character such as C2 85 just one.
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  const Case cases[] = {
      {"ANN LEE", "ANN LEE"},
      {"Jos\xC3\xA9 M\xC3\xBCller", "Jos\xC3\xA9 M\xC3\xBCller"},
      {"\xE6\x9D\x8E \xF0\x9F\x8F\x8C", "\xE6\x9D\x8E \xF0\x9F\x8F\x8C"},  // CJK, 4-byte emoji
      {"Jos\xE9", "Jos" + r},                                              // Latin-1 byte
      {"\xC3", r},                                                         // cut sequence
      {"\xC3(", r + "("},                                                  // bad continuation
      {"\xC0\xAF", r + r},                                                 // overlong "/"
      {"\xE0\x80\xAF", r + r + r},                                         // overlong, 3 bytes
      {"\xED\xA0\x80", r + r + r},                                         // surrogate D800
      {"\xF4\x90\x80\x80", r + r + r + r},                                 // past U+10FFFF
      {"\xFF\xFE", r + r},
      {"A\001B\177C", "A" + r + "B" + r + "C"},  // control, DEL
      {"\xC2\x85", r},                           // C1 control
      {"\xEF\xBF\xBE", r},                       // noncharacter
      {"tab\tline\nend\r", "tab\tline\nend\r"},
      {std::string("NUL\0X", 5), "NUL" + r + "X"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, validUtf8(c.bytes)) << c.bytes;
  }
}

TEST(HtmlTextTest, EscapesEveryMarkupCharacter) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"ANN LEE", "ANN LEE"},
      {"", ""},
      {"A & B", "A &amp; B"},
      {"<script>x</script>", "&lt;script&gt;x&lt;/script&gt;"},
      {"O'NEIL \"BUD\"", "O&#39;NEIL &quot;BUD&quot;"},
      {"&amp;", "&amp;amp;"},
      {"<\xE9>", "&lt;\xEF\xBF\xBD&gt;"},
  };
  // Input counts as plain text, so an ampersand that already begins a reference is escaped again.
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, htmlText(c.text)) << c.text;
  }
}

TEST(HtmlTextTest, AppendsAfterWhatThePageHolds) {
  std::string page = "<td>";
  // This text needs escaping and the next does not, so both paths of appendHtmlText are shown to
  // append.
  appendHtmlText(page, "A<B");
  appendHtmlText(page, "C");
  EXPECT_EQ("<td>A&lt;BC", page);
}

}  // namespace
