#include "results/standings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "model/holes.h"
#include "model/player_class.h"
#include "results/cards.h"
#include "results/note_number.h"

namespace {

constexpr int kMaxSteps = 5;

// A countback step: the holes summed and the part of the handicap taken off
// them when ranking by net.
struct CountbackStep {
  std::string_view name;
  int firstHole;
  int handicapDivisor;
  std::string_view byNet;    // what the step compares when ranking by net
  std::string_view byGross;  // and by gross
};

constexpr CountbackStep kCountback[] = {
    {"BACK 9", 10, 2, "HOLES 10-18 LESS 1/2 HCP", "HOLES 10-18"},
    {"LAST 6", 13, 3, "HOLES 13-18 LESS 1/3 HCP", "HOLES 13-18"},
    {"LAST 3", 16, 6, "HOLES 16-18 LESS 1/6 HCP", "HOLES 16-18"},
    {"HOLE 18", 18, 18, "HOLE 18 LESS 1/18 HCP", "HOLE 18"},
};

// Countback values are compared in eighteenths of a stroke, so that values
// equal by the rule (18 - 7/3 and 20 - 13/3) compare equal: a third or a
// sixth taken off in single precision rounds differently from card to card.
// Whole or half strokes times 18 are exact in a double.
constexpr double kEighteenths = 18;

constexpr std::string_view kLowerHandicap = "LOWER HCP";
constexpr std::string_view kTheHandicap = "THE HANDICAP";

// A card being ranked: its score and the values of the tie-break steps in
// the order they are compared.
struct Entry {
  const PlayerRecord* card = nullptr;
  std::size_t record = 0;
  float score = 0;
  // Countback steps in eighteenths of a stroke; the handicap as it stands.
  std::array<double, kMaxSteps> key{};
};

// Lower first; a NaN (which no typed file gives) after every number, so the
// order stays strict and weak whatever the file holds.
template <typename Number>
bool before(Number a, Number b) {
  return !std::isnan(a) && (std::isnan(b) || a < b);
}
template <typename Number>
bool same(Number a, Number b) {
  return !before(a, b) && !before(b, a);
}

class Ranking {
 public:
  explicit Ranking(const StandingsOptions& options) : options_(options) {
    if (options.tieBreak == TieBreak::kNone) return;
    if (options.tieBreak == TieBreak::kHandicap) {
      scales_[steps_] = 1;
      compared_[steps_] = kTheHandicap;
      names_[steps_++] = kLowerHandicap;
    }
    for (const CountbackStep& step : kCountback) {
      scales_[steps_] = kEighteenths;
      compared_[steps_] = options.byGross ? step.byGross : step.byNet;
      names_[steps_++] = step.name;
    }
  }

  Entry entry(const PlayerRecord& card, std::size_t record) const {
    Entry e{&card, record, options_.byGross ? card.grossScore : card.netScore, {}};
    if (options_.tieBreak == TieBreak::kNone) return e;
    int i = 0;
    if (options_.tieBreak == TieBreak::kHandicap) e.key[i++] = card.handicap;
    for (const CountbackStep& step : kCountback) {
      double sum = holeSum(card, step.firstHole, kHoles) * kEighteenths;
      double share = card.handicap * (kEighteenths / step.handicapDivisor);
      e.key[i++] = options_.byGross ? sum : sum - share;
    }
    return e;
  }

  // The first step at which the two keys differ, or steps() when none does.
  int firstDifference(const Entry& a, const Entry& b) const {
    int i = 0;
    while (i < steps_ && same(a.key[i], b.key[i])) ++i;
    return i;
  }

  bool operator()(const Entry& a, const Entry& b) const {
    if (!same(a.score, b.score)) return before(a.score, b.score);
    int i = firstDifference(a, b);
    if (i < steps_) return before(a.key[i], b.key[i]);
    if (a.card->playerNumber != b.card->playerNumber) {
      return before(a.card->playerNumber, b.card->playerNumber);
    }
    return a.record < b.record;
  }

  // Sorts `entries` into the ranking's order, as std::sort with this
  // ranking would.
  void sort(std::vector<Entry>& entries) const;

  int steps() const { return steps_; }
  std::string_view stepName(int step) const { return names_[step]; }
  std::string_view compared(int step) const { return compared_[step]; }
  float value(const Entry& e, int step) const {
    return static_cast<float>(e.key[step] / scales_[step]);
  }

