#include "scoring/enter_scores.h"

// Not built yet: the menu comes again.
void enterScores(Program&) {}
