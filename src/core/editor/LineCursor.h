#pragma once
// The reading position in one line and the character classes both lexers share.
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/editor/SourceLexer.h"

// Shared by the line lexers only.
namespace zarvo::lexing {

// Blanks are the space and every control character (tabs, a stray carriage return).
inline bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
inline bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Bytes above ASCII belong to words, so a UTF-8 letter never splits a name.
inline bool IsWordStart(char c) { return IsLetter(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80; }
inline bool IsWordChar(char c) { return IsWordStart(c) || IsDigit(c); }

class TLineCursor {
 public:
  TLineCursor(std::string_view line, std::vector<TToken>& out) : FLine(line), FOut(out) {}

  bool AtEnd() const { return FPos >= FLine.size(); }
  std::size_t Pos() const { return FPos; }
  // The character `ahead` places on; NUL past the end.
  char Peek(std::size_t ahead = 0) const { return FPos + ahead < FLine.size() ? FLine[FPos + ahead] : '\0'; }
  bool LooksAt(std::string_view text) const { return FLine.substr(FPos).starts_with(text); }
  std::string_view TextFrom(std::size_t start) const { return FLine.substr(start, FPos - start); }
  // The previous character; NUL at the line start.
  char Before() const { return FPos > 0 ? FLine[FPos - 1] : '\0'; }

  void Advance(std::size_t count = 1) { FPos += count; }
  template <class Predicate>
  void SkipWhile(Predicate keep) {
    while (FPos < FLine.size() && keep(FLine[FPos])) ++FPos;
  }
  // Moves just past `end`, or to the line's end; whether `end` was found.
  bool SkipPast(std::string_view end) {
    const std::size_t found = FLine.find(end, FPos);
    FPos = found == std::string_view::npos ? FLine.size() : found + end.size();
    return found != std::string_view::npos;
  }
  void SkipToEnd() { FPos = FLine.size(); }
  // The word that starts here (empty when none does), without moving.
  std::string_view WordAhead() const {
    std::size_t end = FPos;
    while (end < FLine.size() && IsWordChar(FLine[end])) ++end;
    return IsWordStart(Peek()) ? FLine.substr(FPos, end - FPos) : std::string_view();
  }

  // The text from `start` to the current position becomes one token.
  void Emit(std::size_t start, TTokenKind kind) { FOut.push_back({start, FPos - start, kind}); }

  // A run of blanks as one token.
  void TakeBlanks() {
    const std::size_t start = FPos;
    SkipWhile(IsBlank);
    Emit(start, tkSpace);
  }
  // A number starting with a digit: digits, a fraction when a digit follows the point (so
  // "1..9" stays a range), an exponent, and any letters after them, which covers "0FFH",
  // "12h", "0x1F" and "0b101".
  void TakeDigitNumber() {
    const std::size_t start = FPos;
    SkipWhile(IsDigit);
    if (Peek() == '.' && IsDigit(Peek(1))) {
      Advance();
      SkipWhile(IsDigit);
    }
    if (Peek() == 'e' || Peek() == 'E') {
      const std::size_t sign = Peek(1) == '+' || Peek(1) == '-' ? 1 : 0;
      if (IsDigit(Peek(1 + sign))) {
        Advance(1 + sign);
        SkipWhile(IsDigit);
      }
    }
    SkipWhile(IsWordChar);
    Emit(start, tkNumber);
  }
  // `prefix` and the digits that follow it form a number when there is at least one digit;
  // alone it is a symbol of `symbolKind`.
  template <class DigitTest>
  void TakePrefixedNumber(DigitTest isDigit, TTokenKind symbolKind) {
    const std::size_t start = FPos;
    Advance();
    SkipWhile(isDigit);
    Emit(start, FPos - start > 1 ? tkNumber : symbolKind);
  }
  // A string between `quote`s; without its closing quote it runs to the line's end as an
  // error. With `doubledQuotes` two quotes in a row stand for one inside the string.
  void TakeQuoted(char quote, bool doubledQuotes) {
    const std::size_t start = FPos;
    Advance();
    for (;;) {
      SkipWhile([quote](char c) { return c != quote; });
      if (AtEnd()) return Emit(start, tkError);
      Advance();
      if (!doubledQuotes || Peek() != quote) return Emit(start, tkString);
      Advance();
    }
  }

 private:
  std::string_view FLine;
  std::size_t FPos = 0;
  std::vector<TToken>& FOut;
};

}  // namespace zarvo::lexing