 private:
  StandingsOptions options_;
  std::array<std::string_view, kMaxSteps> names_{};
  std::array<std::string_view, kMaxSteps> compared_{};
  std::array<double, kMaxSteps> scales_{};  // a key over its scale is its value
  int steps_ = 0;
};

// What the ranking compares, doubled: the score, the key of each step and
// the player number, in the order they are compared. Doubled, the values
// of whole and half strokes are whole numbers.
struct Packing {
  static constexpr int kValues = kMaxSteps + 2;
  int values = 0;
  std::array<double, kValues> lowest{};
  std::array<int, kValues> bits{};
  int indexBits = 0;
  int width = 0;  // every value's bits and the index's
};

void doubledValues(const Entry& e, int steps, std::array<double, Packing::kValues>& values) {
  values[0] = 2.0 * e.score;
  for (int i = 0; i < steps; ++i) values[i + 1] = 2.0 * e.key[i];
  values[steps + 1] = 2.0 * e.card->playerNumber;
}

// When each value the ranking compares, doubled, is a whole number, so is
// its difference from the lowest of its kind; the differences side by
// side, the score's highest and the player number's lowest, make one
// integer whose order is the ranking's up to the record. Nothing when some
// value is not such a number: a NaN, an infinity, a third of a stroke.
std::optional<Packing> packingOf(const std::vector<Entry>& entries, int steps) {
  constexpr double kLargest = 0x1p52;  // whole doubles up to here are exact
  Packing packing;
  packing.values = steps + 2;
  std::array<double, Packing::kValues> highest{};
  std::array<double, Packing::kValues> values{};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    doubledValues(entries[i], steps, values);
    for (int d = 0; d < packing.values; ++d) {
      double v = values[d];
      if (!(v == std::floor(v) && std::fabs(v) < kLargest)) return std::nullopt;
      if (i == 0 || v < packing.lowest[d]) packing.lowest[d] = v;
      if (i == 0 || v > highest[d]) highest[d] = v;
    }
  }
  packing.indexBits = std::bit_width(entries.size());
  packing.width = packing.indexBits;
  for (int d = 0; d < packing.values; ++d) {
    packing.bits[d] = std::bit_width(static_cast<std::uint64_t>(highest[d] - packing.lowest[d]));
    packing.width += packing.bits[d];
  }
  return packing;
}

// Sorts `keys`, whose bits above the lowest `width` are all 0: by their
// digits of 11 bits, lowest first, one pass over the keys each (a large
// class is sorted in a few passes instead of n log n comparisons), or by
// std::sort when they are few.
template <typename Key>
void sortKeys(std::vector<Key>& keys, int width) {
  constexpr std::size_t kFew = 1024;
  if (keys.size() < kFew) {
    std::sort(keys.begin(), keys.end());
    return;
  }
  constexpr int kDigit = 11;
  constexpr std::size_t kBuckets = std::size_t{1} << kDigit;
  std::vector<Key> moved(keys.size());
  std::vector<std::size_t> start(kBuckets);
  for (int shift = 0; shift < width; shift += kDigit) {
    const auto digit = [shift](Key key) {
      return static_cast<std::size_t>(key >> shift) & (kBuckets - 1);
    };
    std::fill(start.begin(), start.end(), 0);
    for (Key key : keys) ++start[digit(key)];
    std::size_t sum = 0;
    for (std::size_t& bucket : start) sum += std::exchange(bucket, sum);
    for (Key key : keys) moved[start[digit(key)]++] = key;
    keys.swap(moved);
  }
}

// Sorts entries in record order by their packed values, each entry's index
// in the lowest bits: the record breaks what the values leave level.
template <typename Key>
void sortPacked(std::vector<Entry>& entries, int steps, const Packing& packing) {
  std::vector<Key> keys(entries.size());
  std::array<double, Packing::kValues> values{};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    doubledValues(entries[i], steps, values);
    Key key = 0;
    for (int d = 0; d < packing.values; ++d) {
      key = (key << packing.bits[d]) |
            static_cast<Key>(static_cast<std::uint64_t>(values[d] - packing.lowest[d]));
    }
    keys[i] = (key << packing.indexBits) | static_cast<Key>(i);
  }
  sortKeys(keys, packing.width);
  // The entries put in the keys' order where they are, cycle by cycle: no
  // second vector of them (a large field's would be megabytes of new pages).
  const Key index = (Key{1} << packing.indexBits) - 1;
  std::vector<std::uint32_t> from(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    from[i] = static_cast<std::uint32_t>(keys[i] & index);
  }
  for (std::size_t start = 0; start < from.size(); ++start) {
    if (from[start] == start) continue;
    Entry held = entries[start];
    std::size_t at = start;
    while (from[at] != start) {
      std::size_t next = from[at];
      entries[at] = entries[next];
      from[at] = static_cast<std::uint32_t>(at);
      at = next;
    }
    entries[at] = held;
    from[at] = static_cast<std::uint32_t>(at);
  }
}

