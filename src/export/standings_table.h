// A block of the standings as the rows of an HTML table, the one layout
// that the results page and the television page both show.
#ifndef CALLAWAY_EXPORT_STANDINGS_TABLE_H_
#define CALLAWAY_EXPORT_STANDINGS_TABLE_H_

#include <span>
#include <string>

#include "results/standings.h"
#include "storage/tournament_file.h"

// Whether the table has the tie-break column.
enum class NoteColumn { kShown, kLeftOut };

// Appends the table's head and body ("<thead>...</tbody>\n") for `lines`,
// lines of the standings of `file`: place, number, name, gross, handicap
// and net, and the tie-break note with NoteColumn::kShown; an NR card's
// row has the class "nr". Texts are escaped as HTML (appendHtmlText).
void appendStandingsRows(std::string& page, const TournamentFile& file,
                         std::span<const StandingLine> lines, NoteColumn notes);

#endif  // CALLAWAY_EXPORT_STANDINGS_TABLE_H_
