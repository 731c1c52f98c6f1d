#include "export/hole_chart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/holes.h"
#include "text/fixed_decimals.h"

namespace {

// The drawing's own units; the page scales it to its width.
constexpr double kWidth = 720;
constexpr double kHeight = 300;
constexpr double kLeft = 64;  // room for the scale and its title
constexpr double kRight = 12;
constexpr double kTop = 28;  // room for "Hardest" over the highest bar
constexpr double kBottom = 44;
constexpr double kPlotWidth = kWidth - kLeft - kRight;
constexpr double kPlotHeight = kHeight - kTop - kBottom;
constexpr double kSlot = kPlotWidth / kHoles;
constexpr double kBarWidth = kSlot * 0.64;

// A coordinate of the drawing.
std::string at(double value) { return fixedDecimals(value, 1); }

// A step for the scale: 1, 2 or 5 times a power of ten, so that the span is
// covered by at most six steps.
double scaleStep(double span) {
  double step = 0.1;
  while (span / step > 6) {
    for (double factor : {2.0, 2.5, 2.0}) {
      step *= factor;
      if (span / step <= 6) break;
    }
  }
  return step;
}

// The text of a scale mark: as few decimals as the step needs.
std::string scaleText(double value, double step) {
  int decimals = step < 1 ? 1 : 0;
  if (std::abs(value) < step / 2) return "0";
  // Built in place: GCC 12 warns falsely (-Wrestrict) on "+" + a string.
  std::string text = value > 0 ? "+" : "";
  text += fixedDecimals(value, decimals);
  return text;
}

// The chart in words: each hole's average over par, then the hardest.
std::string chartDescription(const HoleTally& holes, const std::array<bool, kHoles + 1>& hardest) {
  std::string description;
  for (int h = 1; h <= kHoles; ++h) {
    const HoleStatistics& hole = holes.hole(h);
    description += "Hole " + std::to_string(h) + " ";
    description += hole.scores == 0 ? "no scores" : strokesOverPar(hole.overPar());
    description += h < kHoles ? "; " : ".";
  }
  std::string hardestList;
  for (int h = 1; h <= kHoles; ++h) {
    if (!hardest[h]) continue;
    if (!hardestList.empty()) hardestList += " and ";
    hardestList += std::to_string(h);
  }
  if (!hardestList.empty()) description += " Hardest: hole " + hardestList + ".";
  return description;
}

}  // namespace

std::string strokesOverPar(double value) {
  std::string digits = fixedDecimals(value, 2);
  if (digits != "0.00" && digits[0] != '-') digits.insert(digits.begin(), '+');
  return digits;
}

void appendHoleChart(std::string& page, const HoleTally& holes) {
  // The scale reaches the highest and the lowest bar, and 0 always.
  double highest = 0;
  double lowest = 0;
  for (int h = 1; h <= kHoles; ++h) {
    double value = holes.hole(h).overPar();
    if (std::isfinite(value)) {
      highest = std::max(highest, value);
      lowest = std::min(lowest, value);
    }
  }
  double step = scaleStep(std::max(highest - lowest, 0.1));
  double top = std::max(std::ceil(highest / step - 1e-9) * step, step);
  double bottom = std::min(std::floor(lowest / step + 1e-9) * step, 0.0);
  auto y = [&](double value) { return kTop + (top - value) / (top - bottom) * kPlotHeight; };
  std::array<bool, kHoles + 1> hardest = holes.hardestHoles();

  // The <title> and <desc> are the image's name and description for
  // screen readers.
  page +=
      "<svg class=\"chart\" viewBox=\"0 0 " + at(kWidth) + " " + at(kHeight) + "\" role=\"img\">";
  page += "<title>Average strokes over par by hole</title>";
  page += "<desc>" + chartDescription(holes, hardest) + "</desc>";

  // The scale: a line and a mark at each step, and its title.
  for (double value = bottom; value <= top + step / 2; value += step) {
    std::string lineY = at(y(value));
    page += "<line class=\"grid\" x1=\"" + at(kLeft) + "\" x2=\"" + at(kWidth - kRight) +
            "\" y1=\"" + lineY + "\" y2=\"" + lineY + "\"/>";
    page += "<text class=\"scale\" x=\"" + at(kLeft - 6) + "\" y=\"" + at(y(value) + 4) +
            "\" text-anchor=\"end\">" + scaleText(value, step) + "</text>";
  }
  page += "<text class=\"axis-title\" transform=\"translate(16 " + at(kTop + kPlotHeight / 2) +
          ") rotate(-90)\" text-anchor=\"middle\">Strokes over par</text>";

  for (int h = 1; h <= kHoles; ++h) {
    const HoleStatistics& hole = holes.hole(h);
    double value = std::isfinite(hole.overPar()) ? hole.overPar() : 0;
    double x = kLeft + (h - 1) * kSlot + (kSlot - kBarWidth) / 2;
    double barTop = std::min(y(value), y(0));
    double barHeight = std::abs(y(value) - y(0));
    std::string classes = "bar";
    if (value < 0) classes += " under";
    if (hardest[h]) classes += " hardest";
    page += "<rect class=\"" + classes + "\" x=\"" + at(x) + "\" y=\"" + at(barTop) +
            "\" width=\"" + at(kBarWidth) + "\" height=\"" + at(barHeight) + "\"><title>Hole " +
            std::to_string(h) + ": " +
            (hole.scores == 0 ? std::string("no scores") : strokesOverPar(value)) +
            "</title></rect>";
    double middle = x + kBarWidth / 2;
    page += "<text class=\"hole\" x=\"" + at(middle) + "\" y=\"" + at(kTop + kPlotHeight + 16) +
            "\" text-anchor=\"middle\">" + std::to_string(h) + "</text>";
    if (hardest[h]) {
      page += "<text class=\"mark\" x=\"" + at(middle) + "\" y=\"" + at(barTop - 6) +
              "\" text-anchor=\"middle\">Hardest</text>";
    }
  }
  std::string zero = at(y(0));
  page += "<line class=\"axis\" x1=\"" + at(kLeft) + "\" x2=\"" + at(kWidth - kRight) + "\" y1=\"" +
          zero + "\" y2=\"" + zero + "\"/>";
  page += "<text class=\"axis-title\" x=\"" + at(kLeft + kPlotWidth / 2) + "\" y=\"" +
          at(kHeight - 6) + "\" text-anchor=\"middle\">Hole</text>";
  page += "</svg>";
}
