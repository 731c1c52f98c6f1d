#include "storage/save_tournament.h"

#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "input/input_values.h"
#include "input/notice.h"
#include "io/file_errors.h"
#include "program/journal_writer.h"
#include "program/tournament_ready.h"
#include "storage/tournament_file.h"

void saveTournament(Program& program) {
  if (!tournamentReady(program)) return;
  std::string name = inputText(program.console(), "ENTER THE FILENAME TO BE STORED:   ");
  State& state = program.state;
  IoStatus status;
  try {
    if (name.empty()) {
      status = IoStatus::error(kBadFileNameOrNumber);
    } else {
      // The header, the records kept from the last save with those
      // changed since made again, the closing record: written as they
      // are, never joined.
      std::string head;
      std::string tail;
      std::vector<std::string_view> pieces =
          savedFilePieces(state.tournament, state.players, program.savedRecords, head, tail);
      status = program.files.replaceFileFromPieces(name, pieces);
    }
  } catch (const std::bad_alloc&) {
    // The file is composed in memory before anything is written.
    status = IoStatus::error(kOutOfMemory);
  }
  if (!status.isOk()) {
    // Nothing is marked: the tournament stays as it was before the save.
    showError(program.console(), status);
    return;
  }
  state.players.playerName[closingSlot(state.tournament, state.players)] = kFinalMark;
  IoStatus journaled = journalSave(program, name);
  showJournalStatus(program, journaled);
}
