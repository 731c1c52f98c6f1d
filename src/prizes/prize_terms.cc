/*
 * Turns the text of a terms file into a PrizeTerms, or into the first fault met and its line.
 * readPrizeTerms parses the text and passes the document to readDocument, which hands each part to
 * a reader of its own; these check the keys of their table first and then the values. A reader
 * that meets a fault calls fail, which throws a Fault past all the callers between, and
 * readPrizeTerms turns it into a TermsError. The result grows in a local object, so the caller's
 * terms change only when everything has been read. defaultPrizeTerms builds its terms without any
 * of this.
 */
#include "prizes/prize_terms.h"

// tomlplusplus compiled into this file alone, from its header: the shared
// library Debian builds would be loaded by every run of the program, the
// interactive day's included, for the few that read terms.
#define TOML_HEADER_ONLY 1
// Like the define above, this must come before the include to have effect. It leaves out the
// library's writing of TOML, which nothing here uses.
#define TOML_ENABLE_FORMATTERS 0
#include <toml++/toml.h>

#include <cmath>
#include <new>
#include <optional>
#include <utility>

#include "model/player_class.h"
#include "text/text_columns.h"
#include "text/typed_text.h"

namespace {

// A fault found while reading the parsed document; caught once, at the top.
struct Fault {
  TermsError error;
};

int lineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

// Marked noreturn because callers rely on it: readTies ends in this call with no return after it,
// and others use a pointer or an optional straight after the check.
[[noreturn]] void fail(int line, std::string message) { throw Fault{{line, std::move(message)}}; }

// The keys a table may hold, each read once by the caller; any other is a
// fault on its line.
void onlyKeys(const toml::table& table, std::initializer_list<std::string_view> known,
              std::string_view where) {
  // The table is walked in the order of its sorted keys, not as written, so of two unknown keys
  // the one named is the first in the alphabet, even when the other stands higher in the file.
  for (auto&& [key, node] : table) {
    bool found = false;
    for (std::string_view k : known) found = found || key.str() == k;
    if (!found) {
      int line = static_cast<int>(key.source().begin.line);
      if (line == 0) line = lineOf(node);
      fail(line, "unknown key '" + std::string(key.str()) + "'" + std::string(where));
    }
  }
}

std::string quoted(std::string_view key) { return "'" + std::string(key) + "'"; }

// The line of `table` itself for a key that is missing from it.
int tableLine(const toml::table& table) { return lineOf(table); }

bool readBoolean(const toml::node& node, std::string_view key) {
  // value_exact converts nothing: `paid = 1` is refused, not taken as true.
  std::optional<bool> value = node.value_exact<bool>();
  if (!value) fail(lineOf(node), quoted(key) + " must be true or false");
  return *value;
}

std::string readName(const toml::node& node, std::string_view key) {
  const toml::value<std::string>* text = node.as_string();
  if (text == nullptr) fail(lineOf(node), quoted(key) + " must be a text in quotes");
  const std::string& name = text->get();
  // True for an empty text as well as for one of spaces alone, since neither holds another
  // character.
  if (name.find_first_not_of(' ') == std::string::npos)
    fail(lineOf(node), quoted(key) + " is empty");
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (isControlCharacter(name[i]) || isUtf8ControlAt(name, i)) {
      fail(lineOf(node), quoted(key) + " holds a control character");
    }
  }
  // The limit is on columns as shown, not on bytes, so name.size() would not do here.
  if (textColumns(name) > kMaxPrizeNameColumns) {
    fail(lineOf(node),
         quoted(key) + " is longer than " + std::to_string(kMaxPrizeNameColumns) + " characters");
  }
  return name;
}

// A whole number from `low` to `high`.
std::int64_t readWhole(const toml::node& node, std::string_view key, std::int64_t low,
                       std::int64_t high, std::string_view what) {
  // A float is refused even when it is close to whole, such as 2.5 for places. The bounds are
  // checked on the full 64 bits, which lets callers cast the result to a smaller type without
  // overflow.
  std::optional<std::int64_t> value = node.value_exact<std::int64_t>();
  if (!value || *value < low || *value > high) {
    fail(lineOf(node), quoted(key) + " must be " + std::string(what));
  }
  return *value;
}

