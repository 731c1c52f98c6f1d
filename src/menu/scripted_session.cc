/*
 * Runs a whole program on in-memory devices and cuts the recorded screen lines into one list for
 * each screen.
 */
#include "menu/scripted_session.h"

#include <utility>

#include "menu/run_program.h"

ScriptedSession::ScriptedSession()
    : program(Devices{keyboard, screen, printer, files, clock}) {}

int ScriptedSession::run() { return runProgram(program); }

std::vector<std::vector<std::string>> ScriptedSession::screens() const {
  // Starts with one empty screen, so back() is valid before any "\f" arrives.
  std::vector<std::vector<std::string>> result(1);
  for (std::string& line : allScreenLines()) {
    if (line == "\f") {
      result.emplace_back();
    } else {
      result.back().push_back(std::move(line));
    }
  }
  return result;
}
