#include "check/check_cards.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <locale>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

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

// The capitals of a locale's ctype facet, those of the 128 ASCII
// characters taken from it once: nearly every letter of a name is ASCII,
// and the facet's toupper for each cost as much as all the rest of a key.
class NameCapitals {
 public:
  explicit NameCapitals(const std::ctype<wchar_t>& capitals) : capitals_(capitals) {
    for (std::size_t c = 0; c < ascii_.size(); ++c) {
      ascii_[c] = static_cast<char32_t>(capitals.toupper(static_cast<wchar_t>(c)));
    }
  }
  char32_t of(char32_t c) const {
    return c < ascii_.size() ? ascii_[c]
                             : static_cast<char32_t>(capitals_.toupper(static_cast<wchar_t>(c)));
  }

 private:
  const std::ctype<wchar_t>& capitals_;
  std::array<char32_t, 0x80> ascii_;
};

// Appends the name without its blanks at either end, each letter as its
// capital (" ann Lee " and "ANN LEE" give one key, as do the two cases of
// a letter beyond ASCII). A byte that is not part of a valid UTF-8
// character stays as it is.
void appendNameKey(std::string& key, const std::string& name, const NameCapitals& capitals) {
  std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return;
  std::size_t last = name.find_last_not_of(' ');
  std::string_view text = std::string_view(name).substr(first, last - first + 1);
  while (!text.empty()) {
    std::size_t length = characterLength(text);
    auto byte = static_cast<unsigned char>(text[0]);
    if (length == 1 && byte >= 0x80) {
      key += text[0];
    } else {
      static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
      char32_t c = byte & kLeadBits[length];
      for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (text[i] & 0x3F);
      appendUtf8(key, capitals.of(c));
    }
    text.remove_prefix(length);
  }
}

// A piece of a finding: a text as it stands, a number as numberWord
// writes it, a hole or a count in decimal.
void appendPiece(std::string& line, std::string_view text) { line += text; }
void appendPiece(std::string& line, float number) { appendNumberWord(line, number); }
void appendPiece(std::string& line, int whole) {
  char digits[16];
  line.append(digits, std::to_chars(digits, digits + sizeof digits, whole).ptr);
}

// The findings, each put together from its pieces in one reused buffer and
// handed on as it is made: a large file has one or two on nearly every card.
class Findings {
 public:
  explicit Findings(const std::function<void(std::string_view)>& show) : show_(show) {}
  template <typename... Pieces>
  void add(const Pieces&... pieces) {
    line_.clear();
    (appendPiece(line_, pieces), ...);
    show_(line_);
    ++count_;
  }
  // A finding about `card`: "PLAYER n NAME: ", then the pieces. The title
  // is made once for the findings of a card in a row.
  template <typename... Pieces>
  void about(const PlayerRecord& card, const Pieces&... pieces) {
    if (&card != titled_) {
      title_.clear();
      appendPlayerTitle(title_, card);
      title_ += ": ";
      titled_ = &card;
    }
    add(std::string_view(title_), pieces...);
  }
  int count() const { return count_; }

 private:
  const std::function<void(std::string_view)>& show_;
  int count_ = 0;
  std::string line_;
  std::string title_;
  const PlayerRecord* titled_ = nullptr;
};

void checkCourse(const TournamentFile& file, Findings& findings) {
  float sum = 0;
  for (int h = 1; h <= kHoles; ++h) sum += file.holePar[h];
  if (sum != file.coursePar) {
    findings.add("COURSE: HOLE PARS ADD UP TO ", sum, ", NOT THE COURSE PAR ", file.coursePar);
  }
  for (int h = 1; h <= kHoles; ++h) {
    float par = file.holePar[h];
    if (!(par >= 3 && par <= 6)) findings.add("COURSE: HOLE ", h, " HAS PAR ", par, ", NOT 3 TO 6");
  }
}

void checkTotal(const PlayerRecord& card, const char* what, float stored, float sum,
                Findings& findings) {
  if (!writtenAs(stored, sum)) {
    findings.about(card, what, " ", stored, " IS NOT THE SUM OF THE HOLES, ", sum);
  }
}