TieBreak readTies(const toml::node& node) {
  // A value that is not a text leaves `word` empty. An empty optional equals none of the three
  // words, so `ties = 1` falls through to the same fault as an unknown word.
  std::optional<std::string_view> word = node.value_exact<std::string_view>();
  if (word == "countback") return TieBreak::kCountback;
  if (word == "handicap") return TieBreak::kHandicap;
  if (word == "shared") return TieBreak::kNone;
  fail(lineOf(node), "'ties' must be \"countback\", \"handicap\" or \"shared\"");
}

std::vector<int> readClasses(const toml::node& node) {
  // The empty list means every class to the rest of the program. That is why an empty list written
  // in the file is refused below: it would otherwise silently open the prize to the whole field.
  if (node.value_exact<std::string_view>() == "all") return {};
  const toml::array* list = node.as_array();
  if (list == nullptr || list->empty()) {
    fail(lineOf(node), "'classes' must be \"all\" or a list of class codes such as [1, 2]");
  }
  std::vector<int> classes;
  for (const toml::node& element : *list) {
    std::optional<std::int64_t> code = element.value_exact<std::int64_t>();
    if (!code || *code < 1 || *code > 4) {
      fail(lineOf(element), "a class code must be 1, 2, 3 or 4");
    }
    // Since repeats are refused and only four codes exist, the list never grows past four, and
    // this search stays short.
    for (int c : classes) {
      if (c == *code) fail(lineOf(element), "class " + std::to_string(c) + " is named twice");
    }
    classes.push_back(static_cast<int>(*code));
  }
  return classes;
}

// The reference points into the parsed document and is good only as long as that document lives.
const toml::table& tableOf(const toml::node& node, std::string_view what) {
  const toml::table* table = node.as_table();
  if (table == nullptr) fail(lineOf(node), std::string(what));
  return *table;
}

// The tables of an array of tables ([[prize]]).
const toml::array& tablesOf(const toml::node& node, std::string_view key) {
  const toml::array* list = node.as_array();
  // `list` is null for a plain [prize] table or a value such as `prize = 3`; the null check comes
  // first so that neither is followed.
  bool tables = list != nullptr && list->is_array_of_tables();
  if (!tables || list->empty()) {
    fail(lineOf(node), quoted(key) + " must be written as [[" + std::string(key) + "]] tables");
  }
  return *list;
}

PrizeTerm readPrize(const toml::node& node, TieBreak ties) {
  const toml::table& table = tableOf(node, "a prize must be a [[prize]] table");
  onlyKeys(table, {"name", "rank", "classes", "places", "ties"}, " in a [[prize]]");
  PrizeTerm prize;
  // The file's own setting goes in first, and a 'ties' key in the prize replaces it at the end.
  prize.tieBreak = ties;
  const toml::node* name = table.get("name");
  if (name == nullptr) fail(tableLine(table), "a prize has no 'name'");
  // Read before 'places' so that the message about missing places can name the prize.
  prize.name = readName(*name, "name");
  if (const toml::node* rank = table.get("rank")) {
    std::optional<std::string_view> word = rank->value_exact<std::string_view>();
    if (word != "net" && word != "gross")
      fail(lineOf(*rank), "'rank' must be \"net\" or \"gross\"");
    prize.byGross = word == "gross";
  }
  if (const toml::node* classes = table.get("classes")) prize.classes = readClasses(*classes);
  const toml::node* places = table.get("places");
  if (places == nullptr) fail(tableLine(table), "the prize " + prize.name + " has no places");
  prize.places =
      static_cast<int>(readWhole(*places, "places", 1, kMaxPrizePlaces,
                                 "a whole number from 1 to " + std::to_string(kMaxPrizePlaces)));
  if (const toml::node* own = table.get("ties")) prize.tieBreak = readTies(*own);
  return prize;
}

SidePrize readSidePrize(const toml::node& node) {
  const toml::table& table = tableOf(node, "a side prize must be a [[side_prize]] table");
  onlyKeys(table, {"name", "player"}, " in a [[side_prize]]");
  SidePrize prize;
  prize.line = tableLine(table);
  const toml::node* name = table.get("name");
  if (name == nullptr) fail(tableLine(table), "a side prize has no 'name'");
  prize.name = readName(*name, "name");
  const toml::node* player = table.get("player");
  if (player == nullptr)
    fail(tableLine(table), "the side prize " + prize.name + " has no 'player'");
  // On success the line kept is that of the 'player' key, not of the table's heading, so a later
  // complaint about the number can point at it.
  prize.line = lineOf(*player);
  // Player numbers are floats throughout and are compared with ==. A float holds every whole
  // number up to 16777216 exactly, so the bound of 9999999 keeps two numbers from becoming one.
  prize.playerNumber =
      static_cast<float>(readWhole(*player, "player", 1, 9999999, "a player number from 1"));
  return prize;
}

