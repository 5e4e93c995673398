/*
 * Number formatting for the report: hexadecimal with "$", percentages and bar shares rounded half
 * to even, and clock rates in kHz or MHz.
 */
#include "core/report/ReportText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zarvo {

std::string HexText(int64_t value, int width) {
  char digits[24];
  // The magnitude is zero-padded to the width and the sign goes before "$": -255 at width 4 gives
  // "-$00FF". Longer values are not cut.
  std::snprintf(digits, sizeof digits, "%0*llX", width, static_cast<unsigned long long>(value < 0 ? -value : value));
  return std::string(value < 0 ? "-$" : "$") + digits;
}

int64_t RoundHalfEven(double value) {
  const double down = std::floor(value);
  const double rest = value - down;
  // An exact half goes to the even neighbour: 0.5 gives 0, 1.5 gives 2, and -0.5 gives 0.
  if (rest > 0.5) return static_cast<int64_t>(down) + 1;
  if (rest < 0.5) return static_cast<int64_t>(down);
  const auto whole = static_cast<int64_t>(down);
  return whole % 2 == 0 ? whole : whole + 1;
}

std::string PercentText(int64_t part, int64_t whole) {
  // A zero whole gives kNoShare instead of dividing by zero.
  if (whole == 0) return kNoShare;
  return std::to_string(RoundHalfEven(static_cast<double>(part) * 100.0 / static_cast<double>(whole))) + "%";
}

int UsagePercent(int64_t part, int64_t whole) {
  if (whole == 0) return -1;
  const int64_t percent = RoundHalfEven(static_cast<double>(part) * 100.0 / static_cast<double>(whole));
  // Clamped so a part above the whole fills the bar: 150 of 100 gives 100.
  return static_cast<int>(std::clamp<int64_t>(percent, 0, 100));
}

std::string ClockText(int64_t hertz) {
  // From 1,000,000 Hz on, MHz is used: 8000000 gives "8.000MHz" and 32768 gives "32.768kHz".
  const bool mega = hertz > 999'999;
  char text[48];
  std::snprintf(text, sizeof text, "%.3f%s", static_cast<double>(hertz) / (mega ? 1e6 : 1e3), mega ? "MHz" : "kHz");
  return text;
}

}  // namespace zarvo
