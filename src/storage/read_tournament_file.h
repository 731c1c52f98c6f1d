// Reading a tournament file by name for the companion commands: the same
// reader and the same limits as retrieving it at the menu.
#ifndef CALLAWAY_STORAGE_READ_TOURNAMENT_FILE_H_
#define CALLAWAY_STORAGE_READ_TOURNAMENT_FILE_H_

#include <string>
#include <string_view>

#include "io/devices.h"
#include "io/io_status.h"
#include "storage/tournament_file.h"

// Reads the file `name` whole through `files` and takes it apart with
// parseTournament, checking its shape (FileCheck::kShape). Returns the file
// system's error ("File not found", "Bad file name or number", "Path/File
// access error" ...), "not a tournament file: line 1 has no course par"
// and the like for a file the program did not write, "Input past end of
// file" for a file cut inside a record, or kTooManyRecords (from
// tournament_file.h) as soon as the reading meets a player record beyond
// kMaxSlots, or for records that a retrieve at the start of a run could
// not place in kMaxSlots slots; `file` must not be used then.
IoStatus readTournamentFile(FileSystem& files, const std::string& name, TournamentFile& file);

#endif  // CALLAWAY_STORAGE_READ_TOURNAMENT_FILE_H_
