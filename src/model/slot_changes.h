// Which slots of the player tables have changed since the save last took
// them, so that a save writes again only the records that may differ.
// Everything counts as changed at first, after a copy or a move (tables
// whose memo is elsewhere), and when more slots were marked than a list of
// them is worth.
#ifndef CALLAWAY_MODEL_SLOT_CHANGES_H_
#define CALLAWAY_MODEL_SLOT_CHANGES_H_

#include <cstddef>
#include <vector>

class SlotChanges {
 public:
  SlotChanges() = default;
  SlotChanges(const SlotChanges&) {}
  SlotChanges(SlotChanges&&) noexcept {}
  SlotChanges& operator=(const SlotChanges&) {
    markAll();
    return *this;
  }
  SlotChanges& operator=(SlotChanges&&) noexcept {
    markAll();
    return *this;
  }

  // Slot `s` may have changed. Never fails: when the list cannot grow,
  // everything counts as changed.
  void mark(int s) noexcept;
  // Every slot may have changed.
  void markAll() noexcept {
    all_ = true;
    slots_.clear();
  }
  // Whether every slot counts as changed.
  bool all() const { return all_; }
  // The slots marked since the last take(), sorted, each once; empty when
  // all() holds.
  const std::vector<int>& slots();
  // The changes have been taken: nothing counts as changed any more.
  void take() noexcept {
    all_ = false;
    slots_.clear();
  }

 private:
  // Beyond this many marks, taking everything costs less than the list.
  static constexpr std::size_t kMostListed = std::size_t{1} << 16;
  std::vector<int> slots_;
  bool all_ = true;
};

#endif  // CALLAWAY_MODEL_SLOT_CHANGES_H_
