/*
 * Runs notices against a scripted keyboard and compares the screen's lines.
 */
#include "input/notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/print_items.h"
#include "io/program_end.h"
#include "testing/fake_devices.h"

namespace {

class NoticeTest : public ::testing::Test, public FakeConsole {};

TEST_F(NoticeTest, NoticeOnANewLineThenReturn) {
  keyboard.type({"ANYTHING", "NEXT"});
  // Leaves the line open, so the notice has to end it first.
  print(screen).text("SAVING");
  showError(console(), IoStatus::error("Disk full"));
  print(screen).text("AFTER").endLine();
  showNotice(console(), "DONE");
  // Each typed answer is echoed right after its prompt; the last empty string is the line begun
  // after NEXT.
  EXPECT_EQ((std::vector<std::string>{"SAVING", "Disk full", "", "PRESS RETURN TO CONTINUEANYTHING",
                                      "AFTER", "DONE", "", "PRESS RETURN TO CONTINUENEXT", ""}),
            lines());
}

TEST_F(NoticeTest, NoticeAtTheEndOfInputEndsTheProgram) {
  try {
    // No line was typed, so the read after the prompt meets the end of input.
    showNotice(console(), "DONE");
    FAIL() << "no ProgramEnd";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(0, end.status);
  }
}

}  // namespace
