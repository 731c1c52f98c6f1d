// The card journal's entries: what each one holds and its bytes. A journal
// is the line "CALLAWAY JOURNAL 1" and its entries, appended one at a time.
// Each entry is a line "KIND SIZE CHECKSUM" (the payload's size in bytes
// and its CRC-32 in eight hexadecimal digits), the payload, and a line
// feed. The payload is fields separated by one blank: a number as the
// shortest text that reads back as the same single-precision value, a text
// as its length, a colon and its bytes ("11:SPRING OPEN"). Kinds:
//   SETUP       date time title maxPlayers course coursePar pars*18 slotLimit
//   CARD        date time lastSlot slot
//   TOURNAMENT  date time fileName title maxPlayers course coursePar pars*18
//               slotLimit lastSlot count slot*count
//   SAVE        date time fileName lastSlot
// where a slot is: slot playerNumber playerName classCode holes*18
// frontNine backNine grossScore handicap netScore. A card entry costs about
// as many bytes as the card's record in a tournament file.
#ifndef CALLAWAY_PROGRAM_JOURNAL_ENTRY_H_
#define CALLAWAY_PROGRAM_JOURNAL_ENTRY_H_

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/card.h"
#include "model/holes.h"
#include "model/state.h"

inline constexpr std::string_view kJournalFirstLine = "CALLAWAY JOURNAL 1\n";

// Room enough for the text of any number of the journal (a float's is at
// most 15 characters, as in "-1.00000005e-38"), or of a text's size.
inline constexpr std::size_t kJournalNumberRoom = 24;

// Writes at `out`, which has kJournalNumberRoom bytes of room, the text of
// `value` in the journal and returns its end: the shortest text that reads
// back as the same float, fixed or scientific, whichever is shorter (fixed
// on a tie): std::to_chars' text for the float, NaN and infinities included.
char* writeJournalNumber(char* out, float value);

enum class JournalEntryKind {
  kSetup,       // a setup: the new settings; the tables grown to slotLimit
  kCard,        // a confirmed card: the whole slot as it stands
  kTournament,  // the whole tournament: a retrieve, or what a journal that
                // missed entries is brought up to date with
  kSave,        // a save: the slot after lastSlot is named "FINAL"
};

// One slot of the tables as an entry holds it: the slot and its card (the
// slot after the tables' last has only a name).
struct JournalSlot : Card {
  int slot = 0;
};

// What an entry records.
struct JournalChange {
  static JournalChange setup() { return {JournalEntryKind::kSetup, 0, {}}; }
  // The card in `slot`, one of the tables' slots.
  static JournalChange card(int slot) { return {JournalEntryKind::kCard, slot, {}}; }
  // The whole tournament; `fileName` the retrieved file's, or empty.
  static JournalChange tournament(std::string_view fileName) {
    return {JournalEntryKind::kTournament, 0, fileName};
  }
  static JournalChange save(std::string_view fileName) {
    return {JournalEntryKind::kSave, 0, fileName};
  }

  JournalEntryKind kind = JournalEntryKind::kCard;
  int slot = 0;               // kCard
  std::string_view fileName;  // kTournament, kSave
};

// Appends to `bytes` the entry of `change` in the tournament `state`
// (tables existing), made at `date` and `time` (mm-dd-yyyy, hh:mm:ss): its
// line, payload and line feed. The journal's one encoder: every entry is
// composed straight from the state, a whole tournament at the cost of its
// text alone.
void appendJournalEntry(std::string& bytes, const State& state, const JournalChange& change,
                        std::string_view date, std::string_view time);

// One entry as it is read back.
struct JournalEntry {
  JournalEntryKind kind = JournalEntryKind::kCard;
  std::string date;  // mm-dd-yyyy and hh:mm:ss, when the entry was made
  std::string time;
  // kSetup and kTournament: the settings (lastSlot for kTournament only)
  // and the tables' last slot after the entry. kCard, kSave: lastSlot.
  Tournament settings;
  int slotLimit = 0;
  // kCard: the card's slot. kTournament: every slot from 0 to slotLimit + 1
  // that is not as freshly allocated (the last one has only its name).
  std::vector<JournalSlot> slots;
  std::string fileName;  // kTournament (empty when not a retrieve), kSave
};

// The entries of a journal's bytes, up to the last whole one.
struct JournalEntries {
  bool isJournal = false;  // the bytes begin with kJournalFirstLine
  std::vector<JournalEntry> entries;
  // Where each entry ends: its last byte's offset plus one.
  std::vector<std::size_t> entryEnds;
  std::size_t wholeBytes = 0;  // the first line and the whole entries
  // Bytes after the whole entries: an entry being written or cut by a
  // crash, or damaged. Nothing after it is read.
  bool cutAtEnd = false;
};

// How reading one entry from the bytes at hand ended.
enum class JournalEntryRead {
  kWhole,    // the entry was read whole
  kMore,     // the bytes end before it does: still being written, or cut
  kDamaged,  // no entry begins here (a wrong checksum, size, field or kind)
};

// Reads the entry that begins at the start of `bytes` into `entry`, and on
// kWhole sets `length` to the bytes it takes. Holds nothing of the bytes.
JournalEntryRead decodeEntry(std::string_view bytes, JournalEntry& entry, std::size_t& length);

// Splits `bytes` into entries. An entry that is cut, whose checksum or
// fields do not match, or whose kind is unknown ends the reading: it and
// everything after it are left out, and cutAtEnd is set. Never fails
// otherwise; bytes that do not begin with the first line give isJournal
// false and no entries.
JournalEntries decodeJournal(std::string_view bytes);

// Splits a journal given a piece at a time into its entries as they become
// whole: it keeps the bytes of the one entry not yet whole, never those
// before it, so a reader's memory need not follow the journal's size.
class JournalEntryStream {
 public:
  // Given each whole entry in journal order and the bytes it takes; false
  // ends the journal there, as a damaged entry does (an entry that does
  // not fit what came before it).
  using Take = std::function<bool(const JournalEntry& entry, std::size_t length)>;

  // Takes the next bytes of the journal and gives `take` the entries they
  // make whole. False once nothing after them can count: the bytes do not
  // begin with kJournalFirstLine, an entry is damaged, or `take` said so.
  bool take(std::string_view bytes, const Take& take);
  // Whether the bytes taken began with the whole first line.
  bool isJournal() const { return isJournal_; }
  // Whether an entry was damaged or refused.
  bool damaged() const { return damaged_; }
  // Whether bytes of an entry begun and not ended wait for more.
  bool pending() const { return !pending_.empty(); }

 private:
  std::string pending_;
  bool isJournal_ = false;
  bool ended_ = false;
  bool damaged_ = false;
};

#endif  // CALLAWAY_PROGRAM_JOURNAL_ENTRY_H_
