/*
 * Tests FormatSymbolValue, which turns a symbol's raw value into display text chosen by its type
 * and mode. Integer types wrap to their width in decimal mode, floats take the low 32 bits as a
 * single-precision number, and 64-bit fixed-point values show nine cut decimals. Bit sets and
 * enumerations print member names from the attached enumeration, and types without a text form
 * show "...".
 */
#include "core/symbols/SymbolValueText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace zarvo {
namespace {

// One table row: the type and mode set on the symbol, the raw value stored in vAdr, and the
// expected text.
struct TValueCase {
  TVarType type;
  TVarMode mode;
  int64_t value;
  const char* text;
};

// The empty fourth member tests a named position that has no text.
tEnumDef Colors() {
  tEnumDef colors;
  colors.enName = "TColor";
  colors.enMemb = {"Red", "Green", "Blue", ""};
  return colors;
}

// The table shows several rules. dtInteger 65535 wraps to -1 in decimal mode but stays $FFFF in
// hex mode. dtInt8 200 prints -56, yet its hex form is four digits wide. dtLongWord 0x1FFFFFFFF
// keeps its low 32 bits, giving 4294967295. Any non-zero boolean is "true" whatever the mode. A
// zero pointer prints NIL, and a non-zero one prints hex.
TEST(FormatSymbolValue, EveryTypeInItsModes) {
  const TValueCase cases[] = {
      {dtByte, mtDec, 18, "18"},
      {dtByte, mtHex, 18, "$12"},
      {dtSema, mtHex, 300, "$12C"},  // the width is a minimum
      {dtSysTimer8, mtDec, 7, "7"},
      {dtChar, mtChar, 65, "A"},
      {dtChar, mtChar, 10, "#10"},
      {dtChar, mtChar, 128, "#128"},
      {dtChar, mtHex, 10, "$0A"},
      {dtChar, mtDec, 65, "#65"},
      {dtChar, mtString, 0xE9, "\xC3\xA9"},  // any other mode: the character, Latin-1
      {dtBoolean, mtBool, 0, "false"},
      {dtBoolean, mtHex, 2, "true"},
      {dtDevLock, mtBool, 1, "true"},
      {dtBit8, mtBool, 0, "false"},
      {dtBit16, mtDec, 256, "true"},
      {dtInteger, mtDec, 65535, "-1"},
      {dtInteger, mtHex, 65535, "$FFFF"},
      {dtInteger, mtDec, 32767, "32767"},
      {dtInteger, mtDec, -5, "-5"},
      {dtWord, mtDec, 1000, "1000"},
      {dtWord, mtHex, 1000, "$03E8"},
      {dtFile, mtHex, 2, "$0002"},
      {dtSysTimer, mtDec, 40000, "40000"},
      {dtPointer, mtDec, 0, "NIL"},
      {dtPointer, mtDec, 0x1234, "$1234"},
      {dtPtrRef, mtHex, 0, "NIL"},
      {dtLongInt, mtDec, -1, "-1"},
      {dtLongInt, mtHex, 0x12345, "$00012345"},
      {dtLongInt, mtHex, -1, "$FFFFFFFFFFFFFFFF"},
      {dtLongWord, mtDec, 0x1FFFFFFFF, "4294967295"},
      {dtLongWord, mtHex, 0xABC, "$00000ABC"},
      {dtSysTimer32, mtDec, -1, "4294967295"},
      {dtFloat, mtFloat, 0x3FC00000, "1.5"},
      {dtFloat, mtDec, 0x3DCCCCCD, "0.1"},
      {dtFloat, mtFloat, 0xC0200000, "-2.5"},
      {dtFloat, mtFloat, 0x4B3C614E, "12345678"},
      {dtFloat, mtFloat, 0x4CEB79A3, "1.2345679E8"},
      {dtFloat, mtFloat, 0x61021AB1, "1.5E20"},
      {dtFloat, mtFloat, 0x3727C5AC, "9.9999997E-6"},
      {dtFloat, mtFloat, 0x40490FDB, "3.1415927"},
      {dtFloat, mtFloat, 0x7FC00000, "NAN"},
      {dtFloat, mtFloat, 0xFF800000, "-INF"},
      {dtFloat, mtFloat, 0x100000000, "0"},  // only the low 32 bits count
      {dtFloat, mtHex, 0x3FC00000, "$3FC00000"},
      {dtInt64, mtDec, -2, "-2"},
      {dtInt64, mtHex, -2, "$FFFFFFFFFFFFFFFE"},
      {dtFix64, mtDec, 0x180000000, "1.5"},
      {dtFix64, mtDec, 0, "0.0"},
      {dtFix64, mtDec, -0x140000000, "-1.25"},
      {dtFix64, mtDec, 0x100000001, "1.0"},         // 1 + 2^-32: nine decimals, zeros dropped
      {dtFix64, mtDec, 0x55555555, "0.333333333"},  // cut, not rounded
      {dtFix64, mtDec, 0xFFFFFFFF, "0.999999999"},
      {dtFix64, mtDec, std::numeric_limits<int64_t>::min(), "-2147483648.0"},
      {dtFix64, mtHex, 0x180000000, "$0000000180000000"},
      {dtString, mtString, 5, ""},
      {dtPipe, mtHex, 3, "3"},
      {dtInt8, mtDec, 200, "-56"},
      {dtInt8, mtHex, 200, "$00C8"},
      {dtNone, mtDec, 1, "..."},
      {dtWord64, mtHex, 1, "..."},
      {dtDouble, mtFloat, 1, "..."},
      {dtArray, mtNone, 1, "..."},
      {dtRecord, mtNone, 1, "..."},
      {dtProc, mtNone, 1, "..."},
      {dtFunc, mtNone, 1, "..."},
      {dtProcess, mtNone, 1, "..."},
      {dtTask, mtNone, 1, "..."},
      {static_cast<TVarType>(99), mtDec, 1, "..."},
  };
  // Each case fills a fresh tSymbDef, so nothing carries over from the previous row. The raw value
  // is passed in vAdr.
  for (const TValueCase& c : cases) {
    tSymbDef r;
    r.vVarType = c.type;
    r.vVarMode = c.mode;
    r.vAdr = c.value;
    EXPECT_EQ(FormatSymbolValue(r), c.text)
        << "type " << int(c.type) << " mode " << int(c.mode) << " value " << c.value;
  }
}

// Bit n names member n. 5 is bits 0 and 2, giving Red and Blue. 0x108 sets bit 8, which is
// dropped, and bit 3, whose name is empty, so the result is "[" + "" + "]". Enumerations use the
// low byte of the value, so 257 and -255 both give position 1.
TEST(FormatSymbolValue, BitSetsAndEnumerationsByName) {
  tEnumDef colors = Colors();
  const TValueCase cases[] = {
      {dtBitSet8, mtEnum, 5, "[Red, Blue]"}, {dtBitSet8, mtEnum, 0, "[]"},
      {dtBitSet8, mtEnum, 0x108, "[]"},   // bits above the set's size are not shown
      {dtBitSet8, mtEnum, 9, "[Red, ]"},  // a bit without a member name
      {dtBitSet8, mtHex, 5, "$05"},          {dtBitSet16, mtHex, 5, "$0005"},
      {dtEnum, mtEnum, 1, "Green"},          {dtEnum, mtEnum, 257, "Green"},  // position modulo 256
      {dtEnum, mtEnum, -255, "Green"},       {dtEnum, mtEnum, 3, "[...]"},    // empty name
      {dtEnum, mtEnum, 40, "[...]"},                                          // past the named members
  };
  for (const TValueCase& c : cases) {
    tSymbDef r;
    r.vVarType = c.type;
    r.vVarMode = c.mode;
    r.vAdr = c.value;
    // colors outlives every call in the loop, so the pointer stays valid for each of them.
    r.vEnumDef = &colors;
    EXPECT_EQ(FormatSymbolValue(r), c.text) << "type " << int(c.type) << " value " << c.value;
  }
}

TEST(FormatSymbolValue, WithoutEnumerationSetsShowBitNumbersAndEnumsNothing) {
  tSymbDef r;
  r.vVarType = dtBitSet16;
  r.vVarMode = mtEnum;
  r.vAdr = 0x8001;
  // Without an enumeration the bit set lists bit numbers: 0x8001 has bits 0 and 15.
  EXPECT_EQ(FormatSymbolValue(r), "[0, 15]");
  r.vVarType = dtEnum;
  EXPECT_EQ(FormatSymbolValue(r), "");
}

}  // namespace
}  // namespace zarvo
