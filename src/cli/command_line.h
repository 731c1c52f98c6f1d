// The command line of the companion commands: `callaway COMMAND ...`,
// `--help` and `--version`. Without arguments the program is interactive
// and never comes here.
#ifndef CALLAWAY_CLI_COMMAND_LINE_H_
#define CALLAWAY_CLI_COMMAND_LINE_H_

#include <string>
#include <vector>

#include "cli/command.h"

// Parses `arguments` (the words after the program's name, at least one) and
// runs the command they name. `--help` and `--version`, and `COMMAND --help`,
// print on streams.out and give 0. Anything the parser refuses (an unknown
// command or option, a missing or extra argument) prints a usage line that
// begins "usage: callaway" and the reason on streams.err, runs nothing and
// gives 2. Otherwise gives the command's own exit status, unless streams.out
// could not be written (a full disk): then "standard output: " and the
// error text ("Disk full") on streams.err, and 2.
int runCommandLine(const std::vector<std::string>& arguments, CommandStreams& streams);

// The same for main's arguments, on standard output and standard error.
int runCommandLine(int argc, char** argv);

#endif  // CALLAWAY_CLI_COMMAND_LINE_H_
