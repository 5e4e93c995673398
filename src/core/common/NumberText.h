#pragma once
// Numbers as stored in settings files: always "." as decimal separator, never the locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo {

// A whole 32-bit number: optional sign, then decimal digits or hexadecimal ones after "$"
// or "0x". The whole text must convert; decimal text must fit the signed range, hex text
// may use all 32 bits ("$FFFFFFFF" is -1). Nothing otherwise ("12abc", "", "99999999999").
std::optional<int32_t> ParseInt32(std::string_view text);

// The general form with at most 15 significant digits: plain decimals ("0.25", "-3",
// "123456789012345") while that is short, else scientific ("1.5E20", "1E-5").
// Infinities and NaN are "INF", "-INF" and "NAN".
std::string FormatReal(double value);

// Decimal text such as FormatReal writes ("1.5", "-2E-3", ".5", "INF"); nothing when the
// whole text is not one number or it is out of range.
std::optional<double> ParseReal(std::string_view text);

}  // namespace zarvo
