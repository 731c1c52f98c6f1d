// The standings of a tournament file: the cards of each class ranked by net
// (or gross), ties broken by countback, the handicap or not at all, the
// cards with a hole left empty shown as NR after the ranked ones. Pure: the
// results text, the export and the live leaderboard all show these lines.
#ifndef CALLAWAY_RESULTS_STANDINGS_H_
#define CALLAWAY_RESULTS_STANDINGS_H_

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/tournament_file.h"

// How a tie (equal nets, or equal grosses when ranking by gross) is broken.
enum class TieBreak {
  // Lowest wins at the first step that differs: back nine less half the
  // handicap, last six less a third, last three less a sixth, hole 18 less
  // an eighteenth (by gross: the same sums, no fractions).
  kCountback,
  // The lower handicap wins; still equal, countback.
  kHandicap,
  // Equal scores share the place.
  kNone,
};

// The note of a place shared after every step of the tie-break.
inline constexpr std::string_view kTiedOnCountback = "TIED ON COUNTBACK";

struct StandingsOptions {
  bool byGross = false;  // rank by gross instead of net
  TieBreak tieBreak = TieBreak::kCountback;
  bool combined = false;  // one block for the whole field
};

// One line of the standings: where its card is in the file, and its place.
// A line refers to its card by the card's index in TournamentFile::records
// and holds no pointer into the file: the card is reached through cardOf
// with the file the standings were made from, so a line (or a copy of it)
// kept longer than its file holds nothing that can dangle. Its place and
// note are held as what they are made of and given as text by placeText
// and noteText.
struct StandingLine {
  // Where the card is: its index in TournamentFile::records, in file order
  // from 0 (not a slot: which slot retrieve gives a record is retrieve's
  // business).
  std::size_t record = 0;
  // The place as a number (3 for "T3"); 0 for NR.
  int placeNumber = 0;
  // False for an NR card, which is never ranked.
  bool ranked = true;
  // The place is shared with the lines beside it.
  bool shared = false;
  // The tie-break note: the step that decided the place, as the notes name
  // it ("BACK 9", "LOWER HCP"), and the card's value at it; the step is
  // kTiedOnCountback for a place that the tie-break left shared, and empty
  // when no tie-break was needed (or with TieBreak::kNone). The name is one
  // of the ranking's own constants, never a text of the file's.
  std::string_view noteStep;
  float noteValue = 0;
};

// "1", "2" ... for a place of its own, "T3" for a shared one, "NR" for an
// incomplete card.
std::string placeText(const StandingLine& line);
// Appends placeText(line) to `text`.
void appendPlace(std::string& text, const StandingLine& line);

// The note as the standings show it: the step and the card's value ("BACK
// 9 33.5", "LAST 3 11.33", "LOWER HCP 14"), kTiedOnCountback, or "". Made of
// capital letters, digits, blanks, "." and "-" alone.
std::string noteText(const StandingLine& line);
// Appends noteText(line) to `text`.
void appendNote(std::string& text, const StandingLine& line);

// The card of `line`, as `file` holds it (the whole name, the class code,
// the holes and the file's totals: the net is the file's, not a new
// computation). `file` is the one the line's standings were made from;
// throws std::out_of_range when it has no record at the line's index.
inline const PlayerRecord& cardOf(const TournamentFile& file, const StandingLine& line) {
  return file.records.at(line.record);
}

// Calls use(line, card) for each of `lines` in order, with its card of
// `file` (cardOf). Lines in place order visit the file's records out of
// order, so the cards of the lines a few ahead are fetched into the cache
// while the one at hand is used.
template <typename Use>
void forEachLineCard(const TournamentFile& file, std::span<const StandingLine> lines, Use&& use) {
  constexpr std::size_t kAhead = 8;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i + kAhead < lines.size() && lines[i + kAhead].record < file.records.size()) {
      const char* ahead = reinterpret_cast<const char*>(&file.records[lines[i + kAhead].record]);
      for (std::size_t byte = 0; byte < sizeof(PlayerRecord); byte += 64) {
        __builtin_prefetch(ahead + byte);
      }
    }
    use(lines[i], cardOf(file, lines[i]));
  }
}

// The cards of one class (or of the whole field), ranked lines first in
// place order (equal places by player number), then the NR lines by player
// number.
struct StandingsBlock {
  // 1 to 4 for a class block; 0 for "OTHER CODES" and for the combined block.
  int classCode = 0;
  // The heading: the class label without its blanks ("MENS MEMBER"),
  // "OTHER CODES" or "ALL PLAYERS".
  std::string label;
  std::vector<StandingLine> lines;
};

struct Standings {
  // Classes 1, 2, 3 and 4 always (a class without cards has no lines), then
  // "OTHER CODES" when some card has any other code; with `combined`, the
  // one block "ALL PLAYERS".
  std::vector<StandingsBlock> blocks;
  // The cards of the file, ranked and NR.
  int cards = 0;
};

// Ranks the cards of `file` (holdsCard in model/card.h) as `options` says.
// Any record values are taken as they stand; duplicate player numbers give
// two lines. Runs in O(n log n) in the cards.
Standings computeStandings(const TournamentFile& file, const StandingsOptions& options);

// The cards at `records` (indexes in file.records, each a card) ranked as
// one block with class code 0 and no label, as computeStandings ranks each
// of its blocks (options.combined aside): the ranking of any set of
// classes. O(n log n) in the records.
StandingsBlock rankRecords(const TournamentFile& file, const std::vector<std::size_t>& records,
                           const StandingsOptions& options);

// The first `limit` ranked lines of rankRecords(file, records, options),
// and the cards that share the last one's place, NR lines left out, placed
// as the whole ranking places them; the notes are left empty (the last
// lines' neighbours below are not looked at).
// `complete` is set to whether they are all the ranked cards. O(n + n log
// limit) in the records: for what needs the leaders only.
StandingsBlock rankLeaders(const TournamentFile& file, const std::vector<std::size_t>& records,
                           const StandingsOptions& options, std::size_t limit, bool& complete);

// A tie-break step that told two cards of equal score apart: its name, as
// the notes give it ("BACK 9", "LOWER HCP"), and each card's value there.
struct TieBreakStep {
  std::string name;
  float first = 0;   // the value of the card ranked higher
  float second = 0;  // the value of the other
};

// The first step of options.tieBreak at which the cards `first` and
// `second` differ, with `first` the one that ranks higher whatever order
// they come in; nothing when their scores differ, when no step tells them
// apart, or with TieBreak::kNone.
std::optional<TieBreakStep> decidingStep(const PlayerRecord& first, const PlayerRecord& second,
                                         const StandingsOptions& options);

// A card's figure at one step of the tie-break.
struct TieBreakFigure {
  // The step as the notes name it ("BACK 9", "LOWER HCP") and what it
  // compares ("HOLES 10-18 LESS 1/2 HCP"; by gross "HOLES 10-18"; "THE
  // HANDICAP").
  std::string_view name;
  std::string_view compared;
  // The figure as the notes show it (noteNumber of it), and the value the
  // ranking compares: two cards are level at the step when their keys are
  // equal, whatever the rounding of the figures.
  float figure = 0;
  double key = 0;
};

// The figures of `card` at each step of options.tieBreak, in the order the
// ranking compares them; empty with TieBreak::kNone. The standings decide
// a tie by these same keys, lowest first.
std::vector<TieBreakFigure> tieBreakFigures(const PlayerRecord& card,
                                            const StandingsOptions& options);

#endif  // CALLAWAY_RESULTS_STANDINGS_H_
