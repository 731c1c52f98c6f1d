// Fuzz target: the tournament file reader. The fuzzer's bytes are a file;
// it is read by parseTournament and then retrieved from the main menu, saved
// and retrieved again, twice. Whatever the bytes, nothing may crash or read
// outside a table, every text read must be one that could have been typed,
// and a tournament once retrieved must save to a file that reads back to
// the same players.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "storage/tournament_file.h"
#include "testing/scripted_session.h"
#include "text/typed_text.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

// A text as a typed one: at most 255 characters, no control character.
void checkText(const std::string& text) {
  check(text.size() <= kMaxTypedLine);
  for (std::size_t i = 0; i < text.size(); ++i) {
    check(!isControlCharacter(text[i]) && !isUtf8ControlAt(text, i));
  }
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

// Retrieves `bytes` as a file from the main menu, saves the tournament as
// `saved` and returns what was saved; nothing when the retrieve failed, as
// a failed first retrieve leaves no tournament to save.
std::optional<std::string> retrieveAndSave(const std::string& bytes, const char* saved) {
  ScriptedSession session;
  session.files.files["IN"] = bytes;
  session.keyboard.type({"5", "IN", "", "4", saved, "", "10"});
  check(session.run() == 0);
  check(session.files.files["IN"] == bytes);
  auto found = session.files.files.find(saved);
  if (found == session.files.files.end()) return std::nullopt;
  return found->second;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  TournamentFile file;
  bool readable = parseTournament(bytes, file).isOk();
  if (readable) checkRead(file);

  // Whatever was retrieved is saved. Only a file the reader refuses may
  // fail to retrieve. The first save puts the records in the order of the
  // slots their numbers gave them; from then on a file saved from a
  // retrieved one reads alike.
  std::optional<std::string> first = retrieveAndSave(bytes, "OUT");
  if (!first) {
    check(!readable);
    return 0;
  }
  std::optional<std::string> second = retrieveAndSave(*first, "OUT");
  check(second.has_value());
  std::optional<std::string> third = retrieveAndSave(*second, "OUT");
  check(third.has_value());
  TournamentFile a, b;
  check(parseTournament(*second, a).isOk());
  check(parseTournament(*third, b).isOk());
  checkRead(a);
  checkRead(b);
  check(a.tournamentTitle == b.tournamentTitle && a.courseName == b.courseName);
  check(a.records.size() == b.records.size());
  for (std::size_t i = 0; i < a.records.size(); ++i) {
    check(a.records[i].playerName == b.records[i].playerName);
    check(a.records[i].hasScores == b.records[i].hasScores);
  }
  return 0;
}
