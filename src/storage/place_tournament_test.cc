/*
 * Checks the loading of tournament files built in memory, in two steps: placeRecords alone, for
 * the slot each record gets, and placeTournament on a whole state, for growing the tables,
 * clearing old slots and refusing without a change. Players are named by their position in the
 * file, so a name found in a slot tells which record went there, whatever its number.
 */
#include "storage/place_tournament.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/state_checks.h"
#include "testing/tournament_fixture.h"

namespace {

// A file whose records have these numbers (named P1, P2 ... in file order),
// each with the scores of scoreFields, and a closing record when `closed`.
TournamentFile fileWithNumbers(const std::vector<float>& numbers, bool closed,
                               float maxPlayers = 10) {
  // The texts built rather than assigned from literals, and "P" appended
  // to rather than added to a temporary: GCC 12 at -O3 warns falsely
  // (-Wrestrict) on those forms here.
  TournamentFile file;
  file.tournamentTitle = std::string(1, 'T');
  file.maxPlayers = maxPlayers;
  file.courseName = std::string(1, 'C');
  file.coursePar = 72;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    PlayerRecord& record = file.records.emplace_back();
    record.playerNumber = numbers[i];
    record.playerName = std::string("P").append(std::to_string(i + 1));
    record.classCode = 1;
    record.hasScores = true;
    record.holeScore.fill(5);
    // The fill also reached index 0, which is no hole. The 18 fives left make the gross score of
    // 90.
    record.holeScore[0] = 0;
    record.grossScore = 90;
  }
  if (closed) {
    file.records.emplace_back().playerName = "FINAL";
    // placeRecords takes the last record as the closing one when this is set, so it has to be
    // added after the players.
    file.closingRecordMet = true;
  }
  return file;
}

TEST(LoadTournamentTest, EachRecordGoesToItsNumberOrAfterTheHighestSlotUsed) {
  struct Case {
    const char* what;
    std::vector<float> numbers;
    bool closed;
    // With {2.5, 1} the fraction takes slot 1, the next after none, so number 1 finds its slot
    // taken and goes to 2. With {5, 0} the second record goes to 6 although 1 to 4 are free.
    std::vector<int> slots;  // the closing record's last, when there is one
    // Without a closing record this is the highest slot filled.
    int lastSlot;
  } cases[] = {
      {"no gaps", {1, 2, 3}, true, {1, 2, 3, 4}, 4},
      {"a gap", {1, 3}, true, {1, 3, 4}, 4},
      {"the worked example", {1, 2, 4}, true, {1, 2, 4, 5}, 5},
      {"number 0", {0, 1}, true, {1, 2, 3}, 3},
      {"a fraction", {1, 2.5f, 3}, true, {1, 2, 3, 4}, 4},
      {"a fraction, then its slot's number", {2.5f, 1}, false, {1, 2}, 2},
      {"a duplicate number", {2, 2}, true, {2, 3, 4}, 4},
      {"beyond the tables", {1, 11, 2}, true, {1, 2, 3, 4}, 4},
      {"the last slot of the tables", {10}, true, {10, 11}, 11},
      {"negative", {-3, 4}, false, {1, 4}, 4},
      {"out of order", {3, 1, 2}, true, {3, 1, 2, 4}, 4},
      {"after the highest, not the first free", {5, 0}, true, {5, 6, 7}, 7},
      {"a number taken by an earlier record put after the highest", {0, 0, 2}, false, {1, 2, 3}, 3},
      {"no closing record", {1, 3}, false, {1, 3}, 3},
      {"no records", {}, true, {1}, 1},
      {"nothing at all", {}, false, {}, 0},
  };
  for (const Case& c : cases) {
    // The limit of 10 decides only which numbers keep their slots; records placed after the
    // highest may pass it, as the closing record in slot 11 does.
    RecordPlacement placement = placeRecords(fileWithNumbers(c.numbers, c.closed), 10);
    EXPECT_EQ(c.slots, placement.slots) << c.what;
    EXPECT_EQ(c.lastSlot, placement.lastSlot) << c.what;
    EXPECT_FALSE(placement.tooMany) << c.what;
  }
}

TEST(LoadTournamentTest, NoRecordGoesBeyondTheMostSlotsTablesCanHave) {
  // The closing record after the last possible slot is left out.
  RecordPlacement full = placeRecords(fileWithNumbers({kMaxSlots}, true), kMaxSlots);
  EXPECT_EQ(std::vector<int>{kMaxSlots}, full.slots);
  EXPECT_EQ(kMaxSlots, full.lastSlot);
  // Leaving out the closing record loses no player, so the file still counts as one that fits.
  EXPECT_FALSE(full.tooMany);
  // A player after it has no slot at all.
  EXPECT_TRUE(placeRecords(fileWithNumbers({kMaxSlots, 0}, true), kMaxSlots).tooMany);

  State state;
  setUpSpringOpen(state);
  // A full copy, to show that the refusal comes before the tables grow or a setting is stored.
  State before = state;
  TournamentFile file = fileWithNumbers({kMaxSlots, 0}, true, kMaxSlots);
  EXPECT_FALSE(placeTournament(state, file));
  expectSameState(before, state);
}

