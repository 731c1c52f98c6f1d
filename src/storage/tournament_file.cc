#include "storage/tournament_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

#include "io/print_items.h"
#include "io/text_file.h"
#include "model/holes.h"
#include "model/rounding.h"

namespace {

// A comma, a carriage return or a line feed would end the field early on
// reading and shift every later field; the reader takes a field that begins
// with a double quote up to the next one. (A text read between quotes can
// hold a line end; a piped keyboard line can hold a carriage return.)
std::string fieldText(std::string_view text) {
  if (text.find_first_of(",\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.push_back('"');
  quoted.append(text);
  quoted.push_back('"');
  return quoted;
}

// The last slot a save goes through, kept inside the tables whatever
// lastSlot holds. The slots from 1 up to lastSlot: a fractional lastSlot
// (2.5, typed as a player number) ends before its fraction, so that the
// closing record is the slot shown last, with its number (" 3.5 ,FINAL,");
// but when the slot that number addressed holds a card, the save takes it.
int lastSavedSlot(const Tournament& tournament, const PlayerTable& players) {
  float whole = std::clamp(intOf(tournament.lastSlot), 0.0f, static_cast<float>(players.slotLimit));
  float nearest =
      std::clamp(wholeNumber(tournament.lastSlot), 0.0f, static_cast<float>(players.slotLimit));
  int last = static_cast<int>(whole);
  int addressed = static_cast<int>(nearest);
  return addressed > last && players.holdsCard(addressed) ? addressed : last;
}

// Whether a save writes the card of slot `s`, one up to the last saved
// slot: a player's slot (from 1) that holds a card.
bool savesCard(const PlayerTable& players, int s) { return s >= 1 && players.holdsCard(s); }

// Calls `card(s)` for each slot whose card a save writes, in file order:
// the slots 1 to the last saved slot that hold a card.
template <typename EachCard>
void forEachSavedCard(const Tournament& tournament, const PlayerTable& players, EachCard card) {
  int last = lastSavedSlot(tournament, players);
  for (int s = 1; s <= last; ++s) {
    if (savesCard(players, s)) card(s);
  }
}

// The closing record a save writes: "FINAL" with the number and class of
// closingSlot, which are 0 when that slot exists only in playerName.
PlayerRecord closingRecordOf(const Tournament& tournament, const PlayerTable& players) {
  int c = closingSlot(tournament, players);
  PlayerRecord closing;
  closing.playerName = kFinalMark;
  if (players.hasSlot(c)) {
    closing.playerNumber = players.playerNumber[c];
    closing.classCode = players.classCode[c];
  }
  return closing;
}

// Replaces `line` with the record of `card`, without its line end: its
// items side by side, as print() puts them on a file, whose lines never
// break. Composed here rather than item by item on the device, for speed.
// Without `scores`, only number, name and class (the closing record).
void composeRecord(const Card& card, bool scores, std::string& line) {
  // Room for the name and 25 number items with their commas, written
  // through a pointer: a save composes a record for each card.
  std::string name = fieldText(card.playerName);
  line.resize(name.size() + 1 + 25 * (kNumberItemRoom + 1));
  char* at = line.data();
  auto number = [&at](float value) {
    at = writeNumberItem(at, value);
    *at++ = ',';
  };
  number(card.playerNumber);
  at = std::copy(name.begin(), name.end(), at);
  *at++ = ',';
  if (scores) {
    number(card.classCode);
    for (int h = 1; h <= kHoles; ++h) number(card.holeScore[h]);
    number(card.frontNine);
    number(card.backNine);
    number(card.grossScore);
    number(card.handicap);
    at = writeNumberItem(at, card.netScore);
  } else {
    at = writeNumberItem(at, card.classCode);
  }
  line.resize(static_cast<std::size_t>(at - line.data()));
}

// The header and the 18 pars.
void writeHeader(OutputDevice& file, std::string_view title, float maxPlayers,
                 std::string_view course, float coursePar, const HoleScores& holePar) {
  PrintStatement header = print(file);
  header.text(fieldText(title)).text(",");
  header.number(maxPlayers).text(",");
  header.text(fieldText(course)).text(",");
  header.number(coursePar).text(",");
  for (int h = 1; h <= kHoles; ++h) header.number(holePar[h]).text(",");
}

// The fields of a file, read one after the other; with FileCheck::kShape,
// a number field that holds no number ends the reading with the fault
// "not a tournament file: line N has no WHAT".
class FieldReader {
  // "not a tournament file: line 3 has no score for hole 12". Out of line:
  // it is never on the way of a file that reads.
  [[gnu::noinline, gnu::cold]] static IoStatus missingField(int line, std::string_view what,
                                                            int hole) {
    std::string fault(kNotATournamentFile);
    fault.append(": line ").append(std::to_string(line)).append(" has no ").append(what);
    if (hole > 0) fault.append(" ").append(std::to_string(hole));
    return IoStatus::error(fault);
  }

 public:
  FieldReader(TextFileReader& reader, FileCheck check) : reader_(reader), check_(check) {}

  IoStatus text(std::string& text) { return reader_.readText(text); }

  // `what` names the field in the fault ("score for hole" with `hole` 12:
  // "score for hole 12"). A field of the header must be on line 1, as the
  // writer puts it: when it begins later, the fault is that line 1 has no
  // `lineEnded` (the course par, which ends the header, for the header's
  // fields) or no `what` when that is empty.
  IoStatus number(float& number, std::string_view what, int hole = 0, bool firstLine = false,
                  std::string_view lineEnded = {}) {
    IoStatus status = reader_.readNumber(number);
    if (!status.isOk() || check_ == FileCheck::kNone) return status;
    // The line is counted only for the header, near the file's start, and
    // for a fault: never for each field of a large file.
    int line = 0;
    if (firstLine && reader_.lastItemLine() > 1) {
      line = 1;
      if (!lineEnded.empty()) {
        what = lineEnded;
        hole = 0;
      }
    } else if (reader_.lastItemIsNumber()) {
      return status;
    } else {
      line = reader_.lastItemLine();
    }
    return missingField(line, what, hole);
  }

 private:
  TextFileReader& reader_;
  FileCheck check_;
};

constexpr std::string_view kCoursePar = "course par";

IoStatus readHeader(FieldReader& fields, TournamentFile& file) {
  IoStatus status = fields.text(file.tournamentTitle);
  if (status.isOk()) {
    status = fields.number(file.maxPlayers, "number of players", 0, true, kCoursePar);
  }
  if (status.isOk()) status = fields.text(file.courseName);
  if (status.isOk()) status = fields.number(file.coursePar, kCoursePar, 0, true, kCoursePar);
  for (int h = 1; h <= kHoles && status.isOk(); ++h) {
    status = fields.number(file.holePar[h], "par for hole", h, true);
  }
  return status;
}

IoStatus readScores(FieldReader& fields, PlayerRecord& record) {
  for (int h = 1; h <= kHoles; ++h) {
    IoStatus status = fields.number(record.holeScore[h], "score for hole", h);
    if (!status.isOk()) return status;
  }
  struct Total {
    float* value;
    std::string_view what;
  } totals[] = {{&record.frontNine, "front nine"},
                {&record.backNine, "back nine"},
                {&record.grossScore, "gross"},
                {&record.handicap, "handicap"},
                {&record.netScore, "net"}};
  for (const Total& total : totals) {
    IoStatus status = fields.number(*total.value, total.what);
    if (!status.isOk()) return status;
  }
  record.hasScores = true;
  return IoStatus::ok();
}

// Makes `block` again for the slots from `first` to `last` (within one
// block), taking from `old` the record of each slot it went through that
// is not in `changed` (sorted) and making the others anew; `card` and
// `line` are scratch room. A slot's record is what writeTournament writes for
// it, with its line end.
void remakeBlock(const PlayerTable& players, int first, int last, const SavedBlock& old,
                 const std::vector<int>& changed, SavedBlock& block, Card& card,
                 std::string& line) {
  block.bytes.clear();
  block.ends.clear();
  block.bytes.reserve(old.bytes.size() + 1024);
  block.ends.reserve(static_cast<std::size_t>(last - first + 1));
  auto next = std::lower_bound(changed.begin(), changed.end(), first);
  // The old bytes of the slots taken over since the last one made anew,
  // appended in one go: in `old` they follow one another in slot order.
  std::size_t runStart = 0;
  std::size_t runEnd = 0;
  for (int s = first; s <= last; ++s) {
    std::size_t i = static_cast<std::size_t>(s - first);
    bool isChanged = next != changed.end() && *next == s;
    if (isChanged) ++next;
    if (!isChanged && i < old.ends.size()) {
      runEnd = old.ends[i];
      block.ends.push_back(static_cast<std::uint32_t>(block.bytes.size() + (runEnd - runStart)));
      continue;
    }
    block.bytes.append(old.bytes, runStart, runEnd - runStart);
    // The next slot's old record begins where this one's ended.
    runStart = runEnd = i < old.ends.size() ? old.ends[i] : old.bytes.size();
    if (savesCard(players, s)) {
      copyCardInSlot(players, s, card);
      composeRecord(card, true, line);
      block.bytes.append(line).append("\r\n");
    }
    block.ends.push_back(static_cast<std::uint32_t>(block.bytes.size()));
  }
  block.bytes.append(old.bytes, runStart, runEnd - runStart);
}

// Brings `memo` up to date with the tables' slots 1 to `last` and their
// changes.
void updateBlocks(const PlayerTable& players, int last, const std::vector<int>& changed,
                  SavedRecords& memo) {
  constexpr int kSlots = SavedRecords::kSlotsPerBlock;
  std::size_t needed = static_cast<std::size_t>(last / kSlots + 1);
  // A block beyond the last saved slot would miss the changes taken now.
  memo.blocks.resize(needed);
  Card card;
  std::string line;
  SavedBlock fresh;
  auto next = changed.begin();
  for (std::size_t b = 0; b < needed; ++b) {
    int first = static_cast<int>(b) * kSlots;
    int blockLast = std::min(last, first + kSlots - 1);
    SavedBlock& block = memo.blocks[b];
    next = std::lower_bound(next, changed.end(), first);
    bool untouched = next == changed.end() || *next > blockLast;
    if (untouched && block.ends.size() == static_cast<std::size_t>(blockLast - first + 1)) {
      continue;
    }
    remakeBlock(players, first, blockLast, block, changed, fresh, card, line);
    std::swap(block, fresh);
  }
}

}  // namespace

int closingSlot(const Tournament& tournament, const PlayerTable& players) {
  return lastSavedSlot(tournament, players) + 1;
}

bool readsBackAsClosingRecord(std::string_view name) {
  // The name's field as a save writes it, read as retrieve reads it.
  TextFileReader reader(fieldText(name) + ",");
  std::string back;
  return reader.readText(back).isOk() && back == kFinalMark;
}

void writeTournament(OutputDevice& file, const Tournament& tournament, const PlayerTable& players) {
  writeHeader(file, tournament.tournamentTitle, tournament.maxPlayers, tournament.courseName,
              tournament.coursePar, tournament.holePar);
  Card card;
  std::string line;
  forEachSavedCard(tournament, players, [&](int s) {
    copyCardInSlot(players, s, card);
    composeRecord(card, true, line);
    file.writeLine(line);
  });
  composeRecord(closingRecordOf(tournament, players), false, line);
  file.writeLine(line);
}

void writeTournament(OutputDevice& file, const TournamentFile& tournament) {
  writeHeader(file, tournament.tournamentTitle, tournament.maxPlayers, tournament.courseName,
              tournament.coursePar, tournament.holePar);
  std::string line;
  for (const PlayerRecord& record : tournament.records) {
    composeRecord(record, record.hasScores, line);
    file.writeLine(line);
  }
}

int savedCardCount(const State& state) {
  int cards = 0;
  forEachSavedCard(state.tournament, state.players, [&cards](int) { ++cards; });
  return cards;
}

TournamentFile tournamentFileOf(const State& state) {
  const Tournament& tournament = state.tournament;
  const PlayerTable& players = state.players;
  TournamentFile file;
  file.tournamentTitle = tournament.tournamentTitle;
  file.maxPlayers = tournament.maxPlayers;
  file.courseName = tournament.courseName;
  file.coursePar = tournament.coursePar;
  file.holePar = tournament.holePar;
  forEachSavedCard(tournament, players, [&](int s) {
    PlayerRecord& record = file.records.emplace_back();
    copyCardInSlot(players, s, record);
    record.hasScores = true;
  });
  file.records.push_back(closingRecordOf(tournament, players));
  file.closingRecordMet = true;
  return file;
}

std::vector<std::string_view> savedFilePieces(const Tournament& tournament, PlayerTable& players,
                                              SavedRecords& memo, std::string& head,
                                              std::string& tail) {
  try {
    TextFileWriter header;
    writeHeader(header.device(), tournament.tournamentTitle, tournament.maxPlayers,
                tournament.courseName, tournament.coursePar, tournament.holePar);
    header.device().flush();
    head = header.bytes();
    std::string line;
    composeRecord(closingRecordOf(tournament, players), false, line);
    tail = line + "\r\n";

    const std::vector<int> none;
    if (memo.tables != &players || players.changes.all()) {
      memo.blocks.clear();
      memo.tables = &players;
    }
    int last = lastSavedSlot(tournament, players);
    updateBlocks(players, last, players.changes.all() ? none : players.changes.slots(), memo);
    players.changes.take();

    std::vector<std::string_view> pieces;
    std::size_t blocks = static_cast<std::size_t>(last / SavedRecords::kSlotsPerBlock + 1);
    pieces.reserve(blocks + 2);
    pieces.push_back(head);
    for (std::size_t b = 0; b < blocks; ++b) {
      if (!memo.blocks[b].bytes.empty()) pieces.push_back(memo.blocks[b].bytes);
    }
    pieces.push_back(tail);
    return pieces;
  } catch (const std::bad_alloc&) {
    // Some blocks may be of the tables as they are and others not: none
    // is kept, and the next save makes every record.
    memo = SavedRecords{};
    throw;
  }
}

IoStatus parseTournament(std::string bytes, TournamentFile& file, std::size_t playerLimit,
                         FileCheck check) {
  // About one record a line: room made once rather than grown step by step,
  // within what a record's shortest line ("0,A,0" CR LF) and the limit allow.
  std::size_t lines = 0;
  // memchr from line end to line end: std::count goes a byte at a time.
  for (const char* p = bytes.data();
       const void* found = std::memchr(p, '\n', bytes.data() + bytes.size() - p); ++lines) {
    p = static_cast<const char*>(found) + 1;
  }
  file.records.reserve(std::min({lines, bytes.size() / 7, playerLimit + 1}));
  TextFileReader reader(std::move(bytes));
  if (check == FileCheck::kShape && reader.atEndOfFile()) {
    return IoStatus::error(std::string(kNotATournamentFile) + ": the file is empty");
  }
  FieldReader fields(reader, check);
  IoStatus status = readHeader(fields, file);
  if (!status.isOk()) return status;
  while (!reader.atEndOfFile()) {
    PlayerRecord& record = file.records.emplace_back();
    status = fields.number(record.playerNumber, "player number");
    if (status.isOk()) status = fields.text(record.playerName);
    if (status.isOk()) status = fields.number(record.classCode, "class code");
    if (!status.isOk()) return status;
    if (record.playerName == kFinalMark) {
      file.closingRecordMet = true;
      break;
    }
    // Known from the third field on: a file of commas alone would otherwise
    // fill the memory with empty records before it is refused.
    if (file.records.size() > playerLimit) return IoStatus::error(kTooManyRecords);
    // A file cut right after the third field of a record ends here.
    if (reader.atEndOfFile()) break;
    status = readScores(fields, record);
    if (!status.isOk()) return status;
  }
  return IoStatus::ok();
}
