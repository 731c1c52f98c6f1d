// Test only: tournament files in memory, built card by card, for the tests
// of the companion commands' rules.
#ifndef CALLAWAY_TESTING_TEST_CARDS_H_
#define CALLAWAY_TESTING_TEST_CARDS_H_

#include <string>
#include <string_view>
#include <vector>

#include "storage/tournament_file.h"

// A card as score entry saves it: `holes` is 18 digits, one per hole, with
// an optional "/" between the nines ("544344445/454444434"); the totals
// follow from the holes and the net is the gross less `handicap`.
PlayerRecord cardRecord(float number, std::string_view name, float classCode,
                        std::string_view holes, float handicap);

// SPRING OPEN at RIVERSIDE, maxPlayers 10, par 72 from the pars 4 4 3 5 4 4
// 3 4 5 on both nines, holding `records` and then the closing record.
TournamentFile testTournament(std::vector<PlayerRecord> records);

// The file a save writes once card 1, ANN LEE of class 1, has been typed at
// score entry with the 18 scores `holes` on testTournament's course, read
// back as the commands read it. Throws std::runtime_error when it does not
// read back.
TournamentFile typedCardFile(const std::vector<std::string>& holes);

#endif  // CALLAWAY_TESTING_TEST_CARDS_H_
