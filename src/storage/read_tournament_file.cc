#include "storage/read_tournament_file.h"

#include <utility>

#include "io/text_file.h"
#include "model/player_table.h"
#include "storage/place_tournament.h"

IoStatus readTournamentFile(FileSystem& files, const std::string& name, TournamentFile& file) {
  std::string bytes;
  IoStatus status = openForReading(files, name, bytes);
  if (status.isOk()) status = parseTournament(std::move(bytes), file, kMaxSlots, FileCheck::kShape);
  // A file that a retrieve would refuse is refused here too.
  if (status.isOk() && !fitsNewTables(file)) status = IoStatus::error(kTooManyRecords);
  return status;
}
