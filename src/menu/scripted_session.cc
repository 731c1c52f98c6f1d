#include "menu/scripted_session.h"

#include "menu/run_program.h"

ScriptedSession::ScriptedSession()
    : program(Devices{keyboard, screen, printer, files, clock}) {}

int ScriptedSession::run() { return runProgram(program); }
