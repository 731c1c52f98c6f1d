// What the companion commands share around their rules: loading the
// tournament file named on the command line, and writing their lines on
// standard output and, when asked, on the printer.
#ifndef CALLAWAY_CLI_COMMAND_INPUT_H_
#define CALLAWAY_CLI_COMMAND_INPUT_H_

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "io/devices.h"
#include "storage/tournament_file.h"

// Exit statuses of the companion commands.
inline constexpr int kStatusDone = 0;
inline constexpr int kStatusFound = 1;
inline constexpr int kStatusTrouble = 2;

// Reads the tournament file `name` (relative to the current directory) as
// retrieve reads it. A file that cannot be read gives nothing, and writes
// "NAME: " and the error text ("File not found", "Input past end of
// file", ...) as one line on `err`.
std::optional<TournamentFile> readCommandTournament(const std::string& name, std::ostream& err);
// The same through `files`.
std::optional<TournamentFile> readCommandTournament(FileSystem& files, const std::string& name,
                                                    std::ostream& err);

// Writes `lines` on streams.out as the screen shows them ("\n" line ends,
// a line end before an 81st character) and gives kStatusDone.
int showLines(const std::vector<std::string>& lines, CommandStreams& streams);

// Shows `lines` as showLines does and then appends them to `printer` as a
// line printer takes them (CR LF line ends, a line end after the 80th
// character, one write per line). A printer error stops the printing with
// "PRINTER.TXT: " and its text on streams.err and gives kStatusTrouble;
// the lines printed before it stay printed.
int showAndPrintLines(const std::vector<std::string>& lines, CommandStreams& streams,
                      ByteSink& printer);

// showLines, or showAndPrintLines on PRINTER.TXT in the current directory
// when `print`.
int writeLines(const std::vector<std::string>& lines, CommandStreams& streams, bool print);

#endif  // CALLAWAY_CLI_COMMAND_INPUT_H_
