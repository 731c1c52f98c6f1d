#include "prizes/prize_allocation.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "model/holes.h"
#include "results/cards.h"
#include "results/note_number.h"
#include "text/format_field.h"

namespace {

StandingsOptions optionsOf(const PrizeTerm& prize) {
  StandingsOptions options;
  options.byGross = prize.byGross;
  options.tieBreak = prize.tieBreak;
  return options;
}

using RankingKey = std::tuple<std::vector<int>, bool, TieBreak>;

// The leaders of a ranking: its first ranked lines, or all of them.
struct Leaders {
  StandingsBlock block;
  bool complete = false;
};

// The rankings the prizes ask for, each made once: prizes for the same
// classes, score and tie-break share one. A prize needs only the top of
// its ranking, so only that much is sorted, and more when a prize goes
// further down (past holders, or ties) than was sorted.
class Rankings {
 public:
  explicit Rankings(const TournamentFile& file) : file_(file) {
    for (std::size_t i = 0; i < file.records.size(); ++i) {
      if (holdsCard(file.records[i])) cards_.push_back(i);
    }
  }

  // At least the first `limit` lines of the prize's ranking.
  const Leaders& of(const PrizeTerm& prize, std::size_t limit) {
    std::vector<int> classes = prize.classes;
    std::sort(classes.begin(), classes.end());
    RankingKey key{classes, prize.byGross, prize.tieBreak};
    Leaders& leaders = made_[key];
    if (leaders.complete || leaders.block.lines.size() >= limit) return leaders;
    std::vector<std::size_t> records;
    for (std::size_t i : cards_) {
      if (competesFor(prize, file_.records[i].classCode)) records.push_back(i);
    }
    leaders.block = rankLeaders(file_, records, optionsOf(prize), limit, leaders.complete);
    return leaders;
  }

  int cards() const { return static_cast<int>(cards_.size()); }

 private:
  const TournamentFile& file_;
  std::vector<std::size_t> cards_;
  std::map<RankingKey, Leaders> made_;
};

// The prize list's copy of record `record` of `file`.
PrizeCard prizeCardOf(const TournamentFile& file, std::size_t record, bool ranked) {
  PrizeCard card;
  static_cast<Card&>(card) = file.records[record];
  card.record = record;
  card.ranked = ranked;
  return card;
}

PrizeCard prizeCardOf(const TournamentFile& file, const StandingLine& line) {
  return prizeCardOf(file, line.record, line.ranked);
}

// "12 JOHN SMITH": a player as the reasons name them; "12" for a card
// without a name.
std::string playerWords(const Card& card) {
  std::string name = listedName(card.playerName);
  return name.empty() ? numberWord(card.playerNumber) : numberWord(card.playerNumber) + " " + name;
}

// The reason a card was placed above `next`, the first card after its
// place still in the running, when their scores are equal.
std::optional<std::string> tieBreakReason(const TournamentFile& file, const StandingLine& card,
                                          const StandingLine& next, const PrizeTerm& prize) {
  std::optional<TieBreakStep> step =
      decidingStep(file.records[card.record], file.records[next.record], optionsOf(prize));
  if (!step) return std::nullopt;
  std::string values = noteNumber(step->first) + " AGAINST " + noteNumber(step->second);
  if (step->name == "LOWER HCP") return "ON LOWER HANDICAP: " + values;
  return "ON COUNTBACK: " + step->name + " " + values;
}

// Fills one prize from the leaders of its ranking, passing over the
// holders in `held` (player number to the prize held), and then adds its
// own winners there. Nothing, and `held` as it was, when the leaders run
// out before the prize is filled and the ranking goes on below them.
std::optional<PrizeAwards> fillPrize(const TournamentFile& file, const PrizeTerm& prize,
                                     const Leaders& ranking, const PrizeTerms& terms,
                                     std::unordered_map<float, std::size_t>& held,
                                     std::size_t index) {
  PrizeAwards filled;
  const std::vector<StandingLine>& lines = ranking.block.lines;
  // Whether line `i` is there to look at; false too past the leaders.
  bool ranOut = false;
  auto there = [&](std::size_t i) {
    if (i < lines.size()) return lines[i].ranked;
    ranOut = ranOut || !ranking.complete;
    return false;
  };
  auto holder = [&](const StandingLine& line) -> const std::size_t* {
    if (!terms.onePrizePerPlayer) return nullptr;
    auto found = held.find(cardOf(file, line).playerNumber);
    return found == held.end() ? nullptr : &found->second;
  };
  auto movesUpReason = [&](const StandingLine& line, std::size_t other) {
    return "MOVES UP: " + playerWords(cardOf(file, line)) + " TAKES " + terms.prizes[other].name;
  };
  std::vector<std::string> movesUp;
  std::vector<float> winners;
  int place = 1;
  std::size_t i = 0;
  while (place <= prize.places && there(i)) {
    if (const std::size_t* other = holder(lines[i])) {
      filled.passedOver.push_back({prizeCardOf(file, lines[i]), place, *other});
      movesUp.push_back(movesUpReason(lines[i], *other));
      ++i;
      continue;
    }
    // The players sharing this place: the same place in the ranking, any
    // holder among them passed over.
    std::vector<const StandingLine*> group;
    std::size_t next = i;
    for (; there(next) && lines[next].placeNumber == lines[i].placeNumber; ++next) {
      if (const std::size_t* other = holder(lines[next])) {
        filled.passedOver.push_back({prizeCardOf(file, lines[next]), place, *other});
        movesUp.push_back(movesUpReason(lines[next], *other));
      } else {
        group.push_back(&lines[next]);
      }
    }
    // The first card after the place still in the running, which the
    // place was won against when its score is the same.
    const StandingLine* after = nullptr;
    for (std::size_t k = next; there(k); ++k) {
      if (holder(lines[k]) == nullptr) {
        after = &lines[k];
        break;
      }
    }
    if (ranOut) return std::nullopt;
    for (const StandingLine* line : group) {
      Award award;
      award.place = place;
      award.shared = group.size() > 1;
      award.card = prizeCardOf(file, *line);
      if (after != nullptr) {
        if (std::optional<std::string> won = tieBreakReason(file, *line, *after, prize)) {
          award.reasons.push_back(*won);
        }
      }
      if (group.size() == 2) {
        award.reasons.push_back("SHARED WITH " +
                                playerWords(cardOf(file, *group[line == group[0] ? 1 : 0])));
      } else if (group.size() > 2) {
        award.reasons.push_back("SHARED BY " + std::to_string(group.size()) + " PLAYERS");
      }
      // A few players passed over by name; more, by their number.
      constexpr std::size_t kNamed = 3;
      if (movesUp.size() <= kNamed) {
        award.reasons.insert(award.reasons.end(), movesUp.begin(), movesUp.end());
      } else {
        award.reasons.push_back("MOVES UP PAST " + std::to_string(movesUp.size()) +
                                " PLAYERS WHO HOLD PRIZES");
      }
      winners.push_back(award.card.playerNumber);
      filled.awards.push_back(std::move(award));
    }
    movesUp.clear();
    place += static_cast<int>(group.size());
    i = next;
  }
  if (ranOut) return std::nullopt;
  for (float number : winners) held.emplace(number, index);
  return filled;
}

TwosAwards countTwos(const TournamentFile& file, const TwosTerms& terms) {
  TwosAwards twos;
  for (std::size_t i = 0; i < file.records.size(); ++i) {
    const PlayerRecord& record = file.records[i];
    if (!holdsCard(record)) continue;
    TwosShare share;
    for (int h = 1; h <= kHoles; ++h) {
      if (record.holeScore[h] == 2) share.holes.push_back(h);
    }
    if (share.holes.empty()) continue;
    share.card = prizeCardOf(file, i, true);
    twos.twos += static_cast<int>(share.holes.size());
    twos.shares.push_back(std::move(share));
  }
  if (twos.twos == 0) {
    twos.leftCents = terms.poolCents;
    return twos;
  }
  twos.shareCents = terms.poolCents / twos.twos;
  twos.leftCents = terms.poolCents - twos.shareCents * twos.twos;
  for (TwosShare& share : twos.shares) {
    share.cents = twos.shareCents * static_cast<std::int64_t>(share.holes.size());
  }
  return twos;
}

}  // namespace

