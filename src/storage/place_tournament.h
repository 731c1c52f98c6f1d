// Placing a tournament file that has been read and parsed into the tables:
// where each record goes, and the tables grown to hold them.
#ifndef CALLAWAY_STORAGE_PLACE_TOURNAMENT_H_
#define CALLAWAY_STORAGE_PLACE_TOURNAMENT_H_

#include <vector>

#include "model/state.h"
#include "storage/tournament_file.h"

// The players the first retrieve of a run makes room for at least.
inline constexpr int kRetrieveSlots = 250;

// Where the records of a file go, in file order.
struct RecordPlacement {
  // The slot of each record (the closing record's included, last).
  std::vector<int> slots;
  int lastSlot = 0;     // the closing record's slot, or the highest slot filled
  int highestSlot = 0;  // the highest slot any record takes
  // A record (other than the closing record) would need a slot beyond
  // kMaxSlots: the file cannot be loaded.
  bool tooMany = false;
};

// Places the records of `file`. A record whose player number is a whole
// number from 1 to `numberLimit`, whose slot no earlier record took, goes
// into the slot of its number; any other record (number 0, a fraction,
// beyond numberLimit, or a number already taken) into the slot after the
// highest one used so far. The closing record goes into the slot after the
// highest filled, unless that is beyond kMaxSlots: then it is left out (as
// a full tournament saved from tables of that size is read back).
RecordPlacement placeRecords(const TournamentFile& file, int numberLimit);

// Places `file` into `state`: the settings (maxPlayers takes the file's
// value), each record into its slot by placeRecords, every other slot from 1
// cleared with the name after the last slot, and lastSlot. Player numbers
// up to the tables' last slot or the file's maxPlayers (whichever is
// larger, at most kMaxSlots) keep their slots; before any tables exist,
// up to kRetrieveSlots or the file's maxPlayers. The tables grow to the
// highest slot filled and to the file's maxPlayers (at most kMaxSlots; at
// least kRetrieveSlots slots when they are made here); slot 0, slot and cappedScore are
// not changed. Returns false, changing nothing, when the records cannot fit in kMaxSlots slots. The
// file's texts are moved into the tables. Throws std::bad_alloc, having changed nothing, when the
// memory runs out.
bool placeTournament(State& state, TournamentFile& file);

// Whether a retrieve at the start of a run (before any tables exist) would
// load `file` rather than refuse it as holding more than kMaxSlots slots.
bool fitsNewTables(const TournamentFile& file);

#endif  // CALLAWAY_STORAGE_PLACE_TOURNAMENT_H_
