/*
 * Runs fatalError on a fake console with typed keys and with none, and checks the exception's
 * status, the screen and the keys left over.
 */
#include "io/fatal_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/fake_devices.h"
#include "io/print_items.h"
#include "io/program_end.h"

namespace {

TEST(FatalErrorTest, WaitsForAKeyAndEndsWithStatusOne) {
  struct Case {
    const char* keys;
    std::string leftOver;  // what the keyboard still holds afterwards
  } cases[] = {{"xy", "y"}, {"", ""}};
  for (const Case& c : cases) {
    FakeConsole fake;
    fake.keyboard.typeBytes(c.keys);
    // Leaves the cursor in mid-line, so the error text has to start a line of its own.
    print(fake.screen).text("PLAYER # 7");
    try {
      fatalError(fake.console(), "Device fault", "listPlayers");
      FAIL() << "no ProgramEnd";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(1, end.status) << c.keys;
    }
    EXPECT_EQ((std::vector<std::string>{"PLAYER # 7", "Device fault in listPlayers", "",
                                        "Hit any key to return to system", ""}),
              fake.lines())
        << c.keys;
    // Counts the keys left: of "xy" one is taken, so `rest` becomes "k".
    std::string rest;
    while (fake.keyboard.readKey()) rest += "k";
    EXPECT_EQ(c.leftOver.size(), rest.size()) << c.keys;
  }
}

}  // namespace
