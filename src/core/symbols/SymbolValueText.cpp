/*
 * Turns a record's raw value vAdr into display text according to its type and display mode.
 * FormatSymbolValue chooses a helper per type: integers go through DecOrHex with a sign fold where
 * needed, while characters, floats, fixed point, bit sets and enumerations have their own
 * formatters. Hex output always shows the bits of vAdr itself, padded to a minimum width for the
 * type, and mtDec gives decimal. The helpers read only the record and its enumeration, if any.
 */
#include "core/symbols/SymbolValueText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/common/NumberText.h"
#include "core/common/Text.h"

namespace zarvo {

namespace {

// "$" and at least width upper-case digits of the value's bits.
std::string Hex(int64_t value, int width) {
  char buffer[24];
  // The width is a minimum: Hex(10, 4) gives "$000A", while Hex(-1, 2) shows all 64 bits as
  // sixteen F digits.
  std::snprintf(buffer, sizeof buffer, "$%0*llX", width, static_cast<unsigned long long>(static_cast<uint64_t>(value)));
  return buffer;
}

std::string DecOrHex(const tSymbDef& r, int64_t decimal, int width) {
  // Hex ignores the decimal argument and shows vAdr: an Integer holding 65535 shows -1 under mtDec
  // but "$FFFF" under mtHex.
  return r.vVarMode == mtDec ? std::to_string(decimal) : Hex(r.vAdr, width);
}

// The character of the value's low byte, read as Latin-1.
std::string CharOf(int64_t value) {
  std::string text;
  AppendUtf8(text, static_cast<char32_t>(value & 0xFF));
  return text;
}

std::string CharText(const tSymbDef& r) {
  const int64_t v = r.vAdr;
  switch (r.vVarMode) {
    case mtDec: return "#" + std::to_string(v);
    case mtHex: return Hex(v, 2);
    // Outside 32 to 127, mtChar falls back to the "#" form, so 10 shows "#10".
    case mtChar: return v >= 32 && v <= 127 ? CharOf(v) : "#" + std::to_string(v);
    default: return CharOf(v);
  }
}

// General format with 8 significant digits: plain while the digits before the point fit
// and the value is not below 0.0001, else scientific ("1.5E20", "1E-5").
std::string SingleText(float single) {
  constexpr int kDigits = 8;
  const double value = single;
  if (!std::isfinite(value) || value == 0) return FormatReal(value);
  char buffer[32];
  // Scientific with 7 decimals rounds to 8 significant digits, and its exponent decides the form:
  // 123.456 gives exponent 2.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, kDigits - 1).ptr;
  const char* e = std::find(buffer, end, 'e');
  int exponent = 0;
  std::from_chars(e + 1 + (e[1] == '+'), end, exponent);
  double rounded = 0;
  // With up to 8 digits before the point, the rounded number is parsed back and formatted plainly.
  if (exponent + 1 <= kDigits) {
    std::from_chars(buffer, end, rounded);
    return FormatReal(rounded);  // plain, or scientific for the small ones
  }
  // Beyond that, 1.5e20 gives mantissa 1.5 and exponent 20, joined with "E".
  double mantissa = 0;
  std::from_chars(buffer, e, mantissa);
  return FormatReal(mantissa) + "E" + std::to_string(exponent);
}

std::string FloatText(const tSymbDef& r) {
  if (r.vVarMode == mtHex) return Hex(r.vAdr, 8);
  // The low 32 bits of vAdr are taken as the bit pattern of a single-precision float.
  const auto bits = static_cast<uint32_t>(r.vAdr);
  float single;
  std::memcpy(&single, &bits, sizeof single);
  return SingleText(single);
}

// Signed 32.32 fixed point; the fraction to nine decimals without trailing zeros.
std::string Fix64Text(const tSymbDef& r) {
  if (r.vVarMode != mtDec) return Hex(r.vAdr, 16);
  const bool negative = r.vAdr < 0;
  uint64_t magnitude = static_cast<uint64_t>(r.vAdr);
  // The magnitude of a negative value is formatted, and the sign is added in front at the end.
  if (negative) magnitude = 0 - magnitude;
  char buffer[32];
  std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(magnitude & 0xFFFFFFFFu) / 4294967296.0,
                std::chars_format::fixed, 10);
  // The low 32 bits over 2^32 give the fraction: for vAdr = 3 << 31, the integer part is 1 and
  // "0.5000000000" yields "500000000", trimmed to "5", so the text is "1.5".
  std::string fraction(buffer + 2, 9);  // after "0."
  while (fraction.size() > 1 && fraction.back() == '0') fraction.pop_back();
  return (negative ? "-" : "") + std::to_string(magnitude >> 32) + "." + fraction;
}

std::string BitSetText(const tSymbDef& r, int bits) {
  if (r.vVarMode == mtHex) return Hex(r.vAdr, bits / 4);
  std::string text = "[";
  for (int bit = 0; bit < bits; ++bit) {
    // For vAdr 5 without an enumeration, bits 0 and 2 are set, giving "[0, 2]".
    if (((r.vAdr >> bit) & 1) == 0) continue;
    if (text.size() > 1) text += ", ";
    // Without an enumeration the set shows its bit numbers.
    text += r.vEnumDef ? r.vEnumDef->Member(bit) : std::to_string(bit);
  }
  return text + "]";
}

std::string EnumText(const tSymbDef& r) {
  if (!r.vEnumDef) return "";
  // Only the low byte picks the member; a position without a name shows "[...]".
  const std::string& name = r.vEnumDef->Member(r.vAdr & 0xFF);
  return name.empty() ? "[...]" : name;
}

}  // namespace

std::string FormatSymbolValue(const tSymbDef& r) {
  const int64_t v = r.vAdr;
  switch (r.vVarType) {
    case dtByte:
    case dtSema:
    case dtSysTimer8: return DecOrHex(r, v, 2);
    case dtChar: return CharText(r);
    case dtBoolean:
    case dtDevLock:
    case dtBit8:
    case dtBit16: return v == 0 ? "false" : "true";
    // Values above 32767 are folded to negative: 65535 gives -1.
    case dtInteger: return DecOrHex(r, v > 32767 ? v - 65536 : v, 4);
    case dtWord:
    case dtFile:
    case dtSysTimer: return DecOrHex(r, v, 4);
    case dtPointer:
    case dtPtrRef: return v == 0 ? "NIL" : Hex(v, 4);
    case dtLongInt: return DecOrHex(r, v, 8);
    case dtLongWord:
    // Only the low 32 bits count as unsigned, so the decimal text is never negative.
    case dtSysTimer32: return DecOrHex(r, static_cast<uint32_t>(v), 8);
    case dtFloat: return FloatText(r);
    case dtInt64: return DecOrHex(r, v, 16);
    case dtFix64: return Fix64Text(r);
    case dtString: return "";
    case dtBitSet8: return BitSetText(r, 8);
    case dtBitSet16: return BitSetText(r, 16);
    case dtEnum: return EnumText(r);
    case dtPipe: return std::to_string(v);
    // Values above 127 are folded: 200 gives -56, while hex still shows 4 digits of vAdr.
    case dtInt8: return DecOrHex(r, v > 127 ? v - 256 : v, 4);
    default: return "...";
  }
}

}  // namespace zarvo
