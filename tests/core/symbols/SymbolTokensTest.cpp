/*
 * Tests the token readers of the symbol-file parser. Numbers come in decimal or "$" hex form, and
 * 0 stands for a failed conversion. A TSymbolCursor walks one declaration line, and each reader
 * continues where the previous one stopped, so the order of the calls in a test is part of what it
 * checks. TakeLineNumber finds the trailing ";line" number, and Argument picks one field of a code
 * record by its position.
 */
#include "core/symbols/SymbolTokens.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

// The sixteen F's fill all 64 bits, so the value wraps to -1. One more hex digit, or one past
// INT64_MAX in decimal, no longer fits and gives 0.
TEST(SymbolTokens, Numbers) {
  const struct {
    const char* token;
    int64_t value;
  } cases[] = {
      {"12", 12},
      {"-5", -5},
      {"$FF", 255},
      {"$ff", 255},
      {"$", -1},  // no value
      {"$FFFFFFFFFFFFFFFF", -1},
      {"$1FFFFFFFFFFFFFFFF", 0},  // more than 64 bits
      {"9223372036854775807", INT64_MAX},
      {"9223372036854775808", 0},
      {"4000000000", 4000000000},
      {"12abc", 0},
      {"", 0},
      {"-", 0},
      {"--5", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberValue(c.token), c.value) << c.token;
  // In 32 bits "$FFFFFFFF" wraps to -1, and 4000000000 is too large, so it fails with 0.
  EXPECT_EQ(NumberValue32("$"), -1);
  EXPECT_EQ(NumberValue32("$FFFFFFFF"), -1);
  EXPECT_EQ(NumberValue32("4000000000"), 0);
}

TEST(SymbolTokens, ASizeWordBeforeANumberIsPassedOver) {
  TSymbolCursor c{"x, BYTE, 5 | WORD $10, LONGWORD, CHAR, 7, FLOAT"};
  // Position 1 skips the leading "x", so the first read starts at ", BYTE, 5".
  c.pos = 1;
  EXPECT_EQ(ReadNumber(c), 5);
  EXPECT_EQ(ReadNumber(c), 16);
  EXPECT_EQ(ReadNumber(c), 0);  // only one word is passed over
  EXPECT_EQ(ReadNumber(c), 7);
  EXPECT_EQ(ReadNumber(c), 0);  // FLOAT is no size word
}

TEST(SymbolTokens, TrailingLineNumber) {
  const struct {
    const char* rest;
    bool found;
    int32_t line;
  } cases[] = {
      {";12", true, 12},    {", extra, more;7", true, 7},
      {",a;b;9", true, 0},  // the number read is "b"
      {";WORD 3", true, 3}, {"", false, 0},
      {";", false, 0},      {", no semicolon", false, 0},
      {" ;12", false, 0},  // only at a "," or ";"
  };
  for (const auto& c : cases) {
    TSymbolCursor cursor{c.rest};
    // The line starts at 0 and the expected 0 of the not-found cases shows that TakeLineNumber
    // leaves it unchanged.
    int32_t line = 0;
    EXPECT_EQ(TakeLineNumber(cursor, line), c.found) << c.rest;
    EXPECT_EQ(line, c.line) << c.rest;
  }
}

TEST(SymbolTokens, ReadersOfOneDeclaration) {
  // The readers take the name, then the type, then the bank word, then the number, and they stop
  // at the ";" before the line number.
  TSymbolCursor c{"VAR  Counter, WORD, BANK2, $0100;10"};
  EXPECT_EQ(NameAfterKeyword(c), "Counter");
  EXPECT_EQ(TypeKeyword(c), "WORD");
  EXPECT_EQ(Word(c), "BANK2");
  EXPECT_EQ(ReadNumber(c), 0x100);
  EXPECT_EQ(c.At(), ';');
  TSymbolCursor unit{"UNIT Uart;"};
  EXPECT_EQ(NameAfterKeyword(unit), "Uart");
  TSymbolCursor sym{"SYM Demo.Table, $12"};
  // Position 3 skips "SYM", and SymWord splits the qualified name at the ".".
  sym.pos = 3;
  EXPECT_EQ(SymWord(sym), "Demo");
  EXPECT_EQ(SymWord(sym), "Table");
  EXPECT_EQ(NumberToken(sym), "$12");
}

TEST(SymbolTokens, ArgumentsOfCodeRecords) {
  // Index 1 is the first field after the keyword. A text field has value 0, a lone "$" gives -1 as
  // in NumberValue, and an index past the end gives empty text.
  EXPECT_EQ(Argument("LINE 12 0 $0040", 1).value, 12);
  EXPECT_EQ(Argument("LINE 12 0 $0040", 3).value, 0x40);
  EXPECT_EQ(Argument("FUNC DoIt, 0, $1235;", 1).text, "DoIt");
  EXPECT_EQ(Argument("FUNC DoIt, 0, $1235;", 1).value, 0);
  EXPECT_EQ(Argument("FUNC DoIt, 0, $1235;", 3).value, 0x1235);
  EXPECT_EQ(Argument(".SECTION  CODE   $0100  $", 3).value, -1);
  EXPECT_EQ(Argument("LINE", 2).text, "");
}

}  // namespace
}  // namespace zarvo
