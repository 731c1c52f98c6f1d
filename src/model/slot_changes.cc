#include "model/slot_changes.h"

#include <algorithm>
#include <new>

void SlotChanges::mark(int s) noexcept {
  if (all_) return;
  if (slots_.size() >= kMostListed) {
    markAll();
    return;
  }
  try {
    slots_.push_back(s);
  } catch (const std::bad_alloc&) {
    markAll();
  }
}

const std::vector<int>& SlotChanges::slots() {
  // A slot marked at every step of a card is listed once.
  std::sort(slots_.begin(), slots_.end());
  slots_.erase(std::unique(slots_.begin(), slots_.end()), slots_.end());
  return slots_;
}
