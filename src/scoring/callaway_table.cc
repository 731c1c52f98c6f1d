#include "scoring/callaway_table.h"

#include <string_view>

namespace {

// The stored list as it has always been kept: the marker, then the pairs
// (holes to deduct, adjustment) for the offsets 6, 7, ... 60, five to a
// line, then a closing pair that no reader gets to.
struct StoredList {
  std::string_view marker;
  CallawayPair pairs[kLastTableOffset - kFirstTableOffset + 2];
};

constexpr StoredList kStoredList = {
    "CALLAWAY",
    {
        {1, -2},    {1, -1},    {1, 0},    {1, 1},    {1, 2},     // +6 to +10
        {1.5f, -2}, {1.5f, -1}, {1.5f, 0}, {1.5f, 1}, {1.5f, 2},  // +11 to +15
        {2, -2},    {2, -1},    {2, 0},    {2, 1},    {2, 2},     // +16 to +20
        {2.5f, -2}, {2.5f, -1}, {2.5f, 0}, {2.5f, 1}, {2.5f, 2},  // +21 to +25
        {3, -2},    {3, -1},    {3, 0},    {3, 1},    {3, 2},     // +26 to +30
        {3.5f, -2}, {3.5f, -1}, {3.5f, 0}, {3.5f, 1}, {3.5f, 2},  // +31 to +35
        {4, -2},    {4, -1},    {4, 0},    {4, 1},    {4, 2},     // +36 to +40
        {4.5f, -2}, {4.5f, -1}, {4.5f, 0}, {4.5f, 1}, {4.5f, 2},  // +41 to +45
        {5, -2},    {5, -1},    {5, 0},    {5, 1},    {5, 2},     // +46 to +50
        {5.5f, -2}, {5.5f, -1}, {5.5f, 0}, {5.5f, 1}, {5.5f, 2},  // +51 to +55
        {6, -2},    {6, -1},    {6, 0},    {6, 1},    {6, 2},     // +56 to +60
        {88, 88},                                                 // closing pair
    },
};

}  // namespace

CallawayTable callawayTable() {
  // The list is read from its start, so the first item must be the marker.
  static_assert(kStoredList.marker == "CALLAWAY");
  CallawayTable table{};
  const CallawayPair* next = kStoredList.pairs;
  for (int offset = kFirstTableOffset; offset <= kLastTableOffset; ++offset) {
    table[offset] = *next++;
  }
  return table;
}
