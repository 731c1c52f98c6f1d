#include "check/check_cards.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <locale>
#include <map>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "io/output_device.h"
#include "model/card.h"
#include "model/holes.h"
#include "model/player_class.h"
#include "results/cards.h"
#include "scoring/callaway.h"
#include "text/text_columns.h"

namespace {

bool isWholeFromOne(float value) {
  return std::isfinite(value) && value >= 1 && value == std::floor(value);
}

std::string holeList(const std::vector<int>& holes) {
  std::string text;
  for (int h : holes) text += (text.empty() ? "" : ", ") + std::to_string(h);
  return text;
}

// The letters' capitals by the Unicode tables of the C library's UTF-8
// locale; where that locale is missing, the ASCII capitals alone.
std::locale capitalsLocale() {
  try {
    return std::locale("C.UTF-8");
  } catch (const std::runtime_error&) {
    return std::locale::classic();
  }
}

void appendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The name without its blanks at either end, each letter as its capital
// (" ann Lee " and "ANN LEE" give one key, as do the two cases of a letter
// beyond ASCII). A byte that is not part of a valid UTF-8 character stays
// as it is.
std::string nameKey(const std::string& name, const std::ctype<wchar_t>& capitals) {
  std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  std::size_t last = name.find_last_not_of(' ');
  std::string_view text = std::string_view(name).substr(first, last - first + 1);
  std::string key;
  key.reserve(text.size());
  while (!text.empty()) {
    std::size_t length = characterLength(text);
    auto byte = static_cast<unsigned char>(text[0]);
    if (length == 1 && byte >= 0x80) {
      key += text[0];
    } else {
      static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
      char32_t c = byte & kLeadBits[length];
      for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (text[i] & 0x3F);
      appendUtf8(key, static_cast<char32_t>(capitals.toupper(static_cast<wchar_t>(c))));
    }
    text.remove_prefix(length);
  }
  return key;
}

class Findings {
 public:
  void add(std::string line) { lines_.push_back(std::move(line)); }
  void add(const PlayerRecord& card, const std::string& what) {
    add(playerTitle(card) + ": " + what);
  }
  std::vector<std::string>& lines() { return lines_; }

