#pragma once
// The readers of the symbol file's lines. Each reader first skips some characters, then
// reads up to (not including) a delimiter, and always stops at the end of the line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/common/Text.h"  // SplitLines, for the lines these readers work on

namespace zarvo {

// A position in one line; positions count from 0 here.
struct TSymbolCursor {
  std::string_view line;
  std::size_t pos = 0;

  char At() const { return pos < line.size() ? line[pos] : '\0'; }
};

// Declared names and the names of FILE, PROGRAM, UNIT, IMPLEMENT: from the start of the
// line, past the keyword and the blanks after it.
std::string_view NameAfterKeyword(TSymbolCursor& c);
// The word after the file name in FILE: blanks skipped first.
std::string_view NextWord(TSymbolCursor& c);
// Memory words, type names after a type keyword, member names: blanks, ",", ";", "="
// skipped first.
std::string_view Word(TSymbolCursor& c);
// A type keyword: blanks and "," skipped first.
std::string_view TypeKeyword(TSymbolCursor& c);
// The token of a number: blanks, ",", "=" and "|" skipped first.
std::string_view NumberToken(TSymbolCursor& c);
// A number; a size word (BYTE, WORD, ...) in its place is passed over.
int64_t ReadNumber(TSymbolCursor& c);
// Names in SYM records: blanks, ",", ".", ";", "=" skipped first and ending the name.
std::string_view SymWord(TSymbolCursor& c);

// Decimal, or hexadecimal after "$"; a lone "$" means no value: -1; anything else: 0.
int64_t NumberValue(std::string_view token);
// The same in 32 bits.
int32_t NumberValue32(std::string_view token);

// Argument n (from 1) of a code-part or memory-map record: the word after the keyword
// and n - 1 further blank-separated words, up to a blank, "," or ";".
struct TArgument {
  std::string_view text;
  int32_t value;
};
TArgument Argument(std::string_view line, int n);

// The source line at the end of a declaration: past any ","-fields, ";" and a number.
// False, with line unchanged, when the line has none.
bool TakeLineNumber(TSymbolCursor& c, int32_t& line);

// ASCII letter case ignored; pattern is upper case.
bool StartsWithUpper(std::string_view text, std::string_view pattern);
bool ContainsUpper(std::string_view text, std::string_view pattern);

}  // namespace zarvo
