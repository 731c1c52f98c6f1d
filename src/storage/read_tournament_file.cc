#include "storage/read_tournament_file.h"

#include <utility>

#include "io/text_file.h"
#include "model/player_table.h"

IoStatus readTournamentFile(FileSystem& files, const std::string& name, TournamentFile& file) {
  std::string bytes;
  IoStatus status = openForReading(files, name, bytes);
  if (status.isOk()) status = readTournament(std::move(bytes), file, kMaxSlots);
  return status;
}
