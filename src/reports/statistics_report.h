// The printed final report per class, main-menu choice 8.
#ifndef CALLAWAY_REPORTS_STATISTICS_REPORT_H_
#define CALLAWAY_REPORTS_STATISTICS_REPORT_H_

#include "program/program.h"

void printStatisticsReport(Program& program);

#endif  // CALLAWAY_REPORTS_STATISTICS_REPORT_H_
