// Which cards of a journal no save holds: what the program tells the
// operator when it starts, and what decides whether an earlier journal may
// be removed.
#ifndef CALLAWAY_PROGRAM_UNSAVED_CARDS_H_
#define CALLAWAY_PROGRAM_UNSAVED_CARDS_H_

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "io/devices.h"
#include "model/card.h"
#include "program/journal_entry.h"

// Whether a file of the given name is there now.
using FileExists = std::function<bool(const std::string& name)>;

struct UnsavedCards {
  bool isJournal = false;
  // Of the last whole setup or retrieve (or whole tournament) entry.
  std::string tournamentTitle;
  // The slots whose last confirmed card is in no save that still exists,
  // and those cards, in slot order.
  int cards = 0;
  std::vector<Card> waiting;
  // When the last of them was confirmed (mm-dd-yyyy and hh:mm:ss).
  std::string lastCardDate;
  std::string lastCardTime;
};

// unsavedCards given the journal a piece at a time, as it is read: it
// keeps the cards of the slots and the bytes of the one entry not yet
// whole, never the entries before it, so its memory follows the
// tournament, not the journal's size.
class UnsavedCardsReplay {
 public:
  explicit UnsavedCardsReplay(FileExists exists) : exists_(std::move(exists)) {}
  // Takes the next bytes of the journal. False once nothing after them can
  // count (not a journal, or a damaged entry).
  bool take(std::string_view bytes);
  // What all the bytes taken give, as unsavedCards gives it. Once only.
  UnsavedCards finish();

 private:
  void apply(const JournalEntry& entry);

  FileExists exists_;
  UnsavedCards unsaved_;
  std::map<int, Card> slots_;
  JournalEntryStream entries_;
};

// Replays the entries of the journal `bytes` (up to its last whole one): a
// card entry leaves its slot unsaved until a save, or a retrieve, of a file
// that `exists` says is still there. A whole-tournament entry that is not
// a retrieve (the journal brought up to date after a failure) leaves every
// card in it unsaved. Bytes that are not a journal give isJournal false and
// no cards.
UnsavedCards unsavedCards(std::string_view bytes, const FileExists& exists);

// Whether a file is in `files` now; `files` must outlive the result.
FileExists existsIn(FileSystem& files);

// unsavedCards with the saves looked for in `files`.
UnsavedCards unsavedCards(std::string_view bytes, FileSystem& files);

// Whether every card of the journal `bytes` is in a save in `files` that
// still exists: the journal may go.
bool everyCardSaved(std::string_view bytes, FileSystem& files);

#endif  // CALLAWAY_PROGRAM_UNSAVED_CARDS_H_
