#include "program/unsaved_cards.h"

#include <map>

#include "model/card.h"
#include "model/player_table.h"
#include "program/journal_entry.h"

UnsavedCards unsavedCards(std::string_view bytes, const FileExists& exists) {
  UnsavedCards unsaved;
  JournalEntries journal = decodeJournal(bytes);
  unsaved.isJournal = journal.isJournal;
  std::map<int, Card> slots;
  auto lastCardAt = [&](const JournalEntry& entry) {
    unsaved.lastCardDate = entry.date;
    unsaved.lastCardTime = entry.time;
  };
  for (const JournalEntry& entry : journal.entries) {
    switch (entry.kind) {
      case JournalEntryKind::kSetup:
        unsaved.tournamentTitle = entry.settings.tournamentTitle;
        break;
      case JournalEntryKind::kTournament:
        unsaved.tournamentTitle = entry.settings.tournamentTitle;
        if (!entry.fileName.empty() && exists(entry.fileName)) {
          slots.clear();
          break;
        }
        for (const JournalSlot& slot : entry.slots) {
          if (holdsCard(slot) && slot.playerName != kFinalMark) {
            slots[slot.slot] = slot;
            lastCardAt(entry);
          }
        }
        break;
      case JournalEntryKind::kCard:
        for (const JournalSlot& slot : entry.slots) slots[slot.slot] = slot;
        lastCardAt(entry);
        break;
      case JournalEntryKind::kSave:
        if (exists(entry.fileName)) slots.clear();
        break;
    }
  }
  unsaved.cards = static_cast<int>(slots.size());
  for (auto& [slot, card] : slots) unsaved.waiting.push_back(std::move(card));
  if (slots.empty()) unsaved.lastCardDate = unsaved.lastCardTime = "";
  return unsaved;
}

UnsavedCards unsavedCards(std::string_view bytes, FileSystem& files) {
  return unsavedCards(bytes, [&files](const std::string& name) {
    LocalTime when;
    return files.lastChange(name, when).isOk();
  });
}

bool everyCardSaved(std::string_view bytes, FileSystem& files) {
  return unsavedCards(bytes, files).cards == 0;
}
