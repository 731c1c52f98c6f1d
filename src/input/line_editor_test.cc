#include "input/line_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "io/output_device.h"
#include "testing/fake_devices.h"
#include "testing/screen_model.h"
#include "text/text_columns.h"

namespace {

constexpr std::string_view kPrompt = "ENTER YOUR SELECTION:   ";

// The editor echoing on the screen device, and what a terminal would show.
class LineEditorTest : public ::testing::Test {
 protected:
  LineEditorTest() : screen_(DeviceKind::kScreen, sink_, &sink_) {
    screen_.write(kPrompt);
    editor_.startLine();
  }

  LineEditor::Step type(char byte) {
    LineEditor::Step step = editor_.take(byte, screen_);
    screen_.flush();
    terminal_.feed(sink_.bytes().substr(shown_));
    shown_ = sink_.bytes().size();
    return step;
  }
  void type(std::string_view bytes) {
    for (char c : bytes) type(c);
  }

  // The terminal shows the prompt and the line, wrapped at 80 columns, with
  // nothing after them, and the next character would go right after them.
  // A column is a character, whatever its bytes.
  void expectShown(const std::string& where) {
    std::string text = std::string(kPrompt) + editor_.line();
    int columns = textColumns(text);
    int rows = columns / ScreenModel::kColumns + 1;
    for (int r = 0; r < std::max(rows, terminal_.rowCount()); ++r) {
      std::string expected;
      if (r < rows) {
        std::size_t from = columnsPrefix(text, r * 80);
        expected = text.substr(from, columnsPrefix(text.substr(from), 80));
      }
      while (!expected.empty() && expected.back() == ' ') expected.pop_back();
      ASSERT_EQ(expected, terminal_.row(r)) << where << ", row " << r;
    }
    ASSERT_EQ(columns / 80, terminal_.nextRow()) << where;
    ASSERT_EQ(columns % 80 + 1, terminal_.nextColumn()) << where;
    ASSERT_EQ(columns % 80 + 1, screen_.column() > 80 ? 1 : screen_.column()) << where;
  }

