// The results as a spreadsheet workbook: one sheet of standings per class
// with cards and one sheet of every card, numbers as numbers and names as
// their UTF-8 text, for the secretary's spreadsheet.
#ifndef CALLAWAY_EXPORT_RESULTS_WORKBOOK_H_
#define CALLAWAY_EXPORT_RESULTS_WORKBOOK_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "io/workbook.h"
#include "prizes/prize_terms.h"
#include "results/standings.h"
#include "storage/tournament_file.h"

// The name of the sheet of every card.
inline constexpr const char* kCardsSheetName = "Cards";
// The name of the sheet of the prizes.
inline constexpr const char* kPrizesSheetName = "Prizes";

// The workbook of `file`: for each block of computeStandings by net (ties
// broken by `tieBreak`) that has cards, a sheet named by its label ("MENS
// MEMBER") with the header row and one row per line in its order: place
// (the text shown: "1", "T3", "NR"), player number, name, gross, handicap,
// net and the tie-break note. Then the sheet "Cards": one row per card in
// file order with the player number, name, class code, class, place, the
// 18 hole scores, front nine, back nine, gross, handicap and net. Numbers
// are the file's values; names are made valid UTF-8 (validUtf8). Each
// column is as wide as its longest text, within 6 to 60 characters. With
// `terms`, last the sheet "Prizes": one row per prizeRows (prize_rows.h)
// under the header of prizeRowHeader, the amounts as numbers of the
// currency (11.37).
Workbook resultsWorkbook(const TournamentFile& file, TieBreak tieBreak,
                         const std::optional<PrizeTerms>& terms = std::nullopt);

// The width in characters that fits `rows`' column `column`: its longest
// cell (a number as plainDecimal writes it) and two more, within 6 to 60.
double fittingWidth(const std::vector<std::vector<WorkbookCell>>& rows, std::size_t column);

#endif  // CALLAWAY_EXPORT_RESULTS_WORKBOOK_H_
