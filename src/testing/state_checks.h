// Test only: checks of a whole state, for the tests (they need GoogleTest).
#ifndef CALLAWAY_TESTING_STATE_CHECKS_H_
#define CALLAWAY_TESTING_STATE_CHECKS_H_

#include "model/state.h"

// Expects every setting, table and shared value of the two states equal.
void expectSameState(const State& expected, const State& actual);

#endif  // CALLAWAY_TESTING_STATE_CHECKS_H_
