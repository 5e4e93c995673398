/*
 * Reads tokens from one line of the symbol file through a cursor that each call moves forward, so
 * successive calls walk the line field by field. All readers share Read, differing only in the
 * characters skipped first and those that end the token. Number tokens go through NumberValue,
 * which accepts signs and "$" or "0x" hexadecimal and gives 0 for anything malformed. Argument and
 * TakeLineNumber locate fields by position, and the upper-case matchers compare while folding only
 * ASCII letters of the text.
 */
#include "core/symbols/SymbolTokens.h"

#include <array>
#include <charconv>

#include "core/common/NumberText.h"

namespace zarvo {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Returns a view into c.line, valid only while the line's storage lives; at the end of the line it
// returns an empty view.
template <class Skip, class Stop>
std::string_view Read(TSymbolCursor& c, Skip skip, Stop stop) {
  while (c.pos < c.line.size() && skip(c.line[c.pos])) ++c.pos;
  // The token starts after the skipped characters, and pos is left on the delimiter, so the next
  // reader can skip it.
  const std::size_t begin = c.pos;
  while (c.pos < c.line.size() && !stop(c.line[c.pos])) ++c.pos;
  return c.line.substr(begin, c.pos - begin);
}

bool EndsName(char c) { return IsBlank(c) || c == ',' || c == ';' || c == '='; }
bool EndsNumber(char c) { return IsBlank(c) || c == ',' || c == ';' || c == '|'; }
// SymWord skips and stops on the same set, so "A.B" yields "A", then "B".
bool EndsSymWord(char c) { return EndsName(c) || c == '.'; }

// Words that may stand before a number and are passed over.
constexpr std::array<std::string_view, 8> kSizeWords = {"BYTE", "CHAR",    "WORD",     "INTEGER",
                                                        "INT8", "LONGINT", "LONGWORD", "WORD64"};

// Only a to z change; other bytes, UTF-8 ones included, stay as they are.
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c; }

}  // namespace

std::string_view NameAfterKeyword(TSymbolCursor& c) {
  // pos is reset, so the result does not depend on earlier reads: for "UNIT Foo;" the keyword is
  // passed and "Foo" is read, stopping at ";".
  c.pos = 0;
  while (c.pos < c.line.size() && !IsBlank(c.line[c.pos])) ++c.pos;
  return Read(c, IsBlank, EndsName);
}

std::string_view NextWord(TSymbolCursor& c) { return Read(c, IsBlank, EndsName); }

std::string_view Word(TSymbolCursor& c) {
  // Unlike NextWord, this also skips ",", ";" and "=", so it can start on a delimiter left by the
  // previous read.
  return Read(
      c, [](char ch) { return IsBlank(ch) || ch == ',' || ch == ';' || ch == '='; }, EndsName);
}

std::string_view TypeKeyword(TSymbolCursor& c) {
  return Read(
      c, [](char ch) { return IsBlank(ch) || ch == ','; }, EndsName);
}

std::string_view NumberToken(TSymbolCursor& c) {
  return Read(
      c, [](char ch) { return IsBlank(ch) || ch == ',' || ch == '=' || ch == '|'; }, EndsNumber);
}

int64_t ReadNumber(TSymbolCursor& c) {
  std::string_view token = NumberToken(c);
  // Only one size word is passed over: "WORD 16" gives 16.
  for (std::string_view word : kSizeWords) {
    if (token == word) {
      token = NumberToken(c);
      break;
    }
  }
  return NumberValue(token);
}

std::string_view SymWord(TSymbolCursor& c) { return Read(c, EndsSymWord, EndsSymWord); }

int64_t NumberValue(std::string_view token) {
  // Only the exact token "$" means -1; "-$" leaves an empty remainder and gives 0.
  if (token == "$") return -1;
  const bool negative = token.starts_with('-');
  if (negative || token.starts_with('+')) token.remove_prefix(1);
  const bool hex = token.starts_with('$') || token.starts_with("0x") || token.starts_with("0X");
  if (hex) token.remove_prefix(token[0] == '$' ? 1 : 2);
  // A second sign, as in "+-5", gives 0.
  if (token.empty() || token[0] == '+' || token[0] == '-') return 0;  // from_chars takes a "-"
  uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), magnitude, hex ? 16 : 10);
  // Trailing characters reject the whole token: "12ab" in decimal gives 0.
  if (error != std::errc() || end != token.data() + token.size()) return 0;
  // Hexadecimal may use all 64 bits; decimal must fit the signed range.
  if (!hex && magnitude > (negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1)) return 0;
  // Negation wraps in unsigned arithmetic, so "-$10" gives -16 and "$FFFFFFFFFFFFFFFF" gives -1.
  return static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
}

int32_t NumberValue32(std::string_view token) {
  if (token == "$") return -1;
  return ParseInt32(token).value_or(0);
}

TArgument Argument(std::string_view line, int n) {
  TSymbolCursor c{line};
  // For "X 10 20;" and n = 2, "X" and "10" are passed over and "20" is read, with value 20.
  for (int word = 0; word < n; ++word) {  // the keyword, then n - 1 words
    while (c.pos < line.size() && IsBlank(line[c.pos])) ++c.pos;
    while (c.pos < line.size() && !IsBlank(line[c.pos])) ++c.pos;
  }
  const std::string_view text = Read(c, IsBlank, [](char ch) { return IsBlank(ch) || ch == ',' || ch == ';'; });
  return {text, NumberValue32(text)};
}

bool TakeLineNumber(TSymbolCursor& c, int32_t& line) {
  // Each ","-field is skipped up to the next ",", ";" or line break, so ", a, b;42" arrives at
  // ";42".
  while (c.At() == ',') {
    ++c.pos;
    while (c.pos < c.line.size() && c.line[c.pos] != ',' && c.line[c.pos] != ';' && c.line[c.pos] != '\r' &&
           c.line[c.pos] != '\n')
      ++c.pos;
  }
  // On false the cursor may already stand past the skipped fields.
  if (c.At() != ';' || c.pos + 1 >= c.line.size() || c.line[c.pos + 1] == '\r' || c.line[c.pos + 1] == '\n')
    return false;
  ++c.pos;
  line = static_cast<int32_t>(ReadNumber(c));
  return true;
}

bool StartsWithUpper(std::string_view text, std::string_view pattern) {
  if (text.size() < pattern.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i)
    if (UpperAscii(text[i]) != pattern[i]) return false;
  return true;
}

bool ContainsUpper(std::string_view text, std::string_view pattern) {
  if (pattern.empty()) return true;
  for (std::size_t i = 0; i + pattern.size() <= text.size(); ++i)
    if (UpperAscii(text[i]) == pattern[0] && StartsWithUpper(text.substr(i), pattern)) return true;
  return false;
}

}  // namespace zarvo
