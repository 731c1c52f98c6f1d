#include "storage/retrieve_tournament.h"

#include <string>

#include "io/directory_listing.h"
#include "io/input_values.h"
#include "io/notice.h"
#include "io/print_items.h"
#include "io/text_file.h"
#include "program/journal_writer.h"
#include "storage/load_tournament.h"
#include "storage/tournament_file.h"

namespace {

constexpr std::string_view kTooManyRecords =
    "FILE HAS MORE PLAYERS THAN THE TABLES HOLD - NOT RETRIEVED";

}  // namespace

void retrieveTournament(Program& program) {
  State& state = program.state;
  OutputDevice& screen = program.screen;
  print(screen).endLine();
  IoStatus listing = listDirectory(screen, program.files);
  // The operator can still type a name the listing could not show.
  if (!listing.isOk()) print(screen).text(listing.text()).endLine();
  std::string name = inputText(program.console(), "SELECT YOUR FILE FROM ABOVE:   ");

  std::string bytes;
  TournamentFile file;
  IoStatus status = openForReading(program.files, name, bytes);
  if (status.isOk()) status = readTournament(std::move(bytes), file);
  if (!status.isOk()) {
    showError(program.console(), status);
    return;
  }
  // The run's first tournament starts the run's journal.
  bool firstTournament = !state.players.exists();
  if (!loadTournament(state, file)) {
    showNotice(program.console(), kTooManyRecords);
    return;
  }
  IoStatus journaled = journalRetrieve(program, name, firstTournament);
  if (!journaled.isOk()) showError(program.console(), journaled);
}