 private:
  std::vector<std::string> lines_;
};

void checkCourse(const TournamentFile& file, Findings& findings) {
  float sum = 0;
  for (int h = 1; h <= kHoles; ++h) sum += file.holePar[h];
  if (sum != file.coursePar) {
    findings.add("COURSE: HOLE PARS ADD UP TO " + numberWord(sum) + ", NOT THE COURSE PAR " +
                 numberWord(file.coursePar));
  }
  for (int h = 1; h <= kHoles; ++h) {
    float par = file.holePar[h];
    if (!(par >= 3 && par <= 6)) {
      findings.add("COURSE: HOLE " + std::to_string(h) + " HAS PAR " + numberWord(par) +
                   ", NOT 3 TO 6");
    }
  }
}

void checkTotal(const PlayerRecord& card, const char* what, float stored, float sum,
                Findings& findings) {
  if (!writtenAs(stored, sum)) {
    findings.add(card, std::string(what) + " " + numberWord(stored) +
                           " IS NOT THE SUM OF THE HOLES, " + numberWord(sum));
  }
}

void checkCard(const TournamentFile& file, const PlayerRecord& card, Findings& findings) {
  std::vector<int> empty = emptyHoles(card);
  if (!empty.empty()) {
    findings.add(card, std::string("INCOMPLETE CARD, NO SCORE ON ") +
                           (empty.size() == 1 ? "HOLE " : "HOLES ") + holeList(empty));
  }
  for (int h = 1; h <= kHoles; ++h) {
    float score = card.holeScore[h];
    float most = 3 * file.holePar[h];
    if (score == 0) continue;
    if (!(isWholeFromOne(score) && score <= most)) {
      findings.add(card, "HOLE " + std::to_string(h) + ": " + numberWord(score) +
                             " IS NOT A SCORE FROM 1 TO " + numberWord(most));
    }
  }
  HoleTotals totals = holeTotals(card.holeScore);
  float gross = totals.grossScore;
  checkTotal(card, "FRONT NINE", card.frontNine, totals.frontNine, findings);
  checkTotal(card, "BACK NINE", card.backNine, totals.backNine, findings);
  checkTotal(card, "GROSS", card.grossScore, gross, findings);
  CallawayResult computed = computeCallaway(card.holeScore, file.holePar, file.coursePar, gross);
  if (!writtenAs(card.handicap, computed.handicap)) {
    findings.add(card, "HANDICAP " + numberWord(card.handicap) + " IS NOT THE " +
                           numberWord(computed.handicap) + " THE HOLES GIVE");
  }
  if (!writtenAs(card.netScore, computed.netScore)) {
    findings.add(card, "NET " + numberWord(card.netScore) + " IS NOT THE " +
                           numberWord(computed.netScore) + " THE HOLES GIVE");
  }
  if (classLabel(card.classCode).empty()) {
    findings.add(card, "CLASS CODE " + numberWord(card.classCode) + " IS NOT 1 TO 4");
  }
  if (!isWholeFromOne(card.playerNumber)) {
    findings.add(card, "PLAYER NUMBER IS NOT A WHOLE NUMBER FROM 1 UP");
  }
}

// The cards (indices in file order) that share a key with another, as
// groups of two or more in file order, the groups in the order of their
// first card. `keyOf(i)` gives card i's key and `less` orders the keys;
// `joins(i)` says whether card i may share at all. Sorted rather than
// hashed: a hash of vectors costs a hundred thousand allocations.
template <typename KeyOf, typename Less, typename Joins>
std::vector<std::vector<std::size_t>> sharedKeys(const std::vector<std::size_t>& cards, KeyOf keyOf,
                                                 Less less, Joins joins) {
  std::vector<std::size_t> order;
  order.reserve(cards.size());
  for (std::size_t i : cards) {
    if (joins(i)) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return less(keyOf(a), keyOf(b)); });
  std::vector<std::vector<std::size_t>> groups;
  for (std::size_t begin = 0, end; begin < order.size(); begin = end) {
    end = begin + 1;
    while (end < order.size() && !less(keyOf(order[begin]), keyOf(order[end]))) ++end;
    if (end - begin > 1) groups.emplace_back(order.begin() + begin, order.begin() + end);
  }
  std::sort(groups.begin(), groups.end(),
            [](const auto& a, const auto& b) { return a.front() < b.front(); });
  return groups;
}

void checkSharedNumbers(const TournamentFile& file, const std::vector<std::size_t>& cards,
                        Findings& findings) {
  // A number shares with an equal one (0 with -0); NaN, equal to nothing,
  // with none.
  auto groups = sharedKeys(
      cards, [&](std::size_t i) { return file.records[i].playerNumber; }, std::less<float>(),
      [&](std::size_t i) { return !std::isnan(file.records[i].playerNumber); });
  for (const std::vector<std::size_t>& same : groups) {
    std::string others;
    for (std::size_t k = 1; k < same.size(); ++k) {
      others += (k == 1 ? "" : ", ") + file.records[same[k]].playerName;
    }
    findings.add(file.records[same.front()], "NUMBER ALSO ON THE CARD OF " + others);
  }
}

