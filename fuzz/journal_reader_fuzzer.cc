// Fuzz target: the card journal's reader, which another program may run on
// a journal while it is written. The fuzzer's bytes are a journal (after
// the journal's first line, so that its entries are reached). Whatever the
// bytes, nothing may crash or read outside a table; the entries read must
// read again alike from the bytes they took; a recovered tournament must
// save to a file that retrieves; and the journal's encoder must write it
// as an entry that the reader brings back as the same tournament. Read in
// pieces, the bytes give what they give whole.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "journal/journal_reader.h"
#include "journal/recovery.h"
#include "program/journal_entry.h"
#include "storage/tournament_file.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(kJournalFirstLine);
  bytes.append(reinterpret_cast<const char*>(data), size);
  JournalRecovery recovery;
  check(replayJournal(bytes, recovery));
  check(recovery.wholeBytes <= bytes.size());
  check(recovery.cutAtEnd == (recovery.wholeBytes < bytes.size()));

  // The whole entries alone read as the same entries, and the same
  // tournament, with nothing cut.
  JournalRecovery again;
  check(replayJournal(std::string_view(bytes).substr(0, recovery.wholeBytes), again));
  check(again.entries == recovery.entries && !again.cutAtEnd);
  check(again.cards == recovery.cards);

  // Read a piece at a time, as from the disk, the journal gives the same.
  std::size_t piece = size == 0 ? 1 : data[0] % 97 + 1;
  JournalReplay replay;
  for (std::size_t at = 0;
       at < bytes.size() && replay.take(std::string_view(bytes).substr(at, piece)); at += piece) {
  }
  JournalRecovery pieces;
  check(replay.finish(pieces));
  check(pieces.entries == recovery.entries && pieces.wholeBytes == recovery.wholeBytes);
  check(pieces.cutAtEnd == recovery.cutAtEnd && pieces.cards == recovery.cards);

  if (recovery.state.players.exists()) {
    std::string file = recoveredFile(recovery);
    TournamentFile read;
    check(parseTournament(file, read).isOk());
    check(recoveredFile(again) == file);

    std::string entry(kJournalFirstLine);
    appendJournalEntry(entry, recovery.state, JournalChange::tournament("FUZZ"), "12-22-2026",
                       "14:05:09");
    JournalRecovery encoded;
    check(replayJournal(entry, encoded));
    check(encoded.entries == 1 && !encoded.cutAtEnd);
    check(encoded.cards == recovery.cards);
    check(recoveredFile(encoded) == file);
  }
  return 0;
}
