#include "reports/statistics_report.h"

// Not built yet: the menu comes again.
void printStatisticsReport(Program&) {}