void Ranking::sort(std::vector<Entry>& entries) const {
  // Sorting one integer per entry is several times quicker than comparing
  // the entries step by step; it gives the same order.
  std::optional<Packing> packing = packingOf(entries, steps_);
  if (packing && packing->width <= 128) {
    auto byRecord = [](const Entry& a, const Entry& b) { return a.record < b.record; };
    if (!std::is_sorted(entries.begin(), entries.end(), byRecord)) {
      std::sort(entries.begin(), entries.end(), byRecord);
    }
    if (packing->width <= 64) {
      sortPacked<std::uint64_t>(entries, steps_, *packing);
    } else {
      sortPacked<unsigned __int128>(entries, steps_, *packing);
    }
    return;
  }
  std::sort(entries.begin(), entries.end(), *this);
}

// The line of an entry before it is placed: ranked, no place, no note.
StandingLine lineOf(const Entry& e) {
  StandingLine line;
  line.record = e.record;
  return line;
}

// Places the ranked entries (sorted) into `lines`. Within a run of equal
// scores, cards with equal keys share the place of the first of them and
// are noted kTiedOnCountback; a card separated from the others of its score
// is noted with the deepest step it needed against its nearest different
// neighbours above and below (deeper steps than those are never needed
// against the rest).
void place(const Ranking& ranking, const std::vector<Entry>& sorted,
           std::vector<StandingLine>& lines) {
  std::size_t n = sorted.size();
  std::size_t group = 0;
  while (group < n) {
    std::size_t groupEnd = group + 1;
    while (groupEnd < n && same(sorted[groupEnd].score, sorted[group].score)) ++groupEnd;
    // The runs of equal keys inside the group of equal scores.
    std::vector<std::size_t> runs;
    for (std::size_t i = group; i < groupEnd; ++i) {
      if (i == group || ranking.firstDifference(sorted[i - 1], sorted[i]) < ranking.steps()) {
        runs.push_back(i);
      }
    }
    runs.push_back(groupEnd);
    for (std::size_t r = 0; r + 1 < runs.size(); ++r) {
      std::size_t begin = runs[r];
      std::size_t end = runs[r + 1];
      int deepest = -1;
      if (r > 0) deepest = ranking.firstDifference(sorted[runs[r - 1]], sorted[begin]);
      if (end < groupEnd) {
        deepest = std::max(deepest, ranking.firstDifference(sorted[begin], sorted[end]));
      }
      int number = static_cast<int>(begin) + 1;
      bool shared = end - begin > 1;
      for (std::size_t i = begin; i < end; ++i) {
        StandingLine line = lineOf(sorted[i]);
        line.placeNumber = number;
        line.shared = shared;
        // A shared place was decided by no step: its figures would read as
        // if one had settled it.
        if (shared && ranking.steps() > 0) {
          line.noteStep = kTiedOnCountback;
        } else if (deepest >= 0) {
          line.noteStep = ranking.stepName(deepest);
          line.noteValue = ranking.value(sorted[i], deepest);
        }
        lines.push_back(std::move(line));
      }
    }
    group = groupEnd;
  }
}

StandingsBlock rankBlock(const TournamentFile& file, const std::vector<std::size_t>& cards,
                         const Ranking& ranking, int classCode, std::string label) {
  StandingsBlock block{classCode, std::move(label), {}};
  std::vector<Entry> ranked;
  ranked.reserve(cards.size());
  std::vector<Entry> noReturn;
  for (std::size_t index : cards) {
    const PlayerRecord& card = file.records[index];
    Entry e = ranking.entry(card, index);
    (isIncomplete(card) ? noReturn : ranked).push_back(e);
  }
  ranking.sort(ranked);
  block.lines.reserve(cards.size());
  place(ranking, ranked, block.lines);
  std::sort(noReturn.begin(), noReturn.end(), [](const Entry& a, const Entry& b) {
    if (a.card->playerNumber != b.card->playerNumber) {
      return before(a.card->playerNumber, b.card->playerNumber);
    }
    return a.record < b.record;
  });
  for (const Entry& e : noReturn) {
    StandingLine line = lineOf(e);
    line.ranked = false;
    block.lines.push_back(std::move(line));
  }
  return block;
}

}  // namespace

std::string placeText(const StandingLine& line) {
  std::string text;
  appendPlace(text, line);
  return text;
}

void appendPlace(std::string& text, const StandingLine& line) {
  if (!line.ranked) {
    text += "NR";
    return;
  }
  if (line.shared) text += 'T';
  char digits[16];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, line.placeNumber).ptr);
}

