#include "export/standings_table.h"

#include "export/html_text.h"
#include "export/plain_decimal.h"

void appendStandingsRows(std::string& page, const TournamentFile& file,
                         std::span<const StandingLine> lines, NoteColumn notes) {
  bool withNotes = notes == NoteColumn::kShown;
  page +=
      "<thead><tr><th scope=\"col\">Place</th><th scope=\"col\">No.</th>"
      "<th scope=\"col\">Name</th><th scope=\"col\">Gross</th>"
      "<th scope=\"col\"><abbr title=\"Handicap\">Hcp</abbr></th><th scope=\"col\">Net</th>";
  if (withNotes) page += "<th scope=\"col\">Tie-break</th>";
  page += "</tr></thead>\n<tbody>\n";
  for (const StandingLine& line : lines) {
    const PlayerRecord& card = cardOf(file, line);
    page += line.ranked ? "<tr><td>" : "<tr class=\"nr\"><td>";
    page += line.place;
    page += "</td><td>";
    appendPlainDecimal(page, card.playerNumber);
    page += "</td><td>";
    appendHtmlText(page, card.playerName);
    page += "</td><td>";
    appendPlainDecimal(page, card.grossScore);
    page += "</td><td>";
    appendPlainDecimal(page, card.handicap);
    page += "</td><td>";
    appendPlainDecimal(page, card.netScore);
    if (withNotes) {
      page += "</td><td>";
      appendHtmlText(page, line.note);
    }
    page += "</td></tr>\n";
  }
  page += "</tbody>\n";
}
