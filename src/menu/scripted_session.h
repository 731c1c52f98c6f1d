// Test only: a whole program on in-memory devices. Type the keyboard lines,
// run(), then compare the screen, the printer and the files.
#ifndef CALLAWAY_MENU_SCRIPTED_SESSION_H_
#define CALLAWAY_MENU_SCRIPTED_SESSION_H_

#include <string>
#include <vector>

#include "io/fake_devices.h"
#include "model/program.h"

struct ScriptedSession {
  ScriptedSession();

  // Runs the main menu until the typed lines run out (or choice 10) and
  // returns the exit status.
  int run();
  // Screen lines since the last clear, and all of them.
  std::vector<std::string> screenLines() const { return screen.linesSinceLastClear(); }
  std::vector<std::string> allScreenLines() const { return screen.lines(); }
  // The lines of each screen, split at the clears: [0] holds what came
  // before the first clear, [1] the first menu, and so on.
  std::vector<std::vector<std::string>> screens() const;

  FakeKeyboard keyboard;
  FakeScreen screen;
  FakePrinter printer;
  FakeFileSystem files;
  FakeClock clock;
  Program program;
};

#endif  // CALLAWAY_MENU_SCRIPTED_SESSION_H_