void checkCard(const TournamentFile& file, const PlayerRecord& card, Findings& findings) {
  std::vector<int> empty = emptyHoles(card);
  if (!empty.empty()) {
    findings.about(card, "INCOMPLETE CARD, NO SCORE ON ", empty.size() == 1 ? "HOLE " : "HOLES ",
                   holeList(empty));
  }
  for (int h = 1; h <= kHoles; ++h) {
    float score = card.holeScore[h];
    float most = 3 * file.holePar[h];
    if (score == 0) continue;
    if (!(isWholeFromOne(score) && score <= most)) {
      findings.about(card, "HOLE ", h, ": ", score, " IS NOT A SCORE FROM 1 TO ", most);
    }
  }
  HoleTotals totals = holeTotals(card.holeScore);
  float gross = totals.grossScore;
  checkTotal(card, "FRONT NINE", card.frontNine, totals.frontNine, findings);
  checkTotal(card, "BACK NINE", card.backNine, totals.backNine, findings);
  checkTotal(card, "GROSS", card.grossScore, gross, findings);
  CallawayResult computed = computeCallaway(card.holeScore, file.holePar, file.coursePar, gross);
  if (!writtenAs(card.handicap, computed.handicap)) {
    findings.about(card, "HANDICAP ", card.handicap, " IS NOT THE ", computed.handicap,
                   " THE HOLES GIVE");
  }
  if (!writtenAs(card.netScore, computed.netScore)) {
    findings.about(card, "NET ", card.netScore, " IS NOT THE ", computed.netScore,
                   " THE HOLES GIVE");
  }
  if (classLabel(card.classCode).empty()) {
    findings.about(card, "CLASS CODE ", card.classCode, " IS NOT 1 TO 4");
  }
  if (!isWholeFromOne(card.playerNumber)) {
    findings.about(card, "PLAYER NUMBER IS NOT A WHOLE NUMBER FROM 1 UP");
  }
}

// A card's player number beside its index in file.records.
struct NumberedCard {
  float number;
  std::size_t index;
};

// The cards whose number is not NaN, by number (0 and -0 alike) and, for
// one number, in file order. Files are nearly always in number order
// already, which is looked for first.
std::vector<NumberedCard> cardsByNumber(const TournamentFile& file,
                                        const std::vector<std::size_t>& cards) {
  std::vector<NumberedCard> numbered;
  numbered.reserve(cards.size());
  for (std::size_t i : cards) {
    float n = file.records[i].playerNumber;
    if (!std::isnan(n)) numbered.push_back({n, i});
  }
  auto before = [](const NumberedCard& a, const NumberedCard& b) {
    return a.number < b.number || (a.number == b.number && a.index < b.index);
  };
  if (!std::is_sorted(numbered.begin(), numbered.end(), before)) {
    std::sort(numbered.begin(), numbered.end(), before);
  }
  return numbered;
}

void checkSharedNumbers(const TournamentFile& file, const std::vector<NumberedCard>& numbered,
                        Findings& findings) {
  // Each run of one number with two cards or more, as the range of
  // `numbered` it takes, in the order of the runs' first cards.
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  for (std::size_t begin = 0, end; begin < numbered.size(); begin = end) {
    end = begin + 1;
    while (end < numbered.size() && numbered[end].number == numbered[begin].number) ++end;
    if (end - begin > 1) runs.emplace_back(begin, end);
  }
  std::sort(runs.begin(), runs.end(), [&](const auto& a, const auto& b) {
    return numbered[a.first].index < numbered[b.first].index;
  });
  for (const auto& [begin, end] : runs) {
    std::string others;
    for (std::size_t k = begin + 1; k < end; ++k) {
      if (k > begin + 1) others += ", ";
      others += file.records[numbered[k].index].playerName;
    }
    findings.about(file.records[numbered[begin].index], "NUMBER ALSO ON THE CARD OF ", others);
  }
}

// The cards (indices in file order) whose names have one key (nameKey),
// as groups of two or more in file order, the groups in the order of their
// first card. One hash of the keys, all kept in one string: a large file
// has a hundred thousand names and hardly a group.
std::vector<std::vector<std::size_t>> sharedNames(const TournamentFile& file,
                                                  const std::vector<std::size_t>& cards) {
  std::locale locale = capitalsLocale();
  NameCapitals capitals(std::use_facet<std::ctype<wchar_t>>(locale));
  std::string keys;
  std::vector<std::size_t> keyEnds;
  keyEnds.reserve(cards.size());
  for (std::size_t i : cards) {
    appendNameKey(keys, file.records[i].playerName, capitals);
    keyEnds.push_back(keys.size());
  }
  // For each card (by its place in `cards`), the next with its key.
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> next(cards.size(), kNone);
  std::vector<bool> first(cards.size(), false);
  // Open addressing, each slot the high half of a key's hash beside the
  // place (from 1) of the last card with the key: no node per name, and a
  // probe mostly decided in its slot.
  std::size_t mask = std::bit_ceil(2 * cards.size() + 1) - 1;
  std::vector<std::uint64_t> slots(mask + 1, 0);
  auto keyOf = [&](std::size_t k) {
    std::size_t begin = k == 0 ? 0 : keyEnds[k - 1];
    return std::string_view(keys).substr(begin, keyEnds[k] - begin);
  };
  for (std::size_t k = 0; k < cards.size(); ++k) {
    std::string_view key = keyOf(k);
    std::size_t hash = std::hash<std::string_view>()(key);
    std::uint64_t tag = hash >> 32 << 32;
    for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
      if (slots[s] == 0) {
        slots[s] = tag | (k + 1);
        first[k] = true;
        break;
      }
      std::size_t last = (slots[s] & 0xFFFFFFFF) - 1;
      if ((slots[s] & ~std::uint64_t{0xFFFFFFFF}) == tag && keyOf(last) == key) {
        next[last] = k;
        slots[s] = tag | (k + 1);
        break;
      }
    }
  }
  std::vector<std::vector<std::size_t>> groups;
  for (std::size_t k = 0; k < cards.size(); ++k) {
    if (!first[k] || next[k] == kNone) continue;
    std::vector<std::size_t>& group = groups.emplace_back();
    for (std::size_t m = k; m != kNone; m = next[m]) group.push_back(cards[m]);
  }
  return groups;
}

