// Test only: a whole program on in-memory devices. Type the keyboard lines,
// run(), then compare the screen, the printer and the files.
#ifndef CALLAWAY_TESTING_SCRIPTED_SESSION_H_
#define CALLAWAY_TESTING_SCRIPTED_SESSION_H_

#include <string>
#include <vector>

#include "program/program.h"
#include "testing/fake_devices.h"

struct ScriptedSession {
  ScriptedSession();

  // Runs the main menu until the typed lines run out (or choice 10) and
  // returns the exit status.
  int run();
  // Screen lines since the last clear, and all of them.
  std::vector<std::string> screenLines() const { return screen.linesSinceLastClear(); }
  std::vector<std::string> allScreenLines() const { return screen.lines(); }
  // The screens shown, each the lines from one clear to the next (the
  // clears left out); a screen's last line is still open when the next
  // clear came.
  std::vector<std::vector<std::string>> screens() const;

  FakeKeyboard keyboard;
  FakeScreen screen;
  FakePrinter printer;
  FakeFileSystem files;
  FakeJournal journal;
  FakeClock clock;
  Program program;
};

#endif  // CALLAWAY_TESTING_SCRIPTED_SESSION_H_
