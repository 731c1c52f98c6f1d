// What a companion command runs once its arguments are parsed: the one
// shape every command file hands to the command line.
#ifndef CALLAWAY_CLI_COMMAND_H_
#define CALLAWAY_CLI_COMMAND_H_

#include <functional>
#include <ostream>

// Where a command writes: its results to `out`, its errors to `err`.
struct CommandStreams {
  std::ostream& out;
  std::ostream& err;
};

// Runs the command with the arguments bound when it was registered and
// returns the exit status: 0 done, 1 a finding (check, compare), 2 a usage
// error or a file that cannot be read or written.
using CommandAction = std::function<int(CommandStreams&)>;

namespace CLI {
class App;
}  // namespace CLI

// Makes `command`, once the parser has taken its arguments, set `chosen` to
// `action`: the callback every command file registers. `action` reads the
// arguments it needs from where the options stored them.
void chooseWhenParsed(CLI::App& command, CommandAction& chosen, CommandAction action);

#endif  // CALLAWAY_CLI_COMMAND_H_
