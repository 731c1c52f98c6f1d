// The chart of the holes: one bar per hole for its average over (or under)
// par, as inline SVG that needs no file, font or script.
#ifndef CALLAWAY_EXPORT_HOLE_CHART_H_
#define CALLAWAY_EXPORT_HOLE_CHART_H_

#include <string>

#include "export/hole_statistics.h"

// Appends an <svg> element to `page`: 18 bars (class "bar", with "hardest"
// on each hole that played hardest and "under" on a hole that played under
// its par) rising from a zero line by the hole's overPar, the hole numbers
// below them, a vertical scale of strokes over par with its title, the word
// "Hardest" above each hardest hole, and a <title> and <desc> that say in
// words what the bars show (role "img": they are its name and description).
// A hole without scores has a bar of no height.
void appendHoleChart(std::string& page, const HoleTally& holes);

// A number of strokes over par as the chart and the holes table write it:
// two decimals and a sign ("+0.85", "-0.10", "0.00").
std::string strokesOverPar(double value);

#endif  // CALLAWAY_EXPORT_HOLE_CHART_H_
