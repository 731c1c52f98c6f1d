/*
 * Replays a journal into a map from slot to last unsaved card. Bytes pass through take to the
 * entry stream, each entry it yields goes to apply, and finish turns what is left in the map into
 * the result. The free functions wrap that sequence for a journal held whole.
 */
#include "program/unsaved_cards.h"

#include <string>

#include "model/card.h"
#include "model/player_table.h"
#include "program/journal_entry.h"

bool UnsavedCardsReplay::take(std::string_view bytes) {
  return entries_.take(bytes, [this](const JournalEntry& entry, std::size_t) {
    apply(entry);
    return true;
  });
}

void UnsavedCardsReplay::apply(const JournalEntry& entry) {
  auto lastCardAt = [&] {
    unsaved_.lastCardDate = entry.date;
    unsaved_.lastCardTime = entry.time;
  };
  switch (entry.kind) {
    case JournalEntryKind::kSetup:
      unsaved_.tournamentTitle = entry.settings.tournamentTitle;
      break;
    case JournalEntryKind::kTournament:
      unsaved_.tournamentTitle = entry.settings.tournamentTitle;
      // A file name marks a retrieve: while that file exists it holds these cards, so nothing is
      // left waiting.
      if (!entry.fileName.empty() && exists_(entry.fileName)) {
        slots_.clear();
        break;
      }
      for (const JournalSlot& slot : entry.slots) {
        if (holdsCard(slot) && slot.playerName != kFinalMark) {
          slots_[slot.slot] = slot;
          lastCardAt();
        }
      }
      break;
    case JournalEntryKind::kCard:
      // Keyed by slot, so a card typed again replaces the earlier one and counts once.
      for (const JournalSlot& slot : entry.slots) slots_[slot.slot] = slot;
      lastCardAt();
      break;
    case JournalEntryKind::kSave:
      if (exists_(entry.fileName)) slots_.clear();
      break;
  }
}

UnsavedCards UnsavedCardsReplay::finish() {
  UnsavedCards unsaved = std::move(unsaved_);
  unsaved.isJournal = entries_.isJournal();
  unsaved.cards = static_cast<int>(slots_.size());
  for (auto& [slot, card] : slots_) unsaved.waiting.push_back(std::move(card));
  // Clearing the map leaves the last card's time behind, so a fully saved journal needs it blanked
  // here.
  if (slots_.empty()) unsaved.lastCardDate = unsaved.lastCardTime = "";
  slots_.clear();
  return unsaved;
}

UnsavedCards unsavedCards(std::string_view bytes, const FileExists& exists) {
  UnsavedCardsReplay replay(exists);
  replay.take(bytes);
  return replay.finish();
}

FileExists existsIn(FileSystem& files) {
  return [&files](const std::string& name) {
    LocalTime when;
    return files.lastChange(name, when).isOk();
  };
}

UnsavedCards unsavedCards(std::string_view bytes, FileSystem& files) {
  return unsavedCards(bytes, existsIn(files));
}

// Bytes that are not a journal hold no cards, so they give true.
bool everyCardSaved(std::string_view bytes, FileSystem& files) {
  return unsavedCards(bytes, files).cards == 0;
}
