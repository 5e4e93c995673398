#pragma once
// Syntax lexers for editor pages. They work one line at a time: a small state carried from
// the end of one line to the start of the next is all a line needs to know about the text
// above it, so the editor restyles only the lines an edit touches.
#include <cstddef>
#include <string_view>
#include <vector>

namespace zarvo {

// The numbers are fixed: the editor treats 2 as a word the mouse can point at and 9 as a
// compiler directive.
enum TTokenKind : int {
  tkSpace = 0,
  tkComment = 1,
  tkIdentifier = 2,
  tkReservedWord = 3,
  tkNumber = 4,
  tkString = 5,
  tkSymbol = 6,
  tkAssembler = 7,
  tkAsmComment = 8,
  tkDirective = 9,
  tkLabel = 10,
  tkRegister = 11,
  tkError = 12
};

// What is still open at the end of a line: an unfinished comment or directive (low bits)
// and, independently, an assembler block.
using TLexState = int;
constexpr TLexState lsPlain = 0;
constexpr TLexState lsBraceComment = 1;    // { ...
constexpr TLexState lsBraceDirective = 2;  // {$ ...
constexpr TLexState lsStarComment = 3;     // (* ...
constexpr TLexState lsStarDirective = 4;   // (*$ ...
constexpr TLexState lsOpenTextMask = 7;
constexpr TLexState lsInAsm = 8;  // between "asm" and "endasm"

struct TToken {
  std::size_t start;   // byte offset in the line
  std::size_t length;  // bytes
  TTokenKind kind;
};

// Tokenises one source line (without its line break) that starts in `state`. Appends one
// token per word, number, string, comment or symbol and one per run of blanks, so the
// tokens cover the whole line in order; returns the state at the line's end.
TLexState LexSourceLine(std::string_view line, TLexState state, std::vector<TToken>& out);

// Tokenises one line of an assembler listing. Listings have no multi-line constructs: the
// state is ignored and the result is always lsPlain.
TLexState LexAsmLine(std::string_view line, TLexState state, std::vector<TToken>& out);

// The kind of the source token that covers byte `column`; tkSpace past the line's end.
TTokenKind SourceTokenAt(std::string_view line, TLexState state, std::size_t column);

}  // namespace zarvo