  FakeScreen sink_;
  OutputDevice screen_;
  LineEditor editor_;
  ScreenModel terminal_;
  std::size_t shown_ = 0;
};

TEST_F(LineEditorTest, TypingAndBackspacingAcrossTheBreaksKeepsTheScreenRight) {
  for (int i = 0; i < 255; ++i) {
    ASSERT_EQ(LineEditor::Step::kEditing, type(static_cast<char>('A' + i % 26)));
    expectShown("after typing " + std::to_string(i + 1));
  }
  // The 256th character is refused and nothing is echoed for it.
  EXPECT_EQ(LineEditor::Step::kRefused, type('Z'));
  EXPECT_EQ(255u, editor_.line().size());
  expectShown("after the refused character");

  // Backspace back over all three breaks (DEL and Ctrl-H alike), then
  // typing again over the place of a break.
  for (int i = 0; i < 255; ++i) {
    ASSERT_EQ(LineEditor::Step::kEditing, type(i % 2 == 0 ? '\x7f' : '\b'));
    expectShown("after erasing " + std::to_string(i + 1));
  }
  EXPECT_EQ("", editor_.line());
  type('\x7f');  // nothing left to erase: the prompt stays
  expectShown("after erasing on an empty line");

  for (int i = 0; i < 60; ++i) type('x');
  expectShown("typing over the first break");
  type("\x7f\x7f\x7f\x7fyy");
  expectShown("erasing and typing at the break");
  EXPECT_EQ(std::string(56, 'x') + "yy", editor_.line());

  // Backspace right after the 80th column, before the break is written.
  for (int i = 0; i < 58; ++i) type('\x7f');
  for (int i = 0; i < 56; ++i) type('w');
  expectShown("typing up to column 80");
  type('\x7f');
  expectShown("erasing at column 80");
  type("v\x7fuu");
  expectShown("typing after erasing at column 80");
  EXPECT_EQ(LineEditor::Step::kEnter, type('\r'));
  EXPECT_EQ(std::string(55, 'w') + "uu", editor_.line());
}

TEST_F(LineEditorTest, ControlKeysAndEscapeSequencesDoNotEnterTheLine) {
  // Arrows, Delete, F1, a tab, Ctrl-D: nothing.
  type(
      "1\x1b[A\x1b[3~\x1bOP\t\x04"
      "0");
  EXPECT_EQ("10", editor_.line());
  expectShown("after the ignored keys");
  type("99\x15");  // Ctrl-U takes back the whole line
  EXPECT_EQ("", editor_.line());
  expectShown("after Ctrl-U");
  EXPECT_EQ(LineEditor::Step::kInterrupt, type('\x03'));
}

TEST_F(LineEditorTest, ControlCharactersOfUtf8DoNotEnterTheLine) {
  // A pasted U+009B (ESC [ to a terminal) and U+009D (ESC ]): neither
  // echoed nor kept; the letters around them are.
  type(
      "T\xc2\x9b"
      "2J\xc3\xa9\xc2\x9d"
      "0;X\xc2\x9c");
  EXPECT_EQ(
      "T2J\xc3\xa9"
      "0;X",
      editor_.line());
  EXPECT_EQ(std::string(kPrompt) +
                "T2J\xc3\xa9"
                "0;X",
            sink_.bytes());
  expectShown("after the control characters");
}

TEST_F(LineEditorTest, EightBitCharactersAreTypedAndEscAloneLosesNoKey) {
  // A name with 8-bit characters, as the directory listing shows it; the
  // key typed after a lone Esc is kept.
  type(
      "M\xc3\x9cLLER\x1b"
      "1");
  EXPECT_EQ("M\xc3\x9cLLER1", editor_.line());
  type('\x7f');
  EXPECT_EQ("M\xc3\x9cLLER", editor_.line());
}

TEST_F(LineEditorTest, LettersOfSeveralBytesAreTypedAndErasedWhole) {
  // Nothing is echoed until a letter's bytes are all there; Backspace takes
  // the whole letter back, from the line and from the screen.
  type("JOS\xc3");
  EXPECT_EQ("JOS", editor_.line());
  expectShown("after the first byte of a letter");
  type('\x89');
  EXPECT_EQ("JOS\xc3\x89", editor_.line());
  expectShown("after the letter");
  type('\x7f');
  EXPECT_EQ("JOS", editor_.line());
  expectShown("after Backspace over the letter");
  type("\xe1\xba\x9e\xf0\x9f\x8f\x8c");  // a three-byte letter, a four-byte character
  EXPECT_EQ("JOS\xe1\xba\x9e\xf0\x9f\x8f\x8c", editor_.line());
  expectShown("after three- and four-byte characters");
  type("\x7f\x7f");
  EXPECT_EQ("JOS", editor_.line());
  expectShown("after erasing them");

  // Bytes that begin no character, or a character cut short by the next
  // key, are characters of one byte each, as the columns count them.
  struct Case {
    std::string keys;
    std::string line;
  } cases[] = {
      {"\xc9L", "\xc9L"},  // an 8-bit letter and an ASCII one
      {"\xe1\xba"
       "A",
       "\xe1\xba"
       "A"},                             // a letter cut short
      {"\xc3\xc3\x89", "\xc3\xc3\x89"},  // a lone first byte, then a whole letter
      {"\x89\xff", "\x89\xff"},          // bytes that begin nothing
      {"\xe1\xba\x7f", "\xe1"},          // Backspace takes the last byte of a cut letter
  };
  for (const Case& c : cases) {
    type('\x15');
    type(c.keys);
    EXPECT_EQ(c.line, editor_.line()) << testing::PrintToString(c.keys);
    expectShown("after " + testing::PrintToString(c.keys));
  }
  // A stray byte that would join a cut letter's bytes, typed after another
  // key, into a whole letter is refused: the screen shows them apart.
  type('\x15');
  type("\xe1\xba\x04");  // a letter cut short by an ignored key (Ctrl-D)
  EXPECT_EQ(LineEditor::Step::kRefused, type('\x9e'));
  type('A');
  EXPECT_EQ(
      "\xe1\xba"
      "A",
      editor_.line());
  expectShown("after the refused stray byte");
  // A character cut short by Enter is kept, and the line ends.
  type('\x15');
  type("AB\xe1\xba");
  EXPECT_EQ(LineEditor::Step::kEnter, type('\r'));
  EXPECT_EQ("AB\xe1\xba", editor_.line());
}

TEST_F(LineEditorTest, TheLimitIs255BytesAndALetterIsRefusedWhole) {
  // 127 two-byte letters (254 bytes) break at the 80th column by letters,
  // not bytes; a 128th would take the line to 256 bytes and is refused,
  // while a one-byte character still fits.
  for (int i = 0; i < 127; ++i) {
    type(i % 2 == 0 ? "\xc3\x89" : "\xc3\x9c");
    ASSERT_EQ(2u * (i + 1), editor_.line().size());
  }
  expectShown("after 127 letters");
  type('\xc3');
  EXPECT_EQ(LineEditor::Step::kRefused, type('\x89'));
  EXPECT_EQ(254u, editor_.line().size());
  expectShown("after the refused letter");
  EXPECT_EQ(LineEditor::Step::kEditing, type('A'));
  EXPECT_EQ(LineEditor::Step::kRefused, type('B'));
  expectShown("after the 255th byte");

  // Backspace back over the breaks, a whole letter at a time.
  for (int i = 0; i < 128; ++i) {
    type('\x7f');
    ASSERT_EQ(i == 0 ? 254u : 2u * (127 - i), editor_.line().size());
    expectShown("after erasing " + std::to_string(i + 1));
  }

  // An unfinished letter that cannot fit is refused, and the Enter after it
  // still ends the line.
  type(std::string(255, 'x'));
  type("\xe1\xba");
  EXPECT_EQ(LineEditor::Step::kEnter, type('\r'));
  EXPECT_EQ(std::string(255, 'x'), editor_.line());
}

TEST_F(LineEditorTest, EnterIsCarriageReturnOrLineFeedButNotBoth) {
  type("12");
  EXPECT_EQ(LineEditor::Step::kEnter, type('\r'));
  EXPECT_EQ("12", editor_.line());
  editor_.startLine();
  // The LF of a CR LF pair is passed over; a LF alone ends the next line.
  EXPECT_EQ(LineEditor::Step::kEditing, type('\n'));
  type("7");
  EXPECT_EQ(LineEditor::Step::kEnter, type('\n'));
  EXPECT_EQ("7", editor_.line());
  editor_.startLine();
  EXPECT_EQ(LineEditor::Step::kEnter, type('\n'));
  EXPECT_EQ("", editor_.line());
}

}  // namespace
