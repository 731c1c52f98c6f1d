// A QR code drawn as inline SVG, so that a page shows it without fetching
// anything: the address of the live leaderboard for a phone's camera.
#ifndef CALLAWAY_SERVE_QR_CODE_H_
#define CALLAWAY_SERVE_QR_CODE_H_

#include <string>
#include <string_view>
#include <vector>

// The modules of the QR code of `text` (libqrencode, error correction M,
// 8-bit mode, the smallest version that holds it): rows of true for dark,
// as many rows as columns. Empty when the text does not fit a QR code.
std::vector<std::vector<bool>> qrModules(std::string_view text);

// `modules` as one <svg> element: a white square with the quiet zone of
// four modules around it and one black path of the dark modules, each row's
// runs as rectangles, sized by its viewBox to whatever box holds it. ""
// for no modules.
std::string qrSvg(const std::vector<std::vector<bool>>& modules);

#endif  // CALLAWAY_SERVE_QR_CODE_H_
