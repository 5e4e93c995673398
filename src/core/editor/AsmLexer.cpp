/*
 * Splits one assembler line into styled tokens. LexAsmLine walks the line, takes runs of blanks
 * and ";" comments itself, and hands every other token to TakeAsmToken. TakeAsmToken tells
 * registers, labels, numbers, strings, directives and one-character symbols apart. Each line is
 * read on its own, and no state crosses from one line to the next.
 */
#include "core/editor/AsmLexer.h"

namespace zarvo {
namespace lexing {

bool IsAsmRegister(std::string_view word) {
  // A one-letter word is decided here, so "r" alone is no register.
  if (word.size() == 1) return std::string_view("xyzXYZ").find(word[0]) != std::string_view::npos;
  if (word.empty() || word.size() > 3 || (word[0] != 'r' && word[0] != 'R')) return false;
  int number = 0;
  for (char digit : word.substr(1)) {
    if (!IsDigit(digit)) return false;
    number = number * 10 + (digit - '0');
  }
  // "R15" gives 1*10+5 = 15 and is a register; "r32" is over 31.
  return number <= 31 && !(word.size() == 3 && word[1] == '0');  // "r07" is no register
}

void TakeAsmToken(TLineCursor& cursor, const TAsmStyle& style, bool statementStart) {
  const std::size_t start = cursor.Pos();
  const char c = cursor.Peek();
  if (IsWordStart(c)) {
    cursor.SkipWhile(IsWordChar);
    if (IsAsmRegister(cursor.TextFrom(start))) return cursor.Emit(start, tkRegister);
    // The register test comes first, so "r5:" stays a register. The colon is not part of a label
    // and becomes a symbol of its own on the next call.
    return cursor.Emit(start, statementStart && cursor.Peek() == ':' ? tkLabel : style.word);
  }
  if (IsDigit(c)) return cursor.TakeDigitNumber();
  if (c == '$') return cursor.TakePrefixedNumber(IsHexDigit, style.symbol);
  if (c == '"' || c == '\'') return cursor.TakeQuoted(c, false);
  // ".org", ".db": a point after a name or a bracket selects a field instead.
  const char before = cursor.Before();
  // A point with no word after it, as in ". ", falls through to a one-character symbol.
  if (c == '.' && IsWordStart(cursor.Peek(1)) && !IsWordChar(before) && before != ')' && before != ']') {
    cursor.Advance();
    cursor.SkipWhile(IsWordChar);
    return cursor.Emit(start, tkDirective);
  }
  cursor.Advance();
  cursor.Emit(start, style.symbol);
}

}  // namespace lexing

TLexState LexAsmLine(std::string_view line, TLexState, std::vector<TToken>& out) {
  using namespace lexing;
  constexpr TAsmStyle kListingStyle{tkIdentifier, tkSymbol};
  TLineCursor cursor(line, out);
  // Only the first token that is neither blank nor comment may be a label; leading blanks leave
  // the flag set.
  bool statementStart = true;
  while (!cursor.AtEnd()) {
    const std::size_t start = cursor.Pos();
    const char c = cursor.Peek();
    if (IsBlank(c)) {
      cursor.TakeBlanks();
    } else if (c == ';') {
      cursor.SkipToEnd();
      cursor.Emit(start, tkAsmComment);
    } else {
      TakeAsmToken(cursor, kListingStyle, statementStart);
      statementStart = false;
    }
  }
  // The incoming state is ignored and every line ends plain, so restyling one line never changes
  // the next.
  return lsPlain;
}

}  // namespace zarvo
