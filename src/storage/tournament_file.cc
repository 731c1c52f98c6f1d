#include "storage/tournament_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

#include "io/print_items.h"
#include "io/text_file.h"
#include "model/rounding.h"

namespace {

constexpr int kHoles = 18;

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
// lastSlot holds.
int lastSavedSlot(const Tournament& tournament, const PlayerTable& players) {
  int last = static_cast<int>(wholeNumber(tournament.lastSlot));
  return std::clamp(last, 0, players.slotLimit);
}

// The record of slot `s` without its line end.
void composePlayerRecord(OutputDevice& file, const PlayerTable& players, int s) {
  PrintStatement line = print(file);
  line.number(players.playerNumber[s]).text(",");
  line.text(fieldText(players.playerName[s])).text(",");
  line.number(players.classCode[s]).text(",");
  for (int h = 1; h <= kHoles; ++h) line.number(players.holeScore[s][h]).text(",");
  line.number(players.frontNine[s]).text(",");
  line.number(players.backNine[s]).text(",");
  line.number(players.grossScore[s]).text(",");
  line.number(players.handicap[s]).text(",");
  line.number(players.netScore[s]);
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

// Where a record's text is composed on its own, to be kept in the memo.
class RecordComposer {
 public:
  RecordComposer() : device_(DeviceKind::kFile, sink_) {}
  // The text of slot `s`'s record, without its line end.
  std::string compose(const PlayerTable& players, int s) {
    sink_.bytes.clear();
    composePlayerRecord(device_, players, s);
    device_.flush();
    return sink_.bytes;
  }

 private:
  struct StringSink : ByteSink {
    IoStatus write(std::string_view data) override {
      bytes.append(data);
      return IoStatus::ok();
    }
    std::string bytes;
  };
  StringSink sink_;
  OutputDevice device_;
};

// The memo's text for slot `s`, made afresh when its fields have changed.
// The fields are compared bit for bit: equal bits give equal text.
const std::string& recordText(RecordComposer& composer, const PlayerTable& players, int s,
                              SavedRecord& saved) {
  std::array<float, 25> numbers = recordNumbers(players, s);
  if (saved.text.empty() ||
      std::memcmp(numbers.data(), saved.numbers.data(), sizeof numbers) != 0 ||
      saved.name != players.playerName[s]) {
    saved.numbers = numbers;
    saved.name = players.playerName[s];
    saved.text = composer.compose(players, s);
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

}  // namespace

int closingSlot(const Tournament& tournament, const PlayerTable& players) {
  return lastSavedSlot(tournament, players) + 1;
}

void writeTournament(OutputDevice& file, const Tournament& tournament,
                     const PlayerTable& players) {
  SavedRecords memo;
  writeTournament(file, tournament, players, memo);
}

void writeTournament(OutputDevice& file, const Tournament& tournament, const PlayerTable& players,
                     SavedRecords& memo) {
  PrintStatement header = print(file);
  header.text(fieldText(tournament.tournamentTitle)).text(",");
  header.number(tournament.maxPlayers).text(",");
  header.text(fieldText(tournament.courseName)).text(",");
  header.number(tournament.coursePar).text(",");
  for (int h = 1; h <= kHoles; ++h) header.number(tournament.holePar[h]).text(",");

  int last = lastSavedSlot(tournament, players);
  if (memo.size() <= static_cast<std::size_t>(last)) memo.resize(last + 1);
  RecordComposer composer;
  for (int s = 1; s <= last; ++s) {
    if (!players.holdsCard(s)) continue;
    file.write(recordText(composer, players, s, memo[s]));
    file.endLine();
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

IoStatus readTournament(std::string bytes, TournamentFile& file) {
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
    // A file cut right after the third field of a record ends here.
    if (reader.atEndOfFile()) break;
    status = readScores(reader, record);
    if (!status.isOk()) return status;
  }
  return IoStatus::ok();
}