PrizeList allocatePrizes(const TournamentFile& file, const PrizeTerms& terms) {
  PrizeList list;
  Rankings rankings(file);
  list.cards = rankings.cards();
  std::unordered_map<float, std::size_t> held;
  for (std::size_t p = 0; p < terms.prizes.size(); ++p) {
    const PrizeTerm& prize = terms.prizes[p];
    // Enough for the places, the holders that may stand above them and a
    // tie or two; four times more each time that is not enough.
    std::size_t limit = 2 * static_cast<std::size_t>(prize.places) + held.size() + 16;
    std::optional<PrizeAwards> filled;
    while (!(filled = fillPrize(file, prize, rankings.of(prize, limit), terms, held, p))) {
      limit *= 4;
    }
    list.prizes.push_back(std::move(*filled));
  }
  // Made only for terms with side prizes: a map of a large field's every
  // card costs more than the rest of the allocation.
  std::unordered_map<float, std::size_t> firstCard;
  if (!terms.sidePrizes.empty()) {
    for (std::size_t i = 0; i < file.records.size(); ++i) {
      if (holdsCard(file.records[i])) firstCard.emplace(file.records[i].playerNumber, i);
    }
  }
  for (const SidePrize& side : terms.sidePrizes) {
    SideAward award;
    auto found = firstCard.find(side.playerNumber);
    if (found != firstCard.end()) {
      award.given = true;
      award.card = prizeCardOf(file, found->second, !isIncomplete(file.records[found->second]));
    }
    list.sidePrizes.push_back(std::move(award));
  }
  if (terms.twos.paid) list.twos = countTwos(file, terms.twos);
  return list;
}

bool competesFor(const PrizeTerm& prize, float classCode) {
  if (prize.classes.empty()) return true;
  for (int c : prize.classes) {
    if (classCode == static_cast<float>(c)) return true;
  }
  return false;
}

StandingsBlock prizeRanking(const TournamentFile& file, const PrizeTerm& prize) {
  std::vector<std::size_t> records;
  for (std::size_t i = 0; i < file.records.size(); ++i) {
    if (holdsCard(file.records[i]) && competesFor(prize, file.records[i].classCode)) {
      records.push_back(i);
    }
  }
  return rankRecords(file, records, optionsOf(prize));
}

std::string listedName(std::string_view name) {
  std::string text = formatField("\\                 \\", name);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string placeWord(int place) {
  int lastTwo = place % 100;
  const char* suffix = "TH";
  if (lastTwo < 11 || lastTwo > 13) {
    switch (place % 10) {
      case 1:
        suffix = "ST";
        break;
      case 2:
        suffix = "ND";
        break;
      case 3:
        suffix = "RD";
        break;
      default:
        break;
    }
  }
  return std::to_string(place) + suffix;
}

std::string awardPlace(const Award& award) {
  std::string word = placeWord(award.place);
  if (award.shared) word.insert(0, 1, 'T');
  return word;
}
