#include "compare/compare_files.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/holes.h"
#include "results/cards.h"

namespace {

// Player numbers in order; a NaN, which no typed file gives, after all.
struct NumberOrder {
  bool operator()(float x, float y) const { return !std::isnan(x) && (std::isnan(y) || x < y); }
};

// A file's cards (holdsCard) by player number, those of one number in file
// order. Files are nearly always in number order already, which is looked
// for first.
std::vector<const PlayerRecord*> cardsByNumber(const TournamentFile& file) {
  std::vector<const PlayerRecord*> cards;
  cards.reserve(file.records.size());
  for (const PlayerRecord& record : file.records) {
    if (holdsCard(record)) cards.push_back(&record);
  }
  // The records lie in file order in their vector, so their addresses
  // break the ties.
  auto before = [](const PlayerRecord* x, const PlayerRecord* y) {
    NumberOrder order;
    return order(x->playerNumber, y->playerNumber) ||
           (!order(y->playerNumber, x->playerNumber) && x < y);
  };
  if (!std::is_sorted(cards.begin(), cards.end(), before)) {
    std::sort(cards.begin(), cards.end(), before);
  }
  return cards;
}

// The cards of one player number: a run of cardsByNumber.
struct NumberRun {
  const PlayerRecord* const* begin;
  std::size_t size;
  float number() const { return begin[0]->playerNumber; }
  const PlayerRecord& only() const { return *begin[0]; }
};

// The runs of one number each, in number order.
std::vector<NumberRun> numberRuns(const std::vector<const PlayerRecord*>& cards) {
  NumberOrder before;
  std::vector<NumberRun> runs;
  runs.reserve(cards.size());
  for (std::size_t begin = 0, end; begin < cards.size(); begin = end) {
    end = begin + 1;
    while (end < cards.size() && !before(cards[begin]->playerNumber, cards[end]->playerNumber)) {
      ++end;
    }
    runs.push_back({cards.data() + begin, end - begin});
  }
  return runs;
}

// Whether two numbers of a field differ: NaN is the same as NaN here.
bool differs(float x, float y) { return x != y && !(std::isnan(x) && std::isnan(y)); }

class Differences {
 public:
  void add(std::string line) { lines_.push_back(std::move(line)); }
  void text(const std::string& what, const std::string& x, const std::string& y) {
    if (x != y) add(what + ": " + x + " -> " + y);
  }
  void number(const std::string& what, float x, float y) {
    if (differs(x, y)) {
      add(what + ": " + numberWord(x) + " -> " + numberWord(y));
    }
  }
  std::vector<std::string>& lines() { return lines_; }

 private:
  std::vector<std::string> lines_;
};

void compareCards(const PlayerRecord& x, const PlayerRecord& y, Differences& out) {
  // The texts are made only for a field that differs: nearly every field
  // of a second typing is the same, and a file holds a hundred thousand.
  std::string who;
  auto title = [&]() -> const std::string& {
    if (who.empty()) who = playerTitle(x) + ": ";
    return who;
  };
  if (x.playerName != y.playerName) out.text(title() + "NAME", x.playerName, y.playerName);
  auto number = [&](const char* what, float a, float b) {
    if (differs(a, b)) out.number(title() + what, a, b);
  };
  number("CLASS", x.classCode, y.classCode);
  for (int h = 1; h <= kHoles; ++h) {
    if (differs(x.holeScore[h], y.holeScore[h])) {
      out.number(title() + "HOLE " + std::to_string(h), x.holeScore[h], y.holeScore[h]);
    }
  }
  number("FRONT NINE", x.frontNine, y.frontNine);
  number("BACK NINE", x.backNine, y.backNine);
  number("GROSS", x.grossScore, y.grossScore);
  number("HANDICAP", x.handicap, y.handicap);
  number("NET", x.netScore, y.netScore);
}

void reportShared(const std::vector<NumberRun>& runs, const std::string& name, Differences& out) {
  for (const NumberRun& run : runs) {
    if (run.size > 1) {
      out.add(name + ": PLAYER " + numberWord(run.number()) + " IS ON " + std::to_string(run.size) +
              " CARDS, NOT COMPARED");
    }
  }
}

}  // namespace

CompareReport compareFiles(const TournamentFile& a, const std::string& nameA,
                           const TournamentFile& b, const std::string& nameB) {
  Differences out;
  out.text("TITLE", a.tournamentTitle, b.tournamentTitle);
  out.text("COURSE", a.courseName, b.courseName);
  out.number("COURSE PAR", a.coursePar, b.coursePar);
  for (int h = 1; h <= kHoles; ++h) {
    out.number("HOLE " + std::to_string(h) + " PAR", a.holePar[h], b.holePar[h]);
  }

  std::vector<const PlayerRecord*> cardsA = cardsByNumber(a);
  std::vector<const PlayerRecord*> cardsB = cardsByNumber(b);
  std::vector<NumberRun> runsA = numberRuns(cardsA);
  std::vector<NumberRun> runsB = numberRuns(cardsB);
  reportShared(runsA, nameA, out);
  reportShared(runsB, nameB, out);

  // Both files in number order at once.
  NumberOrder before;
  auto x = runsA.begin();
  auto y = runsB.begin();
  while (x != runsA.end() || y != runsB.end()) {
    if (y == runsB.end() || (x != runsA.end() && before(x->number(), y->number()))) {
      if (x->size == 1) out.add(playerTitle(x->only()) + ": ONLY IN " + nameA);
      ++x;
    } else if (x == runsA.end() || before(y->number(), x->number())) {
      if (y->size == 1) out.add(playerTitle(y->only()) + ": ONLY IN " + nameB);
      ++y;
    } else {
      if (x->size == 1 && y->size == 1) compareCards(x->only(), y->only(), out);
      ++x;
      ++y;
    }
  }

  CompareReport report;
  report.lines = std::move(out.lines());
  report.differences = static_cast<int>(report.lines.size());
  std::string between = " BETWEEN " + nameA + " AND " + nameB;
  if (report.differences == 0) {
    report.lines.push_back("NO DIFFERENCES" + between);
  } else {
    report.lines.push_back(std::to_string(report.differences) +
                           (report.differences == 1 ? " DIFFERENCE" : " DIFFERENCES") + between);
  }
  return report;
}
