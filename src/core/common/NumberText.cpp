/*
 * Converts numbers to and from settings text with std::from_chars and std::to_chars, which never
 * consult the locale. ParseInt32 strips the sign and hex prefix and hands the digits to
 * ParseDigits, which checks them against a limit; FormatReal rebuilds to_chars' scientific output
 * into plain or E-notation text, which ParseReal reads back.
 */
#include "core/common/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace zarvo {

namespace {
// Used as 14 digits after the point in scientific form, 15 significant digits in all, and as the
// widest integer part printed without an exponent.
constexpr int kSignificantDigits = 15;

// Whole text as unsigned digits in a base; nothing on an empty text, a stray character or
// a value beyond limit.
std::optional<uint64_t> ParseDigits(std::string_view text, int base, uint64_t limit) {
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > limit) return std::nullopt;
  return value;
}
}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) return std::nullopt;  // "+-5"

  const bool hex = text.starts_with('$') || text.starts_with("0x") || text.starts_with("0X");
  if (hex) {
    const auto value = ParseDigits(text.substr(text[0] == '$' ? 1 : 2), 16, 0xFFFFFFFFu);
    if (!value) return std::nullopt;
    // The sign is applied modulo 2^32: "-$1" gives 0xFFFFFFFF, that is -1, and "-$80000000" gives
    // the lowest int32.
    const auto bits = static_cast<uint32_t>(negative ? 0u - *value : *value);
    return static_cast<int32_t>(bits);  // two's complement, as the bits say
  }
  // The negative limit is one larger, so "-2147483648" converts while "2147483648" does not.
  const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
  const auto value = ParseDigits(text, 10, limit);
  if (!value) return std::nullopt;
  return static_cast<int32_t>(negative ? -static_cast<int64_t>(*value) : *value);
}

std::string FormatReal(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  // Negative zero also compares equal here and prints as "0".
  if (value == 0) return "0";

  // d.dddddddddddddde±x rounded to the significant digits, whatever the locale.
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view scientific(buffer, result.ptr - buffer);
  const bool negative = scientific[0] == '-';
  const auto e = scientific.find('e');
  std::string digits;
  // Collects the mantissa digits, then drops trailing zeros: 1234.5 comes out as
  // "1.23450000000000e+03", giving digits "12345" and exponent 3.
  for (char c : scientific.substr(0, e))
    if (c >= '0' && c <= '9') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int exponent = 0;
  // from_chars takes no "+" before the exponent, so it is skipped; "e-05" reads as -5.
  std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), scientific.data() + scientific.size(),
                  exponent);

  std::string text = negative ? "-" : "";
  const int integerDigits = exponent + 1;  // digits before the point in plain form
  // For 1234.5, integerDigits 4 gives "1234" then ".5"; 0.00025 (integerDigits -3) stays plain as
  // "0.00025", while 1e-5 (integerDigits -4) and 1.5e20 (integerDigits 21) take the E form.
  if (integerDigits > kSignificantDigits || integerDigits < -3) {
    text += digits[0];
    if (digits.size() > 1) text += "." + digits.substr(1);
    text += "E" + std::to_string(exponent);
  } else if (integerDigits <= 0) {
    text += "0." + std::string(static_cast<std::size_t>(-integerDigits), '0') + digits;
  } else {
    // Pads with zeros when there are fewer significant digits than integer digits, so 100 (digits
    // "1", exponent 2) prints as "100".
    if (digits.size() < static_cast<std::size_t>(integerDigits)) digits.resize(integerDigits, '0');
    text += digits.substr(0, integerDigits);
    if (digits.size() > static_cast<std::size_t>(integerDigits)) text += "." + digits.substr(integerDigits);
  }
  return text;
}

std::optional<double> ParseReal(std::string_view text) {
  // from_chars takes "-" but not "+" as sign, and "inf", "nan" in any letter case.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return std::nullopt;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Empty text and text beyond the double range also fail here and give nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace zarvo