std::string noteText(const StandingLine& line) {
  std::string text;
  appendNote(text, line);
  return text;
}

void appendNote(std::string& text, const StandingLine& line) {
  text += line.noteStep;
  if (line.noteStep.empty() || line.noteStep == kTiedOnCountback) return;
  text += ' ';
  text += noteNumber(line.noteValue);
}

Standings computeStandings(const TournamentFile& file, const StandingsOptions& options) {
  Ranking ranking(options);
  // Cards by block: classes 1 to 4, then every other code.
  std::array<std::vector<std::size_t>, 6> byBlock;
  Standings standings;
  for (std::size_t i = 0; i < file.records.size(); ++i) {
    const PlayerRecord& record = file.records[i];
    if (!holdsCard(record)) continue;
    ++standings.cards;
    int block = 0;
    if (!options.combined) {
      block = 5;
      for (int c = 1; c <= 4; ++c) {
        if (record.classCode == static_cast<float>(c)) block = c;
      }
    }
    byBlock[block].push_back(i);
  }
  if (options.combined) {
    standings.blocks.push_back(rankBlock(file, byBlock[0], ranking, 0, "ALL PLAYERS"));
    return standings;
  }
  for (int c = 1; c <= 4; ++c) {
    standings.blocks.push_back(
        rankBlock(file, byBlock[c], ranking, c, classHeading(static_cast<float>(c))));
  }
  if (!byBlock[5].empty()) {
    standings.blocks.push_back(rankBlock(file, byBlock[5], ranking, 0, "OTHER CODES"));
  }
  return standings;
}

StandingsBlock rankRecords(const TournamentFile& file, const std::vector<std::size_t>& records,
                           const StandingsOptions& options) {
  return rankBlock(file, records, Ranking(options), 0, "");
}

StandingsBlock rankLeaders(const TournamentFile& file, const std::vector<std::size_t>& records,
                           const StandingsOptions& options, std::size_t limit, bool& complete) {
  Ranking ranking(options);
  std::vector<Entry> ranked;
  ranked.reserve(records.size());
  for (std::size_t index : records) {
    const PlayerRecord& card = file.records[index];
    if (!isIncomplete(card)) ranked.push_back(ranking.entry(card, index));
  }
  // The order is strict and total (player number and record last), so the
  // first `limit` of a partial sort are the first of the whole sort, and
  // their places, which count only the cards above, are the same.
  complete = limit >= ranked.size();
  std::size_t kept = complete ? ranked.size() : limit;
  auto end = ranked.begin() + static_cast<std::ptrdiff_t>(kept);
  std::partial_sort(ranked.begin(), end, ranked.end(), ranking);
  if (kept > 0 && !complete) {
    // The cards level with the last one kept share its place: they come
    // too, so that the place reads as the whole ranking has it ("T3").
    const Entry last = ranked[kept - 1];
    auto level = std::partition(end, ranked.end(), [&](const Entry& e) {
      return same(e.score, last.score) && ranking.firstDifference(last, e) == ranking.steps();
    });
    std::sort(end, level, ranking);
    kept = static_cast<std::size_t>(level - ranked.begin());
    complete = kept == ranked.size();
  }
  ranked.resize(kept);
  StandingsBlock block{0, "", {}};
  block.lines.reserve(kept);
  place(ranking, ranked, block.lines);
  for (StandingLine& line : block.lines) line.noteStep = {};
  return block;
}

std::optional<TieBreakStep> decidingStep(const PlayerRecord& first, const PlayerRecord& second,
                                         const StandingsOptions& options) {
  Ranking ranking(options);
  Entry a = ranking.entry(first, 0);
  Entry b = ranking.entry(second, 0);
  if (!same(a.score, b.score)) return std::nullopt;
  int step = ranking.firstDifference(a, b);
  if (step == ranking.steps()) return std::nullopt;
  if (before(b.key[step], a.key[step])) std::swap(a, b);
  return TieBreakStep{std::string(ranking.stepName(step)), ranking.value(a, step),
                      ranking.value(b, step)};
}

std::vector<TieBreakFigure> tieBreakFigures(const PlayerRecord& card,
                                            const StandingsOptions& options) {
  Ranking ranking(options);
  Entry e = ranking.entry(card, 0);
  std::vector<TieBreakFigure> figures;
  for (int step = 0; step < ranking.steps(); ++step) {
    figures.push_back(
        {ranking.stepName(step), ranking.compared(step), ranking.value(e, step), e.key[step]});
  }
  return figures;
}
