#include "storage/tournament_file.h"

#include <algorithm>
#include <array>
#include <cstring>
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

// Replaces `line` with the record of slot `s`, without its line end: its
// items side by side, as print() puts them on a file, whose lines never
// break. Composed here rather than item by item on the device, for speed.
void composePlayerRecord(const PlayerTable& players, int s, std::string& line) {
  auto number = [&line](float value) {
    appendNumberItem(line, value);
    line.push_back(',');
  };
  line.clear();
  number(players.playerNumber[s]);
  line.append(fieldText(players.playerName[s])).push_back(',');
  number(players.classCode[s]);
  for (int h = 1; h <= kHoles; ++h) number(players.holeScore[s][h]);
  number(players.frontNine[s]);
  number(players.backNine[s]);
  number(players.grossScore[s]);
  number(players.handicap[s]);
  appendNumberItem(line, players.netScore[s]);
}

// The numbers of slot `s`'s record, in the order of SavedRecord::numbers.
std::array<float, 25> recordNumbers(const PlayerTable& players, int s) {
  std::array<float, 25> numbers;
  numbers[0] = players.playerNumber[s];
  numbers[1] = players.classCode[s];
  for (int h = 1; h <= kHoles; ++h) numbers[1 + h] = players.holeScore[s][h];
  numbers[20] = players.frontNine[s];
  numbers[21] = players.backNine[s];
  numbers[22] = players.grossScore[s];
  numbers[23] = players.handicap[s];
  numbers[24] = players.netScore[s];
  return numbers;
}

// The memo's text for slot `s`, made afresh in `scratch` when its fields
// have changed. The fields are compared bit for bit: equal bits give equal
// text. Running out of memory here leaves the entry empty, never stale.
const std::string& recordText(const PlayerTable& players, int s, SavedRecord& saved,
                              std::string& scratch) {
  std::array<float, 25> numbers = recordNumbers(players, s);
  if (saved.text.empty() ||
      std::memcmp(numbers.data(), saved.numbers.data(), sizeof numbers) != 0 ||
      saved.name != players.playerName[s]) {
    saved.text.clear();
    saved.name = players.playerName[s];
    saved.numbers = numbers;
    composePlayerRecord(players, s, scratch);
    saved.text.swap(scratch);
  }
  return saved.text;
}

// Reads the number items in order, stopping at the first failure.
IoStatus readNumbers(TextFileReader& reader, std::initializer_list<float*> targets) {
  for (float* target : targets) {
    IoStatus status = reader.readNumber(*target);
    if (!status.isOk()) return status;
  }
  return IoStatus::ok();
}

IoStatus readHeader(TextFileReader& reader, TournamentFile& file) {
  IoStatus status = reader.readText(file.tournamentTitle);
  if (status.isOk()) status = reader.readNumber(file.maxPlayers);
  if (status.isOk()) status = reader.readText(file.courseName);
  if (status.isOk()) status = reader.readNumber(file.coursePar);
  for (int h = 1; h <= kHoles && status.isOk(); ++h) status = reader.readNumber(file.holePar[h]);
  return status;
}

IoStatus readScores(TextFileReader& reader, PlayerRecord& record) {
  for (int h = 1; h <= kHoles; ++h) {
    IoStatus status = reader.readNumber(record.holeScore[h]);
    if (!status.isOk()) return status;
  }
  IoStatus status = readNumbers(reader, {&record.frontNine, &record.backNine, &record.grossScore,
                                         &record.handicap, &record.netScore});
  record.hasScores = status.isOk();
  return status;
}

// The file, with the records' texts from `memo` when there is one.
void writeFile(OutputDevice& file, const Tournament& tournament, const PlayerTable& players,
               SavedRecords* memo) {
  PrintStatement header = print(file);
  header.text(fieldText(tournament.tournamentTitle)).text(",");
  header.number(tournament.maxPlayers).text(",");
  header.text(fieldText(tournament.courseName)).text(",");
  header.number(tournament.coursePar).text(",");
  for (int h = 1; h <= kHoles; ++h) header.number(tournament.holePar[h]).text(",");

  int last = lastSavedSlot(tournament, players);
  if (memo != nullptr && memo->slots.size() <= static_cast<std::size_t>(last)) {
    memo->slots.resize(last + 1);
  }
  std::string line;
  for (int s = 1; s <= last; ++s) {
    if (!players.holdsCard(s)) continue;
    if (memo != nullptr) {
      file.writeLine(recordText(players, s, memo->slots[s], line));
    } else {
      composePlayerRecord(players, s, line);
      file.writeLine(line);
    }
  }

  // The slot after the tables' last one has a name but no number or class.
  int c = last + 1;
  bool inTables = players.hasSlot(c);
  print(file)
      .number(inTables ? players.playerNumber[c] : 0)
      .text(",")
      .text(kFinalMark)
      .text(",")
      .number(inTables ? players.classCode[c] : 0)
      .endLine();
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
  writeFile(file, tournament, players, nullptr);
}

void writeTournament(OutputDevice& file, const Tournament& tournament, const PlayerTable& players,
                     SavedRecords& memo) {
  writeFile(file, tournament, players, &memo);
}

IoStatus readTournament(std::string bytes, TournamentFile& file, std::size_t playerLimit) {
  // About one record a line: room made once rather than grown step by step,
  // within what a record's shortest line ("0,A,0" CR LF) and the limit allow.
  std::size_t lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  file.records.reserve(std::min({lines, bytes.size() / 7, playerLimit + 1}));
  TextFileReader reader(std::move(bytes));
  IoStatus status = readHeader(reader, file);
  if (!status.isOk()) return status;
  while (!reader.atEndOfFile()) {
    PlayerRecord& record = file.records.emplace_back();
    status = reader.readNumber(record.playerNumber);
    if (status.isOk()) status = reader.readText(record.playerName);
    if (status.isOk()) status = reader.readNumber(record.classCode);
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
    status = readScores(reader, record);
    if (!status.isOk()) return status;
  }
  return IoStatus::ok();
}
