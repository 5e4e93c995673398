#pragma once
// How the memory report writes its numbers: hexadecimal of a fixed width, rounded
// percentages and kilobytes (halves to even), clock frequencies.
#include <cstdint>
#include <string>

namespace zarvo {

// Shown for a share of nothing.
inline constexpr const char* kNoShare = "\xE2\x80\x94";  // "—"

// "$" and width upper-case digits (more when the value needs them); "-$..." below 0.
std::string HexText(int64_t value, int width);
// The nearest integer, halves to even.
int64_t RoundHalfEven(double value);
// part × 100 ÷ whole rounded, with "%"; kNoShare when whole is 0.
std::string PercentText(int64_t part, int64_t whole);
// part × 100 ÷ whole rounded into 0..100, for a usage bar; -1 when whole is 0.
int UsagePercent(int64_t part, int64_t whole);
// "16.000MHz" above 999,999 Hz, else "32.768kHz".
std::string ClockText(int64_t hertz);

}  // namespace zarvo
