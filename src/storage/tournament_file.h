// The tournament file: the settings, the 18 hole pars and every player with
// a card as comma-separated text with CR LF line ends, written from the
// tables and read back into a plain structure that is checked before it is
// loaded.
#ifndef CALLAWAY_STORAGE_TOURNAMENT_FILE_H_
#define CALLAWAY_STORAGE_TOURNAMENT_FILE_H_

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "io/io_status.h"
#include "io/output_device.h"
#include "model/card.h"
#include "model/holes.h"
#include "model/player_table.h"
#include "model/saved_records.h"
#include "model/state.h"
#include "model/tournament.h"

// One record of the file: a card as it was read. The closing record, and a
// record cut right after its third field, hold only number, name and class
// (their scores are 0: holdsCard in model/card.h is false).
struct PlayerRecord : Card {
  bool hasScores = false;  // the 18 scores and 5 totals were read
};

// A whole tournament file as it was read.
struct TournamentFile {
  std::string tournamentTitle;
  float maxPlayers = 0;
  std::string courseName;
  float coursePar = 0;
  HoleScores holePar{};  // holes 1 to 18
  // The records in file order; they go into slots 1, 2, 3 ... The closing
  // record, when one was met, is the last of them.
  std::vector<PlayerRecord> records;
  bool closingRecordMet = false;
};

// The slot whose number and class the closing record takes and whose name
// becomes "FINAL": the one after the last slot a save goes through
// (lastSlot, brought into 0 to slotLimit). Needs existing tables; the slot
// returned may be slotLimit + 1, which exists only in playerName.
int closingSlot(const Tournament& tournament, const PlayerTable& players);

// Writes the whole tournament on `file` (a text file device): the header
// and the 18 pars, one record for each slot 1 to lastSlot that holds a
// card, and the closing record "FINAL" from closingSlot (0 for number and
// class when that slot exists only in playerName). Needs existing tables.
// A text that holds a comma, a carriage return or a line feed is written
// between double quotes so that it reads back whole; every other text is
// written as held.
void writeTournament(OutputDevice& file, const Tournament& tournament, const PlayerTable& players);
// The bytes writeTournament writes, in pieces to be written one after the
// other: the header (in `head`), the records of blocks of slots, each kept
// in `memo` from the save before and made again only where the tables mark
// a slot changed or the last saved slot has moved, and the closing record
// (in `tail`). Takes the tables' changes. A memo of other tables, or an
// empty one, is made whole. The pieces stay valid until memo, head or tail
// next change. Needs existing tables; throws std::bad_alloc, with `memo`
// emptied, when the memory runs out.
std::vector<std::string_view> savedFilePieces(const Tournament& tournament, PlayerTable& players,
                                              SavedRecords& memo, std::string& head,
                                              std::string& tail);
// Writes `tournament` on `file` (a text file device): the header and the 18
// pars, then each record in order, with its scores and totals when it has
// them (hasScores) and with number, name and class alone otherwise. Texts
// are written as by the writer of the tables. So the file of
// tournamentFileOf(state) gets the bytes a save of `state` writes.
void writeTournament(OutputDevice& file, const TournamentFile& tournament);

// The tournament file a save of `state` writes (tables existing), as the
// reader gives it back: the settings, a record for each slot 1 to lastSlot
// that holds a card, and the closing record "FINAL" from closingSlot. The
// texts and numbers are the tables' own; read back from the bytes, a name
// with blanks at either end loses them and a number keeps the seven digits
// of its text.
TournamentFile tournamentFileOf(const State& state);

// The cards a save of `state` writes (tables existing): the records of
// tournamentFileOf(state) but the closing one, counted without a copy.
int savedCardCount(const State& state);

// Whether a record saved with the player name `name` would be read back as
// the closing record, ending the file there: the name as the writer writes
// it and the reader reads it is "FINAL" (quotes and blanks around it
// included, so "FINAL " and "  FINAL" are such names; "final" is not).
bool readsBackAsClosingRecord(std::string_view name);

// The refusal of a file with more players than the tables can hold.
inline constexpr std::string_view kTooManyRecords =
    "FILE HAS MORE PLAYERS THAN THE TABLES HOLD - NOT RETRIEVED";

// How closely parseTournament looks at what it reads.
enum class FileCheck {
  // As retrieve reads: a number field that holds other text gives the
  // number it begins with, 0 if none, without an error.
  kNone,
  // As the companion commands read: the file must have the shape the
  // program writes, so that a file that is no tournament (a printout, a
  // spreadsheet) is named as such rather than read as nonsense.
  kShape,
};

// The start of the error text of a file that is not a tournament file.
inline constexpr std::string_view kNotATournamentFile = "not a tournament file";

// Reads the bytes of a tournament file into `file`: the header, the pars,
// then records until one named "FINAL" or the end of the file (a byte 26
// ends it too). A file that ends before a record, or right after a record's
// third field, is read without error. Returns "Input past end of file"
// when the file ends inside the header, the pars or a record, and
// kTooManyRecords as soon as a record beyond `playerLimit` player records
// is met that is not the closing record; `file` is then incomplete and
// must not be used. So no file, however large, holds more than
// `playerLimit` + 1 records in memory. With FileCheck::kShape, a file that
// the program would not have written gives kNotATournamentFile and the
// first thing wrong, from the first byte on: "...: the file is empty";
// "...: line 1 has no course par" when line 1 ends before the header's
// four fields (the writer puts the header and the 18 pars on line 1), or
// "line 1 has no par for hole 7" before the pars; "line N has no WHAT"
// for the first number field that does not hold a number and nothing else
// (the number of players, the course par, a par, a player number, a class
// code, a score for a hole, the front or back nine, the gross, handicap or
// net). A file cut short stays "Input past end of file".
IoStatus parseTournament(std::string bytes, TournamentFile& file,
                         std::size_t playerLimit = kMaxSlots, FileCheck check = FileCheck::kNone);

#endif  // CALLAWAY_STORAGE_TOURNAMENT_FILE_H_
