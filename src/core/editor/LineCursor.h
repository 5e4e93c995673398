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
inline bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
inline bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Bytes above ASCII belong to words, so a UTF-8 letter never splits a name.
inline bool IsWordStart(char c) {
  return IsLetter(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
inline bool IsWordChar(char c) { return IsWordStart(c) || IsDigit(c); }

class TLineCursor {
 public:
  TLineCursor(std::string_view line, std::vector<TToken>& out) : line_(line), out_(out) {}

  bool AtEnd() const { return pos_ >= line_.size(); }
  std::size_t Pos() const { return pos_; }
  // The character `ahead` places on; NUL past the end.
  char Peek(std::size_t ahead = 0) const {
    return pos_ + ahead < line_.size() ? line_[pos_ + ahead] : '\0';
  }
  bool LooksAt(std::string_view text) const { return line_.substr(pos_).starts_with(text); }
  std::string_view TextFrom(std::size_t start) const { return line_.substr(start, pos_ - start); }
  // The previous character; NUL at the line start.
  char Before() const { return pos_ > 0 ? line_[pos_ - 1] : '\0'; }

  void Advance(std::size_t count = 1) { pos_ += count; }
  template <class Predicate>
  void SkipWhile(Predicate keep) {
    while (pos_ < line_.size() && keep(line_[pos_])) ++pos_;
  }
  // Moves just past `end`, or to the line's end; whether `end` was found.
  bool SkipPast(std::string_view end) {
    const std::size_t found = line_.find(end, pos_);
    pos_ = found == std::string_view::npos ? line_.size() : found + end.size();
    return found != std::string_view::npos;
  }
  void SkipToEnd() { pos_ = line_.size(); }
  // The word that starts here (empty when none does), without moving.
  std::string_view WordAhead() const {
    std::size_t end = pos_;
    while (end < line_.size() && IsWordChar(line_[end])) ++end;
    return IsWordStart(Peek()) ? line_.substr(pos_, end - pos_) : std::string_view();
  }

  // The text from `start` to the current position becomes one token.
  void Emit(std::size_t start, TTokenKind kind) { out_.push_back({start, pos_ - start, kind}); }

  // A run of blanks as one token.
  void TakeBlanks() {
    const std::size_t start = pos_;
    SkipWhile(IsBlank);
    Emit(start, tkSpace);
  }
  // A number starting with a digit: digits, a fraction when a digit follows the point (so
  // "1..9" stays a range), an exponent, and any letters after them, which covers "0FFH",
  // "12h", "0x1F" and "0b101".
  void TakeDigitNumber() {
    const std::size_t start = pos_;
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
    const std::size_t start = pos_;
    Advance();
    SkipWhile(isDigit);
    Emit(start, pos_ - start > 1 ? tkNumber : symbolKind);
  }
  // A string between `quote`s; without its closing quote it runs to the line's end as an
  // error. With `doubledQuotes` two quotes in a row stand for one inside the string.
  void TakeQuoted(char quote, bool doubledQuotes) {
    const std::size_t start = pos_;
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
  std::string_view line_;
  std::size_t pos_ = 0;
  std::vector<TToken>& out_;
};

}  // namespace zarvo::lexing
