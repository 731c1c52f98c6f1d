#include "compare/compare_files.h"

#include <cmath>
#include <map>

#include "model/holes.h"
#include "results/cards.h"

namespace {

// Player numbers in order; a NaN, which no typed file gives, after all.
struct NumberOrder {
  bool operator()(float x, float y) const { return !std::isnan(x) && (std::isnan(y) || x < y); }
};

using CardsByNumber = std::map<float, std::vector<const PlayerRecord*>, NumberOrder>;

CardsByNumber cardsByNumber(const TournamentFile& file) {
  CardsByNumber cards;
  for (const PlayerRecord& record : file.records) {
    if (holdsCard(record)) cards[record.playerNumber].push_back(&record);
  }
  return cards;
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

void reportShared(const CardsByNumber& cards, const std::string& name, Differences& out) {
  for (const auto& [number, held] : cards) {
    if (held.size() > 1) {
      out.add(name + ": PLAYER " + numberWord(number) + " IS ON " + std::to_string(held.size()) +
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

  CardsByNumber cardsA = cardsByNumber(a);
  CardsByNumber cardsB = cardsByNumber(b);
  reportShared(cardsA, nameA, out);
  reportShared(cardsB, nameB, out);

  // Both maps in number order at once.
  NumberOrder before;
  auto x = cardsA.begin();
  auto y = cardsB.begin();
  while (x != cardsA.end() || y != cardsB.end()) {
    if (y == cardsB.end() || (x != cardsA.end() && before(x->first, y->first))) {
      if (x->second.size() == 1) out.add(playerTitle(*x->second[0]) + ": ONLY IN " + nameA);
      ++x;
    } else if (x == cardsA.end() || before(y->first, x->first)) {
      if (y->second.size() == 1) out.add(playerTitle(*y->second[0]) + ": ONLY IN " + nameB);
      ++y;
    } else {
      if (x->second.size() == 1 && y->second.size() == 1) {
        compareCards(*x->second[0], *y->second[0], out);
      }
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
