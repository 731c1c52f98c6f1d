// What the last save wrote for each slot: the card of the slot's record
// and the record's text. A save reuses the text of a record whose fields
// are the same as then, so saving a large tournament formats only what
// changed. A memo and nothing more: an entry that no longer matches its
// slot is simply written afresh, so nothing else need ever clear it.
#ifndef CALLAWAY_MODEL_SAVED_RECORDS_H_
#define CALLAWAY_MODEL_SAVED_RECORDS_H_

#include <cstddef>
#include <string>
#include <vector>

#include "model/card.h"

struct SavedRecord {
  // The card the record was written from.
  Card card;
  // The record's line without its line end; empty while nothing is known.
  std::string text;
};

struct SavedRecords {
  // Indexed by slot; as long as the last save needed.
  std::vector<SavedRecord> slots;
  // The length of the file the last save wrote, to make room for the next.
  std::size_t fileBytes = 0;
};

#endif  // CALLAWAY_MODEL_SAVED_RECORDS_H_
