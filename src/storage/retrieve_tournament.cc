#include "storage/retrieve_tournament.h"

#include <new>
#include <string>
#include <utility>

#include "input/input_values.h"
#include "input/notice.h"
#include "io/directory_listing.h"
#include "io/file_errors.h"
#include "io/print_items.h"
#include "io/text_file.h"
#include "program/journal_writer.h"
#include "storage/place_tournament.h"
#include "storage/tournament_file.h"

void retrieveTournament(Program& program) {
  State& state = program.state;
  OutputDevice& screen = program.screen;
  print(screen).endLine();
  IoStatus listing = listDirectory(screen, program.files);
  // The operator can still type a name the listing could not show.
  if (!listing.isOk()) print(screen).text(listing.text()).endLine();
  std::string name = inputText(program.console(), "SELECT YOUR FILE FROM ABOVE:   ");

  // The run's first tournament starts the run's journal.
  bool firstTournament = !state.players.exists();
  bool loaded = false;
  IoStatus status;
  try {
    std::string bytes;
    TournamentFile file;
    status = openForReading(program.files, name, bytes);
    // The tables grow for the file, so only a file with more players than
    // any tables can hold is refused, as soon as the reading meets one.
    if (status.isOk()) status = parseTournament(std::move(bytes), file, kMaxSlots);
    if (status.isOk()) loaded = placeTournament(state, file);
  } catch (const std::bad_alloc&) {
    // placeTournament allocates before it changes anything: the tournament
    // in memory stays as it was.
    status = IoStatus::error(kOutOfMemory);
  }
  if (!status.isOk()) {
    showError(program.console(), status);
    return;
  }
  if (!loaded) {
    showNotice(program.console(), kTooManyRecords);
    return;
  }
  IoStatus journaled = journalRetrieve(program, name, firstTournament);
  showJournalStatus(program, journaled);
}
