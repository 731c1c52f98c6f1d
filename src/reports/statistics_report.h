// The printed final report per class, main-menu choice 8.
#ifndef CALLAWAY_REPORTS_STATISTICS_REPORT_H_
#define CALLAWAY_REPORTS_STATISTICS_REPORT_H_

#include "program/program.h"

// Once a tournament exists (otherwise it says so and returns), prints the
// title line and, for each class 1 to 4, the block of the statistics that
// findClassStatistics gathers, showing the progress of each search
// on the screen. Only reads the tables; a printer error is shown and ends
// the report, losing nothing.
void printStatisticsReport(Program& program);

#endif  // CALLAWAY_REPORTS_STATISTICS_REPORT_H_
