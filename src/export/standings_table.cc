#include "export/standings_table.h"

#include <algorithm>
#include <string_view>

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
  // The tags and numbers between the texts are put together in `cells`
  // and appended at once: a row's many small appends cost more than its
  // bytes.
  constexpr std::string_view kBetween = "</td><td>";
  char cells[3 * (kBetween.size() + kPlainDecimalMax) + 64];
  const auto put = [](char* out, std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
  };
  forEachLineCard(file, lines, [&](const StandingLine& line, const PlayerRecord& card) {
    page += line.ranked ? "<tr><td>" : "<tr class=\"nr\"><td>";
    appendPlace(page, line);
    char* end = put(cells, kBetween);
    end = writePlainDecimal(end, card.playerNumber);
    end = put(end, kBetween);
    page.append(cells, end);
    appendHtmlText(page, card.playerName);
    end = cells;
    for (float score : {card.grossScore, card.handicap, card.netScore}) {
      end = put(end, kBetween);
      end = writePlainDecimal(end, score);
    }
    if (withNotes) end = put(end, kBetween);
    page.append(cells, end);
    // A note has nothing to escape (noteText).
    if (withNotes) appendNote(page, line);
    page += "</td></tr>\n";
  });
  page += "</tbody>\n";
}
