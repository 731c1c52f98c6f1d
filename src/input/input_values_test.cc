/*
 * Checks how a typed line becomes values and what the screen shows meanwhile. The table test calls
 * parseTypedLine directly, without devices. The others run inputText, inputNumber and inputValues
 * against a fake console and compare both the result and the screen's lines, where a last empty
 * string means that the output ended with a line end. WatchingKeyboard replaces the fake keyboard
 * where the moment of the flush matters.
 */
#include "input/input_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/print_items.h"
#include "io/program_end.h"
#include "testing/fake_devices.h"

namespace {

constexpr ValueType kT = ValueType::kText;
constexpr ValueType kN = ValueType::kNumber;

TEST(ParseTypedLineTest, Lines) {
  struct Case {
    // Some outcomes follow from the order of the parsing. For two numbers, "1 20" has no comma, so
    // blanks are ignored, the first field reads as 120 and the line is rejected for want of a
    // second. "1," is accepted because the empty field after the comma counts as 0, but an empty
    // line has no comma and is rejected. For one text, SMITH, JOHN ends at the comma and leaves a
    // rest, unless it is quoted. 1E39 is beyond single precision, while 1E-50 just becomes 0.
    std::vector<ValueType> types;
    std::string line;
    ParsedLine::Outcome outcome;
    std::vector<Value> values;  // a text for kT, a number for kN
  } cases[] = {
      {{kT}, "  ABC  ", ParsedLine::kAccepted, {{"ABC"}}},
      {{kT}, "\"  ABC  \"", ParsedLine::kAccepted, {{"  ABC  "}}},
      {{kT}, "  \"SMITH, JOHN\"  ", ParsedLine::kAccepted, {{"SMITH, JOHN"}}},
      {{kT}, "SMITH, JOHN", ParsedLine::kRejected, {}},
      {{kT}, "\"SMITH\"X", ParsedLine::kRejected, {}},
      {{kT}, "\"SMITH\" JOHN", ParsedLine::kRejected, {}},
      {{kT}, "\"OPEN QUOTE", ParsedLine::kAccepted, {{"OPEN QUOTE"}}},
      {{kT}, "", ParsedLine::kAccepted, {{""}}},
      {{kT}, "ABC,", ParsedLine::kRejected, {}},
      {{kT}, "Smith jr.", ParsedLine::kAccepted, {{"Smith jr."}}},
      {{kN}, "12", ParsedLine::kAccepted, {{"", 12}}},
      {{kN}, "", ParsedLine::kAccepted, {{"", 0}}},
      {{kN}, "   ", ParsedLine::kAccepted, {{"", 0}}},
      {{kN}, "1 2", ParsedLine::kAccepted, {{"", 12}}},
      {{kN}, " -1 ", ParsedLine::kAccepted, {{"", -1}}},
      {{kN}, "1.5E2", ParsedLine::kAccepted, {{"", 150}}},
      {{kN}, "25D-1", ParsedLine::kAccepted, {{"", 2.5f}}},
      {{kN}, "12abc", ParsedLine::kRejected, {}},
      {{kN}, "abc", ParsedLine::kRejected, {}},
      {{kN}, "-", ParsedLine::kRejected, {}},
      {{kN}, "1,2", ParsedLine::kRejected, {}},
      {{kN}, "1E39", ParsedLine::kOverflow, {}},
      {{kN}, "-1E39", ParsedLine::kOverflow, {}},
      {{kN}, "1E-50", ParsedLine::kAccepted, {{"", 0}}},
      {{kN, kN}, "1,20", ParsedLine::kAccepted, {{"", 1}, {"", 20}}},
      {{kN, kN}, "1 20", ParsedLine::kRejected, {}},
      {{kN, kN}, "1,", ParsedLine::kAccepted, {{"", 1}, {"", 0}}},
      {{kN, kN}, "1,2,3", ParsedLine::kRejected, {}},
      {{kN, kN}, "", ParsedLine::kRejected, {}},
      {{kT, kN}, "\"DOE, J\" , 7", ParsedLine::kAccepted, {{"DOE, J"}, {"", 7}}},
      {{kT, kN}, "DOE,7X", ParsedLine::kRejected, {}},
  };
  for (const Case& c : cases) {
    ParsedLine parsed = parseTypedLine(c.line, c.types);
    EXPECT_EQ(c.outcome, parsed.outcome) << '"' << c.line << '"';
    // Stops the test on a difference, as the loop below indexes both lists. A line that is not
    // accepted must leave no values, not even those parsed before the error.
    ASSERT_EQ(c.values.size(), parsed.values.size()) << '"' << c.line << '"';
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      if (c.types[i] == kT) {
        EXPECT_EQ(c.values[i].text, parsed.values[i].text) << '"' << c.line << '"' << i;
      } else {
        EXPECT_EQ(c.values[i].number, parsed.values[i].number) << '"' << c.line << '"' << i;
      }
    }
  }
}