TEST(LoadTournamentTest, TablesAreMadeOrGrownForTheHighestSlotAndTheHeader) {
  struct Case {
    const char* what;
    int tablesBefore;  // -1: none yet
    float maxPlayers;  // in the file
    std::vector<float> numbers;
    // The largest of the old tables (250 when there were none), the highest slot taken and the
    // file's maxPlayers. Twelve players in tables of 10 fill slots 1 to 12, and the closing record
    // in 13 sets the size.
    int slotLimit;   // after
    // Number 300 keeps its slot when the file's maxPlayers is 400, but with 10 the limit is 250
    // and it goes to slot 2, after number 1.
    int slotOfLast;  // where the last player went
  } cases[] = {
      {"first retrieve of a small file", -1, 10, {1, 2, 4}, 250, 4},
      {"first retrieve: numbers up to the file's maxPlayers keep their slots",
       -1,
       400,
       {1, 300},
       400,
       300},
      {"first retrieve: slots up to the header's maxPlayers", -1, 312, {1, 2}, 312, 2},
      {"first retrieve: beyond maxPlayers packed", -1, 10, {1, 300}, 250, 2},
      {"fits the tables", 10, 10, {1, 9}, 10, 9},
      {"the closing record needs one more slot", 10, 10, {1, 10}, 11, 10},
      {"the file's maxPlayers beyond the tables", 10, 20, {1, 15}, 20, 15},
      {"a fractional maxPlayers: its nearest whole number", 10, 12.5f, {1}, 12, 1},
      {"a fractional maxPlayers rounded up", 10, 12.6f, {1}, 13, 1},
      {"a negative maxPlayers", 10, -5, {1}, 10, 1},
      {"more players than slots", 10, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 13, 12},
      {"larger tables never shrink", 125, 10, {1}, 125, 1},
  };
  for (const Case& c : cases) {
    State state;
    if (c.tablesBefore >= 0) growTables(state.players, c.tablesBefore);
    TournamentFile file = fileWithNumbers(c.numbers, true, c.maxPlayers);
    ASSERT_TRUE(placeTournament(state, file)) << c.what;
    const PlayerTable& p = state.players;
    EXPECT_EQ(c.slotLimit, p.slotLimit) << c.what;
    // The setting keeps the file's value as it stands, 12.5 or -5 included; only the table size
    // uses it rounded and clamped.
    EXPECT_EQ(c.maxPlayers, state.tournament.maxPlayers) << c.what;
    std::string last = std::string("P").append(std::to_string(c.numbers.size()));
    EXPECT_EQ(last, p.playerName[c.slotOfLast]) << c.what;
    EXPECT_EQ("FINAL", p.playerName[c.slotOfLast + 1]) << c.what;
    EXPECT_EQ(c.slotOfLast + 1, state.tournament.lastSlot) << c.what;
  }
}

TEST(LoadTournamentTest, SlotsTheFileLeavesAreCleared) {
  State state;
  setUpSpringOpen(state);  // cards in slots 1, 2 and 4; tables of 10 slots
  state.players.playerName[11] = "FINAL";
  state.players.holeScore[0][1] = 7;  // slot 0 is never loaded
  // The default maxPlayers of 10 asks for no growth, so index 11 is still the name after the last
  // slot.
  TournamentFile file = fileWithNumbers({2}, true);
  ASSERT_TRUE(placeTournament(state, file));

  const PlayerTable& p = state.players;
  EXPECT_EQ(7, p.holeScore[0][1]);
  EXPECT_EQ("P1", p.playerName[2]);
  EXPECT_EQ("FINAL", p.playerName[3]);
  // Slots 2 and 3 are left out because the file fills them again.
  for (int s : {1, 4, 5, 6, 7, 8, 9, 10}) {
    EXPECT_FALSE(p.holdsCard(s)) << s;
    EXPECT_EQ("", p.playerName[s]) << s;
    EXPECT_EQ(0, p.playerNumber[s]) << s;
  }
  // The clearing loop ends at slot 10, so this name needs a clearing of its own; otherwise the
  // earlier tournament's FINAL would remain.
  EXPECT_EQ("", p.playerName[11]);
}

}  // namespace
