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
    if (code == static_cast<float>(c)) return kLabels[c - 1];
  }
  return {};
}