TwosTerms readTwos(const toml::node& node) {
  const toml::table& table = tableOf(node, "'twos' must be a [twos] table");
  onlyKeys(table, {"paid", "pool"}, " in [twos]");
  TwosTerms twos;
  // 'paid' must be read before 'pool', because a missing pool is a fault only when the twos are
  // paid. A pool without 'paid' is kept, but the twos stay unpaid.
  if (const toml::node* paid = table.get("paid")) twos.paid = readBoolean(*paid, "paid");
  if (const toml::node* pool = table.get("pool")) {
    // Money is kept in cents: a pool of 45.1 is 4510 cents, and 45.105 is
    // refused rather than rounded.
    std::optional<double> amount = pool->value<double>();
    // value<double> also gives an amount for a whole number, so `pool = 45` works like 45.0. This
    // test restricts the key to the two number types, whatever else the library might convert.
    bool number = pool->is_integer() || pool->is_floating_point();
    constexpr double kMostCents = 1e8;
    // nan and inf are valid TOML floats, so they are refused by name of their kind before the
    // comparisons; nan would pass both of those. The upper bound of 1e8 cents is the 1000000 of
    // the message.
    if (!number || !amount || !std::isfinite(*amount) || *amount < 0 ||
        *amount * 100 > kMostCents) {
      fail(lineOf(*pool), "'pool' must be an amount from 0 to 1000000, such as 45 or 45.50");
    }
    double cents = std::round(*amount * 100);
    if (std::fabs(cents - *amount * 100) > 1e-6 * std::max(1.0, cents)) {
      fail(lineOf(*pool), "'pool' must be in whole cents, such as 45.50");
    }
    twos.poolCents = static_cast<std::int64_t>(cents);
  } else if (twos.paid) {
    fail(tableLine(table), "the twos are paid but [twos] has no 'pool'");
  }
  return twos;
}

PrizeTerms readDocument(const toml::table& document) {
  onlyKeys(document, {"one_prize_per_player", "ties", "prize", "side_prize", "twos"}, "");
  PrizeTerms terms;
  TieBreak ties = TieBreak::kCountback;
  if (const toml::node* one = document.get("one_prize_per_player")) {
    terms.onePrizePerPlayer = readBoolean(*one, "one_prize_per_player");
  }
  // Read before the prizes, since each readPrize call is given this value. Without the key,
  // countback stands.
  if (const toml::node* node = document.get("ties")) ties = readTies(*node);
  if (const toml::node* prizes = document.get("prize")) {
    for (const toml::node& prize : tablesOf(*prizes, "prize")) {
      // Appended in the order written, which is the order of priority.
      terms.prizes.push_back(readPrize(prize, ties));
    }
  }
  if (const toml::node* sides = document.get("side_prize")) {
    for (const toml::node& side : tablesOf(*sides, "side_prize")) {
      terms.sidePrizes.push_back(readSidePrize(side));
    }
  }
  if (const toml::node* twos = document.get("twos")) terms.twos = readTwos(*twos);
  return terms;
}

}  // namespace

PrizeTerms defaultPrizeTerms() {
  PrizeTerms terms;
  // Only name, class and places are set; ranking by net, countback and one prize per player come
  // from the initializers in the structs, so changing those changes the default terms too.
  for (int code = 1; code <= 4; ++code) {
    PrizeTerm prize;
    prize.name = classHeading(static_cast<float>(code));
    prize.classes = {code};
    prize.places = 3;
    terms.prizes.push_back(std::move(prize));
  }
  return terms;
}

bool readPrizeTerms(std::string_view text, PrizeTerms& terms, TermsError& error) {
  try {
    // The parser itself refuses broken syntax and a key given twice, with its own wording; those
    // faults arrive as parse_error, the readers' as Fault.
    toml::table document = toml::parse(text);
    terms = readDocument(document);
    return true;
  } catch (const toml::parse_error& e) {
    error = {static_cast<int>(e.source().begin.line), std::string(e.description())};
  } catch (const Fault& fault) {
    error = fault.error;
  }
  return false;
}
