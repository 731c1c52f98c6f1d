/*
 * Turns text into a square grid of dark and light modules through libqrencode, and such a grid
 * into SVG text. The grid is all the two steps share. An empty grid means that encoding failed,
 * and drawing it gives an empty string, so the calls can be chained without a check between them.
 */
#include "serve/qr_code.h"

#include <qrencode.h>

#include <string>

std::vector<std::vector<bool>> qrModules(std::string_view text) {
  // The encoder reads up to a NUL, which a string_view need not have at its end.
  std::string held(text);
  QRcode* code = QRcode_encodeString8bit(held.c_str(), 0, QR_ECLEVEL_M);
  std::vector<std::vector<bool>> modules;
  if (code == nullptr) return modules;
  auto width = static_cast<std::size_t>(code->width);
  modules.assign(width, std::vector<bool>(width, false));
  for (std::size_t y = 0; y < width; ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      // The lowest bit of each byte is the module's colour.
      modules[y][x] = (code->data[y * width + x] & 1) != 0;
    }
  }
  QRcode_free(code);
  return modules;
}

std::string qrSvg(const std::vector<std::vector<bool>>& modules) {
  if (modules.empty()) return "";
  constexpr std::size_t kQuiet = 4;
  std::string side = std::to_string(modules.size() + 2 * kQuiet);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + side + " " + side +
                    "\" shape-rendering=\"crispEdges\" role=\"img\"><rect width=\"" + side +
                    "\" height=\"" + side + "\" fill=\"#fff\"/><path fill=\"#000\" d=\"";
  for (std::size_t y = 0; y < modules.size(); ++y) {
    const std::vector<bool>& row = modules[y];
    for (std::size_t x = 0; x < row.size();) {
      if (!row[x]) {
        ++x;
        continue;
      }
      std::size_t run = x;
      while (run < row.size() && row[run]) ++run;
      // For a row 1 of two dark modules, x = 0 and run = 2 give "M4 5h2v1h-2z".
      svg += "M" + std::to_string(x + kQuiet) + " " + std::to_string(y + kQuiet) + "h" +
             std::to_string(run - x) + "v1h-" + std::to_string(run - x) + "z";
      x = run;
    }
  }
  return svg + "\"/></svg>";
}
