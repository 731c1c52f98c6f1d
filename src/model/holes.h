// The holes of a round and the arrays that hold one value per hole.
#ifndef CALLAWAY_MODEL_HOLES_H_
#define CALLAWAY_MODEL_HOLES_H_

#include <array>

inline constexpr int kHoles = 18;
// The holes whose scores the Callaway deduction may take: 17 and 18 never.
inline constexpr int kDeductibleHoles = 16;

// One value for each hole 1 to kHoles; element 0 is unused.
using HoleScores = std::array<float, kHoles + 1>;
// One value for each deductible hole 1 to kDeductibleHoles; element 0 unused.
using CappedScores = std::array<float, kDeductibleHoles + 1>;

#endif  // CALLAWAY_MODEL_HOLES_H_
