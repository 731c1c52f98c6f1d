// Fuzz target: the tournament file reader. The fuzzer's bytes are a file;
// it is read by readTournament and then retrieved from the main menu, saved
// and retrieved again. Whatever the bytes, nothing may crash or read
// outside a table, every text read must be one that could have been typed,
// and a tournament once retrieved must save to a file that reads back to
// the same players (each at its number where it can be).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "io/typed_text.h"
#include "storage/tournament_file.h"
#include "testing/scripted_session.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

// A text as a typed one: at most 255 characters, no control character.
void checkText(const std::string& text) {
  check(text.size() <= kMaxTypedLine);
  for (char c : text) check(!isControlCharacter(c));
}

// The reader's own promises: only the last record may lack its scores, a
// closing record is the last one read, and every text could have been typed.
void checkRead(const TournamentFile& file) {
  checkText(file.tournamentTitle);
  checkText(file.courseName);
  for (const PlayerRecord& record : file.records) checkText(record.playerName);
  for (std::size_t i = 0; i + 1 < file.records.size(); ++i) {
    check(file.records[i].hasScores);
    check(file.records[i].playerName != "FINAL");
  }
  if (file.closingRecordMet) {
    check(!file.records.empty() && file.records.back().playerName == "FINAL");
  }
}

// The players of a file, each with whether its scores were read, in order.
std::vector<std::pair<std::string, bool>> players(const TournamentFile& file) {
  std::vector<std::pair<std::string, bool>> found;
  for (const PlayerRecord& record : file.records) {
    found.emplace_back(record.playerName, record.hasScores);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Retrieves `bytes` as a file from the main menu, saves the tournament as
// `saved` and returns what was saved; nothing when the retrieve failed (it
// then leaves no tournament to save).
std::optional<std::string> retrieveAndSave(const std::string& bytes, const char* saved) {
  ScriptedSession session;
  session.files.files["IN"] = bytes;
  session.keyboard.type({"5", "IN", ""});
  check(session.run() == 0);
  check(session.files.files["IN"] == bytes);
  if (!session.program.state.players.exists()) return std::nullopt;
  session.keyboard.type({"4", saved, "", "10"});
  check(session.run() == 0);
  auto found = session.files.files.find(saved);
  check(found != session.files.files.end());
  return found->second;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  TournamentFile file;
  if (readTournament(bytes, file).isOk()) checkRead(file);

  // Whatever was retrieved is saved; that file and the one saved from it
  // read alike.
  std::optional<std::string> first = retrieveAndSave(bytes, "OUT");
  if (!first) return 0;
  std::optional<std::string> second = retrieveAndSave(*first, "OUT");
  check(second.has_value());
  TournamentFile a, b;
  check(readTournament(*first, a).isOk());
  check(readTournament(*second, b).isOk());
  checkRead(a);
  checkRead(b);
  check(a.tournamentTitle == b.tournamentTitle && a.courseName == b.courseName);
  // The same players, though not always in the same order: a record that
  // could not take its number's slot the first time may take it the
  // second (two records of one number, say, or one numbered beyond the
  // players that another makes room for).
  check(players(a) == players(b));
  return 0;
}
