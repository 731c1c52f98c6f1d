#include "scoring/hole_score_limit.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/number_text.h"

namespace {

// Decimal places of the fixed-point sum: a float's seven digits reach
// down to about 10^-51 and up to about 10^38, and 18 of them add at most
// two digits more.
constexpr int kLowestPlace = -60;
constexpr int kPlaces = 110;
using Places = std::array<int, kPlaces>;

// Adds (or subtracts) the number that numberText wrote as `text` (" 12.5",
// "-.25", " 1.234567E+07") to the per-place digits of `sum`.
void addText(const std::string& text, Places& sum) {
  int sign = text[0] == '-' ? -1 : 1;
  std::string digits;
  int point = -1;  // digits before the point
  std::size_t i = 1;
  for (; i < text.size() && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      point = static_cast<int>(digits.size());
    } else {
      digits.push_back(text[i]);
    }
  }
  if (point < 0) point = static_cast<int>(digits.size());
  int exponent = i < text.size() ? std::atoi(text.c_str() + i + 1) : 0;
  // The first digit's place: 10^(point - 1 + exponent).
  int place = point - 1 + exponent;
  for (char digit : digits) {
    sum[place - kLowestPlace] += sign * (digit - '0');
    --place;
  }
}

// Carries `sum` into single digits; false when the sum is negative (the
// digits are then not a number's).
bool carry(Places& sum) {
  int carried = 0;
  for (int& place : sum) {
    int value = place + carried;
    carried = value >= 0 ? value / 10 : -((9 - value) / 10);
    place = value - 10 * carried;
  }
  return carried >= 0;
}

}  // namespace

int exactTotalDigits(const HoleScores& score, int first, int last) {
  Places sum{};
  for (int h = first; h <= last; ++h) {
    if (!std::isfinite(score[h])) return -1;
    if (score[h] != 0) addText(numberText(score[h]), sum);
  }
  if (!carry(sum)) {
    for (int& place : sum) place = -place;
    carry(sum);
  }
  int high = kPlaces - 1;
  while (high >= 0 && sum[high] == 0) --high;
  if (high < 0) return 0;
  int low = 0;
  while (sum[low] == 0) ++low;
  return high - low + 1;
}

bool totalsFitTheFile(const HoleScores& score, int hole) {
  // The card as it is typed, whole numbers below a million: the file
  // writes each exactly, so every total is a whole number, and one below
  // ten million has at most seven digits. This is asked at every hole of
  // every card; the digits are counted only when this cannot tell. Each
  // nine is summed in a loop of its own without a branch.
  auto addWhole = [](float value, std::int64_t& sum) {
    bool small = value > -1e6f && value < 1e6f;
    int whole = small ? static_cast<int>(value) : 0;
    sum += whole;
    return small && static_cast<float>(whole) == value;
  };
  std::int64_t front = 0;
  std::int64_t back = 0;
  bool small = true;
  for (int h = 1; h <= hole && h <= 9; ++h) small &= addWhole(score[h], front);
  for (int h = 10; h <= hole; ++h) small &= addWhole(score[h], back);
  if (small && std::llabs(front) < 10000000 && std::llabs(back) < 10000000 &&
      std::llabs(front + back) < 10000000) {
    return true;
  }
  auto fits = [&](int first, int last) {
    int digits = exactTotalDigits(score, first, last);
    return digits >= 0 && digits <= 7;
  };
  return fits(1, hole < 9 ? hole : 9) && fits(10, hole) && fits(1, hole);
}
