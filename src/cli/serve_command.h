// `callaway serve [--listen ADDRESS:PORT]`: the live leaderboard of the
// journal in the current directory.
#ifndef CALLAWAY_CLI_SERVE_COMMAND_H_
#define CALLAWAY_CLI_SERVE_COMMAND_H_

#include <CLI/CLI.hpp>

#include "cli/command.h"

// Registers `serve`; when it is parsed, `chosen` starts the server program
// callaway-serve in this process's place (execHelperProgram), which serves
// the results page of the current directory's journal (serveLeaderboard)
// on the address of --listen, 127.0.0.1:8080 by default, until SIGINT,
// SIGTERM or SIGHUP (exit status 0). An address that is not ADDRESS:PORT is
// a usage error; one that cannot be listened on gives 2, as does a server
// program that is missing or cannot run (one line on streams.err).
void addServeCommand(CLI::App& app, CommandAction& chosen);

#endif  // CALLAWAY_CLI_SERVE_COMMAND_H_
