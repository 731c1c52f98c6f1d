/*
 * Finds the 15-character label of a class code and trims it for headings.
 */
#include "model/player_class.h"

namespace {

constexpr std::string_view kLabels[] = {
    " MENS MEMBER   ",
    " MENS GUEST    ",
    " LADIES MEMBER ",
    " LADIES GUEST  ",
};

}  // namespace

std::string_view classLabel(float code) {
  for (int c = 1; c <= 4; ++c) {
    // Compares exactly, so 2.5 or a NaN matches no label and never becomes an index.
    if (code == static_cast<float>(c)) return kLabels[c - 1];
  }
  return {};
}

std::string classHeading(float code) {
  std::string_view label = classLabel(code);
  std::size_t first = label.find_first_not_of(' ');
  // An unknown code's empty label ends here.
  if (first == std::string_view::npos) return {};
  std::size_t last = label.find_last_not_of(' ');
  return std::string(label.substr(first, last - first + 1));
}
