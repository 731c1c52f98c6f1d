// What the last save wrote, kept so that the next one makes again only the
// records of the slots changed since (the tables' SlotChanges) and writes
// every other byte from here: the records in blocks of slots, each block's
// bytes one piece of the file.
#ifndef CALLAWAY_MODEL_SAVED_RECORDS_H_
#define CALLAWAY_MODEL_SAVED_RECORDS_H_

#include <cstdint>
#include <string>
#include <vector>

struct PlayerTable;

// The records of the slots from first = index * kSlotsPerBlock on.
struct SavedBlock {
  // The records of the slots that held a card, each with its line end.
  std::string bytes;
  // For each slot the block went through, in order: where its record ends
  // in `bytes` (where the one before ends when it had none).
  std::vector<std::uint32_t> ends;
};

struct SavedRecords {
  static constexpr int kSlotsPerBlock = 512;
  // The tables the blocks were made from; for any others they are made
  // afresh.
  const PlayerTable* tables = nullptr;
  std::vector<SavedBlock> blocks;
};

#endif  // CALLAWAY_MODEL_SAVED_RECORDS_H_
