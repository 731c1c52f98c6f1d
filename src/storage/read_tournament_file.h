// Reading a tournament file by name for the companion commands: the same
// reader and the same limits as retrieving it at the menu.
#ifndef CALLAWAY_STORAGE_READ_TOURNAMENT_FILE_H_
#define CALLAWAY_STORAGE_READ_TOURNAMENT_FILE_H_

#include <string>
#include <string_view>

#include "io/devices.h"
#include "io/io_status.h"
#include "storage/tournament_file.h"

// The refusal of a file with more players than any tables can hold.
inline constexpr std::string_view kTooManyRecords =
    "FILE HAS MORE PLAYERS THAN THE TABLES HOLD - NOT RETRIEVED";

// Reads the file `name` whole through `files` and takes it apart with
// readTournament. Returns the file system's error ("File not found", "Bad
// file name or number", "Path/File access error" ...), "Input past end of
// file" for a file cut inside a record, or kTooManyRecords when the file
// holds more player records than kMaxSlots; `file` must not be used then.
IoStatus readTournamentFile(FileSystem& files, const std::string& name, TournamentFile& file);

#endif  // CALLAWAY_STORAGE_READ_TOURNAMENT_FILE_H_
