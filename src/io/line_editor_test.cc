#include "io/line_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/fake_devices.h"
#include "io/output_device.h"
#include "testing/screen_model.h"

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
  void expectShown(const std::string& where) {
    std::string text = std::string(kPrompt) + editor_.line();
    int rows = static_cast<int>(text.size()) / ScreenModel::kColumns + 1;
    for (int r = 0; r < std::max(rows, terminal_.rowCount()); ++r) {
      std::string expected = r < rows ? text.substr(std::min(text.size(), std::size_t(r) * 80), 80)
                                      : std::string();
      while (!expected.empty() && expected.back() == ' ') expected.pop_back();
      ASSERT_EQ(expected, terminal_.row(r)) << where << ", row " << r;
    }
    ASSERT_EQ(static_cast<int>(text.size()) / 80, terminal_.nextRow()) << where;
    ASSERT_EQ(static_cast<int>(text.size()) % 80 + 1, terminal_.nextColumn()) << where;
    ASSERT_EQ(static_cast<int>(text.size()) % 80 + 1, screen_.column() > 80 ? 1 : screen_.column())
        << where;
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
  type("1\x1b[A\x1b[3~\x1bOP\t\x04" "0");
  EXPECT_EQ("10", editor_.line());
  expectShown("after the ignored keys");
  type("99\x15");  // Ctrl-U takes back the whole line
  EXPECT_EQ("", editor_.line());
  expectShown("after Ctrl-U");
  EXPECT_EQ(LineEditor::Step::kInterrupt, type('\x03'));
}

TEST_F(LineEditorTest, EightBitCharactersAreTypedAndEscAloneLosesNoKey) {
  // A name with 8-bit characters, as the directory listing shows it; the
  // key typed after a lone Esc is kept.
  type("M\xc3\x9cLLER\x1b" "1");
  EXPECT_EQ("M\xc3\x9cLLER1", editor_.line());
  type('\x7f');
  EXPECT_EQ("M\xc3\x9cLLER", editor_.line());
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
