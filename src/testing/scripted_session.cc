/*
 * Wires a Program to the fakes and cuts the recorded output into screens at each clear.
 */
#include "testing/scripted_session.h"

#include "menu/run_program.h"

ScriptedSession::ScriptedSession()
    : program(Devices{keyboard, screen, printer, files, journal, clock}) {}

int ScriptedSession::run() { return runProgram(program); }

std::vector<std::vector<std::string>> ScriptedSession::screens() const {
  std::vector<std::vector<std::string>> result;
  for (const std::string& line : allScreenLines()) {
    if (line == "\f") {
      result.emplace_back();
    } else if (!result.empty()) {
      // Lines from before the first clear belong to no screen and are dropped.
      result.back().push_back(line);
    }
  }
  return result;
}