void checkSharedNames(const TournamentFile& file, const std::vector<std::size_t>& cards,
                      Findings& findings) {
  for (const std::vector<std::size_t>& same : sharedNames(file, cards)) {
    std::size_t i = same.front();
    // The other numbers the name is on, each once (0 and -0 as one, each
    // NaN on its own, as == has them), in file order; a set, so that a name
    // on every card of a large file is not a search of all for each.
    std::vector<float> numbers;
    std::unordered_set<float> met;
    for (std::size_t k : same) {
      float n = file.records[k].playerNumber;
      if (n != file.records[i].playerNumber && met.insert(n).second) numbers.push_back(n);
    }
    if (numbers.empty()) continue;
    std::string list;
    for (float n : numbers) {
      if (!list.empty()) list += ", ";
      appendNumberWord(list, n);
    }
    findings.about(file.records[i],
                   numbers.size() == 1 ? "SAME NAME AS PLAYER " : "SAME NAME AS PLAYERS ", list);
  }
}

// The numbers without a card from the lowest to the highest whole number of
// a card, as runs, on lines that fit the screen.
void checkMissingNumbers(const std::vector<NumberedCard>& numbered, Findings& findings) {
  std::vector<double> numbers;
  for (const NumberedCard& card : numbered) {
    if (isWholeFromOne(card.number) && (numbers.empty() || numbers.back() != card.number)) {
      numbers.push_back(card.number);
    }
  }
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
void checkSidePrizes(const std::vector<NumberedCard>& numbered,
                     const std::vector<SidePrize>& sidePrizes, Findings& findings) {
  auto below = [](const NumberedCard& card, float n) { return card.number < n; };
  for (const SidePrize& side : sidePrizes) {
    float n = side.playerNumber;
    auto found = std::lower_bound(numbered.begin(), numbered.end(), n, below);
    // NaN is the number of no card.
    if (std::isnan(n) || found == numbered.end() || found->number != n) {
      findings.add("SIDE PRIZE ", side.name, ": NO CARD FOR PLAYER ", n);
    }
  }
}

}  // namespace

int checkCards(const TournamentFile& file, const std::vector<SidePrize>& sidePrizes,
               const std::function<void(std::string_view)>& show) {
  Findings findings(show);
  checkCourse(file, findings);
  std::vector<std::size_t> cards;
  for (std::size_t i = 0; i < file.records.size(); ++i) {
    if (!holdsCard(file.records[i])) continue;
    cards.push_back(i);
    checkCard(file, file.records[i], findings);
  }
  std::vector<NumberedCard> numbered = cardsByNumber(file, cards);
  checkSharedNumbers(file, numbered, findings);
  checkSharedNames(file, cards, findings);
  checkMissingNumbers(numbered, findings);
  checkSidePrizes(numbered, sidePrizes, findings);

  int problems = findings.count();
  if (problems == 0) {
    show("NO PROBLEMS FOUND IN " + cardCount(cards.size()));
  } else {
    show(std::to_string(problems) + (problems == 1 ? " PROBLEM" : " PROBLEMS") + " FOUND IN " +
         cardCount(cards.size()));
  }
  return problems;
}

CheckReport checkCards(const TournamentFile& file, const std::vector<SidePrize>& sidePrizes) {
  CheckReport report;
  report.problems =
      checkCards(file, sidePrizes, [&](std::string_view line) { report.lines.emplace_back(line); });
  return report;
}