void checkSharedNames(const TournamentFile& file, const std::vector<std::size_t>& cards,
                      Findings& findings) {
  std::locale locale = capitalsLocale();
  const auto& capitals = std::use_facet<std::ctype<wchar_t>>(locale);
  std::vector<std::string> keys(file.records.size());
  for (std::size_t i : cards) keys[i] = nameKey(file.records[i].playerName, capitals);
  auto groups = sharedKeys(
      cards, [&](std::size_t i) -> const std::string& { return keys[i]; }, std::less<std::string>(),
      [](std::size_t) { return true; });
  for (const std::vector<std::size_t>& same : groups) {
    std::size_t i = same.front();
    // The other numbers the name is on, each once, in file order.
    std::vector<float> numbers;
    for (std::size_t k : same) {
      float n = file.records[k].playerNumber;
      if (n != file.records[i].playerNumber &&
          std::find(numbers.begin(), numbers.end(), n) == numbers.end()) {
        numbers.push_back(n);
      }
    }
    if (numbers.empty()) continue;
    std::string list;
    for (float n : numbers) list += (list.empty() ? "" : ", ") + numberWord(n);
    findings.add(file.records[i],
                 (numbers.size() == 1 ? "SAME NAME AS PLAYER " : "SAME NAME AS PLAYERS ") + list);
  }
}

// The numbers without a card from the lowest to the highest whole number of
// a card, as runs, on lines that fit the screen.
void checkMissingNumbers(const TournamentFile& file, const std::vector<std::size_t>& cards,
                         Findings& findings) {
  std::vector<double> numbers;
  for (std::size_t i : cards) {
    float n = file.records[i].playerNumber;
    if (isWholeFromOne(n)) numbers.push_back(n);
  }
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  const std::string kStart = "NO CARD FOR ";
  std::string line;
  for (std::size_t k = 1; k < numbers.size(); ++k) {
    double first = numbers[k - 1] + 1;
    double last = numbers[k] - 1;
    if (first > last) continue;
    std::string run = numberWord(static_cast<float>(first));
    // Appended piece by piece: GCC 12 warns wrongly on "-" + a string here.
    if (last == first + 1) run.append(", ").append(numberWord(static_cast<float>(last)));
    if (last > first + 1) run.append("-").append(numberWord(static_cast<float>(last)));
    std::string next = line.empty() ? kStart + run : line + ", " + run;
    if (!line.empty() && next.size() > static_cast<std::size_t>(OutputDevice::kLineWidth)) {
      findings.add(line);
      next = kStart + run;
    }
    line = next;
  }
  if (!line.empty()) findings.add(line);
}

// A side prize is given by player number: a number with no card (a slip
// misread, a card not yet in) cannot take it.
void checkSidePrizes(const TournamentFile& file, const std::vector<std::size_t>& cards,
                     const std::vector<SidePrize>& sidePrizes, Findings& findings) {
  std::unordered_set<float> numbers;
  for (std::size_t i : cards) numbers.insert(file.records[i].playerNumber);
  for (const SidePrize& side : sidePrizes) {
    if (numbers.count(side.playerNumber) == 0) {
      findings.add("SIDE PRIZE " + side.name + ": NO CARD FOR PLAYER " +
                   numberWord(side.playerNumber));
    }
  }
}

}  // namespace

CheckReport checkCards(const TournamentFile& file, const std::vector<SidePrize>& sidePrizes) {
  Findings findings;
  checkCourse(file, findings);
  std::vector<std::size_t> cards;
  for (std::size_t i = 0; i < file.records.size(); ++i) {
    if (!holdsCard(file.records[i])) continue;
    cards.push_back(i);
    checkCard(file, file.records[i], findings);
  }
  checkSharedNumbers(file, cards, findings);
  checkSharedNames(file, cards, findings);
  checkMissingNumbers(file, cards, findings);
  checkSidePrizes(file, cards, sidePrizes, findings);

  CheckReport report;
  report.lines = std::move(findings.lines());
  report.problems = static_cast<int>(report.lines.size());
  if (report.problems == 0) {
    report.lines.push_back("NO PROBLEMS FOUND IN " + cardCount(cards.size()));
  } else {
    report.lines.push_back(std::to_string(report.problems) +
                           (report.problems == 1 ? " PROBLEM" : " PROBLEMS") + " FOUND IN " +
                           cardCount(cards.size()));
  }
  return report;
}
