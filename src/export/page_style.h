// The style of the results page, inline in its head: readable on a phone
// and on a desktop, and on A4 paper without colour.
#ifndef CALLAWAY_EXPORT_PAGE_STYLE_H_
#define CALLAWAY_EXPORT_PAGE_STYLE_H_

#include <string_view>

// The rules for the elements and classes the page builder writes. At any
// width only a standings table's own box (class "scroll") scrolls
// sideways; in print: A4 portrait, the tables within the page's width (long
// names wrap), rows never split across pages, black on white, the chart's
// bars black with the hardest hole outlined.
std::string_view resultsPageStyle();

#endif  // CALLAWAY_EXPORT_PAGE_STYLE_H_
