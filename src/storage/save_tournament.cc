#include "storage/save_tournament.h"

#include <new>
#include <string>

#include "input/input_values.h"
#include "input/notice.h"
#include "io/file_errors.h"
#include "io/text_file.h"
#include "program/journal_writer.h"
#include "program/tournament_ready.h"
#include "storage/tournament_file.h"

void saveTournament(Program& program) {
  if (!tournamentReady(program)) return;
  std::string name = inputText(program.console(), "ENTER THE FILENAME TO BE STORED:   ");
  State& state = program.state;
  IoStatus status;
  try {
    TextFileWriter writer;
    SavedRecords& memo = program.savedRecords;
    // Room for the last save's length and a little more: the tournament
    // grows between saves.
    writer.reserve(memo.fileBytes + memo.fileBytes / 8);
    writeTournament(writer.device(), state.tournament, state.players, memo);
    memo.fileBytes = writer.bytes().size();
    status = writer.closeFile(program.files, name);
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
