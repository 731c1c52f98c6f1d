// `callaway recover [OUTPUT] [--from N]` and `callaway recover --list`: the
// tournament as it stood at its last card, rebuilt from the journal of the
// current directory and written as a tournament file that choice 5 loads.
#ifndef CALLAWAY_CLI_RECOVER_COMMAND_H_
#define CALLAWAY_CLI_RECOVER_COMMAND_H_

#include <CLI/CLI.hpp>
#include <string>

#include "cli/command.h"
#include "io/devices.h"

struct RecoverOptions {
  std::string output = "RECOVER";
  int from = 1;  // 1 the current journal, 2 the one before it ...
  bool list = false;
};

// Registers `recover`; when it is parsed, `chosen` runs runRecover on the
// journals and the files of the current directory.
void addRecoverCommand(CLI::App& app, CommandAction& chosen);

// With `list`: one line per journal there is (journalListLine), newest
// first; otherwise replays journal `from` and replaces the file `output`
// with the tournament, atomically as a save does, and says what it
// recovered (recoveryMessage) on streams.out. The journals are never
// changed. Exit status 0; 2 with a line on streams.err when there is no
// such journal, it cannot be read or holds no tournament yet, `output`
// names a journal, or the file cannot be written. A last entry cut short is
// left out and said so on streams.err.
int runRecover(const RecoverOptions& options, Journal& journals, FileSystem& files,
               CommandStreams& streams);

#endif  // CALLAWAY_CLI_RECOVER_COMMAND_H_