// A keyboard that notes what the screen had received when each line was read.
class WatchingKeyboard : public Keyboard {
 public:
  explicit WatchingKeyboard(const FakeScreen& screen) : screen_(screen) {}
  std::optional<std::string> readLine(OutputDevice& echo) override {
    // The note is taken before the echo, so it holds just what had reached the sink when the read
    // began. The answer "7" parses as a text and as a number, so each input call reads once; a
    // line that was rejected would repeat forever here.
    seen.push_back(screen_.bytes());
    echo.write("7");
    return "7";
  }
  bool readKey() override { return false; }
  bool lineWaiting() const override { return waiting; }
  std::vector<std::string> seen;
  bool waiting = false;  // as a pipe with the next line already read

 private:
  const FakeScreen& screen_;
};

class InputValuesTest : public ::testing::Test, public FakeConsole {};

TEST_F(InputValuesTest, AcceptedAtOnce) {
  keyboard.type({"  ABC  "});
  // The blanks are removed from the value but stay in the echo on the screen.
  EXPECT_EQ("ABC", inputText(console(), "NAME "));
  EXPECT_EQ((std::vector<std::string>{"NAME   ABC  ", ""}), lines());
}

TEST_F(InputValuesTest, RejectedLineRepeatsOnlyThePromptAndQuestion) {
  keyboard.type({"12abc", "4"});
  // This text is printed by the caller and is no part of the prompt, so after the rejected line
  // only the question mark comes back.
  print(screen).text("HOLE  1 ");
  EXPECT_EQ(4, inputNumber(console(), "", true));
  EXPECT_EQ((std::vector<std::string>{"HOLE  1 ? 12abc", "", "Redo from start", "? 4", ""}),
            lines());
}

TEST_F(InputValuesTest, OverflowIsShownBeforeRedo) {
  keyboard.type({"1E39", "72"});
  EXPECT_EQ(72, inputNumber(console(), "COURSE PAR "));
  EXPECT_EQ((std::vector<std::string>{"COURSE PAR 1E39", "", "Overflow", "Redo from start",
                                      "COURSE PAR 72", ""}),
            lines());
}

TEST_F(InputValuesTest, TwoNumbersAfterARejectedLine) {
  keyboard.type({"1 20", "1,20"});
  static constexpr ValueType kTypes[] = {kN, kN};
  std::vector<Value> values = inputValues(console(), "FROM,TO ", false, kTypes);
  ASSERT_EQ(2u, values.size());
  EXPECT_EQ(1, values[0].number);
  EXPECT_EQ(20, values[1].number);
  EXPECT_EQ((std::vector<std::string>{"FROM,TO 1 20", "", "Redo from start", "FROM,TO 1,20", ""}),
            lines());
}

TEST_F(InputValuesTest, EndOfInputEndsTheProgramWithStatusZero) {
  keyboard.type({"abc"});
  try {
    inputNumber(console(), "CHOICE ");
    // Reached only if the call returns; without it a missing exception would pass unnoticed.
    FAIL() << "no ProgramEnd";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(0, end.status);
  }
  EXPECT_EQ((std::vector<std::string>{"CHOICE abc", "", "Redo from start", "CHOICE "}), lines());
}

TEST_F(InputValuesTest, PromptReachesTheScreenBeforeTheRead) {
  WatchingKeyboard watching(screenSink);
  // With no line waiting, the screen must be flushed before the read, though the prompt has no
  // line end.
  inputNumber(Console{screen, watching}, "PLAYER # ", true);
  EXPECT_EQ(std::vector<std::string>{"PLAYER # ? "}, watching.seen);
}

// Input sent ahead: nobody waits on the prompt, so it is not pushed out
// before the read (the ended lines reach the sink, which buffers them); it
// goes with whatever comes next, nothing lost or reordered.
TEST_F(InputValuesTest, ALineAlreadyWaitingIsReadWithoutAFlush) {
  WatchingKeyboard watching(screenSink);
  watching.waiting = true;
  inputNumber(Console{screen, watching}, "PLAYER # ", true);
  inputNumber(Console{screen, watching}, "HOLE ", false);
  // At the first read the prompt is still in the screen's buffer, so nothing has been seen. At the
  // second the ended first line has arrived, but the prompt "HOLE " has not.
  EXPECT_EQ((std::vector<std::string>{"", "PLAYER # ? 7\n"}), watching.seen);
  EXPECT_EQ((std::vector<std::string>{"PLAYER # ? 7", "HOLE 7", ""}), lines());
}

}  // namespace
