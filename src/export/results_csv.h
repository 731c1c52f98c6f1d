// The spreadsheet file of the results: one row per card in the order of
// the standings, with the card's holes, in the format of RFC 4180.
#ifndef CALLAWAY_EXPORT_RESULTS_CSV_H_
#define CALLAWAY_EXPORT_RESULTS_CSV_H_

#include <string>

#include "results/standings.h"
#include "storage/tournament_file.h"

// The file's bytes: a header row, then for every line of computeStandings
// by net with `tieBreak` (class by class, NR cards last in their class):
// class code, class label (the block's heading: "MENS MEMBER", or "OTHER
// CODES"), place ("1", "T2", "NR"), tie-break note, player number, name,
// gross, handicap, net, front nine, back nine and holes 1 to 18, the
// numbers as plain decimals. "\r\n" ends every row; a field with a comma, a
// double quote or a line end is quoted. Names are copied byte for byte,
// except that one a spreadsheet would take for a formula gets the
// apostrophe of spreadsheetText before it.
std::string resultsCsv(const TournamentFile& file, TieBreak tieBreak);

#endif  // CALLAWAY_EXPORT_RESULTS_CSV_H_
