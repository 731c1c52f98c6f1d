/*
 * Turns one card into the lines that show how its handicap comes about. The gross is added up
 * again from the holes and handed to computeCallaway, and its result decides which of the
 * explanations is written: scratch, beyond the table, no table row, or the holes taken one by one.
 * The helpers above the public functions only word parts of that result. Every path ends with the
 * handicap, the net and the values stored in the file, so the two can be compared.
 */
#include "explain/explain_text.h"

#include "model/card.h"
#include "model/holes.h"
#include "model/player_class.h"
#include "model/rounding.h"
#include "results/cards.h"
#include "scoring/callaway.h"
#include "scoring/callaway_table.h"

namespace {

// A code without a heading is shown as a number, so code 7 gives "CLASS CODE 7".
std::string classText(float code) {
  std::string heading = classHeading(code);
  return heading.empty() ? "CLASS CODE " + numberWord(code) : heading;
}

// The sign of the offset is put into words, so the number itself is printed positive: 74 on par 72
// gives "2 OVER PAR 72".
std::string offsetText(float gross, float par) {
  float offset = gross - par;
  std::string line = "GROSS " + numberWord(gross) + ", ";
  if (offset > 0) return line + numberWord(offset) + " OVER PAR " + numberWord(par);
  if (offset < 0) return line + numberWord(-offset) + " UNDER PAR " + numberWord(par);
  return line + "LEVEL WITH PAR " + numberWord(par);
}

// The holes taken, one line each. A value taken after every positive one
// is gone comes from a hole already taken (it holds 0 then): that is shown
// as nothing left rather than as the hole again.
void takenLines(const PlayerRecord& card, const CallawayResult& result, int positions,
                bool halfHole, std::vector<std::string>& lines) {
  lines.emplace_back("WORST HOLES OF 1 TO 16, EACH AT MOST DOUBLE PAR:");
  const CallawayDisplay& display = result.display;
  for (int i = 1; i <= positions; ++i) {
    int hole = result.deductedHoleNumber[i];
    bool takenBefore = false;
    // Positions count from 1, so the first one has no earlier hole to match.
    for (int j = 1; j < i; ++j) takenBefore = takenBefore || result.deductedHoleNumber[j] == hole;
    float value = display.deductedHoles[i];
    std::string line;
    if (hole == 0 || takenBefore) {
      line = "  NOTHING LEFT TO TAKE: " + numberWord(value);
    } else {
      float score = card.holeScore[hole];
      line = "  HOLE " + std::to_string(hole) + ": SCORE " + numberWord(score) + ", TAKEN " +
             numberWord(value);
      // A value below the score means the cap applied: a 9 on a par 4 is taken as 8.
      if (value < score) line += " (DOUBLE PAR)";
    }
    if (i == positions && halfHole) {
      // What the half counted: the total less the whole values before it.
      float counted = display.deductedTotal;
      // The total already holds the half as it was rounded, so subtracting gives the figure really
      // used: 18 - 8 - 7 = 3 for a last hole taken at 6, and 4 for a lone hole taken at 7.
      for (int j = 1; j < i; ++j) counted -= display.deductedHoles[j];
      line += ", HALF HOLE: COUNTS " + numberWord(counted);
    }
    lines.push_back(line);
  }
}

}  // namespace

std::vector<std::size_t> cardsOfPlayer(const TournamentFile& file, float playerNumber) {
  std::vector<std::size_t> cards;
  for (std::size_t i = 0; i < file.records.size(); ++i) {
    const PlayerRecord& record = file.records[i];
    // The holdsCard test keeps the closing record out when number 0 is asked for.
    if (holdsCard(record) && record.playerNumber == playerNumber) cards.push_back(i);
  }
  return cards;
}

std::vector<std::string> explainText(const TournamentFile& file, const PlayerRecord& card) {
  std::vector<std::string> lines;
  lines.push_back(playerTitle(card) + ", " + classText(card.classCode));
  // The stored grossScore is not used: a card whose holes add up to 85 is explained as 85 even if
  // the file says 90.
  float gross = holeTotals(card.holeScore).grossScore;
  lines.push_back(offsetText(gross, file.coursePar));

  CallawayResult result = computeCallaway(card.holeScore, file.holePar, file.coursePar, gross);
  const CallawayDisplay& display = result.display;
  // Without a capped score no holes were taken, and the handicap tells the two reasons apart: 0
  // for scratch, above 0 beyond the table.
  if (!result.cappedScore) {
    if (result.handicap == 0) {
      lines.emplace_back("SCRATCH: LESS THAN 3 OVER PAR, NOTHING DEDUCTED");
    } else {
      lines.push_back("BEYOND THE TABLE: MORE THAN " + std::to_string(kLastTableOffset) +
                      " OVER PAR, HANDICAP " + numberWord(result.handicap));
    }
  } else {
    if (display.holesToDeduct == 0) {
      lines.emplace_back("NO TABLE ROW FOR THIS GROSS: NOTHING DEDUCTED");
    } else {
      // Only the plus sign is added by hand, as numberWord writes the minus itself; an adjustment
      // of 0 gets no sign.
      lines.push_back("TABLE ROW +" + numberWord(gross - file.coursePar) + ": " +
                      numberWord(display.holesToDeduct) + " HOLES TO DEDUCT, ADJUSTMENT " +
                      (display.adjustment > 0 ? "+" : "") + numberWord(display.adjustment));
      // The positions filled, by the rounding the computation uses.
      int positions = static_cast<int>(roundHalfUp(display.holesToDeduct));
      // Rounding up changes the number only when a half is due: 2.5 fills 3 positions, the last
      // one a half, while 3 fills 3 whole ones.
      bool halfHole = static_cast<float>(positions) != display.holesToDeduct;
      takenLines(card, result, positions, halfHole, lines);
    }
    lines.push_back("DEDUCTION " + numberWord(display.deductedTotal));
    lines.push_back("ADJUSTMENT " + std::string(display.adjustment > 0 ? "+" : "") +
                    numberWord(display.adjustment));
  }
  lines.push_back("HANDICAP " + numberWord(result.handicap));
  lines.push_back("NET " + numberWord(result.netScore));
  lines.push_back("IN THE FILE: HANDICAP " + numberWord(card.handicap) + ", NET " +
                  numberWord(card.netScore));
  // Compared through writtenAs because the file keeps seven digits; a plain comparison could
  // report a card the program itself saved.
  if (!writtenAs(card.handicap, result.handicap) || !writtenAs(card.netScore, result.netScore)) {
    lines.emplace_back("THE FILE DIFFERS FROM THIS: AN EDITED FILE, OR ONE FROM ELSEWHERE");
  }
  return lines;
}
