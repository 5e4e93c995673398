#include "core/editor/SourceLexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarvo {
namespace {

// A lexed line drawn as one letter per byte, aligned under the line in the cases below:
// the letter names the kind of the token covering the byte, in upper case on a token's
// first byte, so "SssSss" is two strings and "Ssssss" one. Blanks stay blanks.
constexpr char kKindLetters[] = " cirnsyakdlge";  // indexed by TTokenKind

using TLineLexer = TLexState (*)(std::string_view, TLexState, std::vector<TToken>&);

struct TLexed {
  std::string kinds;
  TLexState state;
};

TLexed Lex(TLineLexer lexer, std::string_view line, TLexState state) {
  // The editor lexes into a buffer that already holds earlier lines' tokens.
  std::vector<TToken> tokens = {{0, 4, tkIdentifier}};
  const TLexState end = lexer(line, state, tokens);
  EXPECT_EQ(tokens[0].kind, tkIdentifier);
  TLexed lexed{"", end};
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    const TToken& token = tokens[i];
    EXPECT_EQ(token.start, lexed.kinds.size()) << "tokens must cover the line in order";
    EXPECT_GT(token.length, 0u);
    const char letter = kKindLetters[token.kind];
    lexed.kinds += letter == ' ' ? letter : static_cast<char>(letter - 'a' + 'A');
    lexed.kinds.append(token.length - 1, letter);
  }
  EXPECT_EQ(lexed.kinds.size(), line.size());
  return lexed;
}

struct TLineCase {
  const char* line;
  const char* kinds;
  TLexState in;
  TLexState out;
};

void ExpectLines(TLineLexer lexer, const std::vector<TLineCase>& cases) {
  for (const TLineCase& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " (state " + std::to_string(c.in) + ")");
    const TLexed lexed = Lex(lexer, c.line, c.in);
    EXPECT_EQ(lexed.kinds, c.kinds);
    EXPECT_EQ(lexed.state, c.out);
  }
}

TEST(SourceLexerTest, PascalTokens) {
  ExpectLines(LexSourceLine,
              {
                  {"BEGIN begin Begin beginner", "Rrrrr Rrrrr Rrrrr Iiiiiiii", lsPlain, lsPlain},
                  {"größe := end_asm",  // UTF-8 letters stay in the name; "end_asm" outside asm is a word
                   "Iiiiiii YY Rrrrrrr", lsPlain, lsPlain},
                  {"a | b ||| note", "I Y I Cccccccc", lsPlain, lsPlain},
                  {"x := 1; // note", "I YY NY Ccccccc", lsPlain, lsPlain},
                  {"x := 'it''s';", "I YY SssssssY", lsPlain, lsPlain},
                  {"s := 'abc",  // unterminated: an error up to the line's end, nothing left open
                   "I YY Eeee", lsPlain, lsPlain},
              });
}

TEST(SourceLexerTest, NumbersInEveryNotation) {
  ExpectLines(LexSourceLine,
              {
                  {"n := $FF + 0FFH + 12h + FFH + $;", "I YY Nnn Y Nnnn Y Nnn Y Iii Y YY", lsPlain, lsPlain},
                  {"r := 1.5e-3 * 2E8 + %1010 + %2;", "I YY Nnnnnn Y Nnn Y Nnnnn Y YNY", lsPlain, lsPlain},
                  {"for i := 1..10 do", "Rrr I YY NYYNn Rr", lsPlain, lsPlain},
              });
}

TEST(SourceLexerTest, ControlCharactersAreStringsWhereAValueMayStand) {
  ExpectLines(LexSourceLine, {
                                 {"s := #13#10'ok'^M;", "I YY SssSssSsssSsY", lsPlain, lsPlain},
                                 {"^M#10",  // a line start may hold a value, whatever the buffer held before
                                  "SsSss", lsPlain, lsPlain},
                                 {"c := #$0D#;", "I YY SsssYY", lsPlain, lsPlain},
                                 {"case c of ^M: ;", "Rrrr I Rr SsY Y", lsPlain, lsPlain},
                                 // Dereferences and pointer types keep "^" a symbol.
                                 {"p^.x := ^M;", "IYYI YY SsY", lsPlain, lsPlain},
                                 {"x := a^ + f(b)^ + 1^;", "I YY IY Y IYIYY Y NYY", lsPlain, lsPlain},
                                 {"t = ^Integer; p: ^T;", "I Y YRrrrrrrY IY YIY", lsPlain, lsPlain},
                             });
}

TEST(SourceLexerTest, CommentsAndDirectivesOpenAndClose) {
  ExpectLines(LexSourceLine, {
                                 {"{$I file}", "Ddddddddd", lsPlain, lsPlain},
                                 {"{ x }", "Ccccc", lsPlain, lsPlain},
                                 {"(* c *)(*$R+*) y", "CccccccDdddddd I", lsPlain, lsPlain},
                                 {"{ open", "Cccccc", lsPlain, lsBraceComment},
                                 {"{$IFDEF X", "Ddddddddd", lsPlain, lsBraceDirective},
                                 {"(*) still open", "Cccccccccccccc", lsPlain, lsStarComment},
                                 {"(*$I x", "Dddddd", lsPlain, lsStarDirective},
                                 // Carried in from the line above: only the matching closer ends the text.
                                 {"still } x", "Ccccccc I", lsBraceComment, lsPlain},
                                 {"a *) b", "Cccccc", lsBraceComment, lsBraceComment},
                                 {"} *) x", "Cccc I", lsStarComment, lsPlain},
                                 {"DEBUG}x", "DdddddI", lsBraceDirective, lsPlain},
                                 {"", "", lsStarDirective, lsStarDirective},
                             });
}

TEST(SourceLexerTest, AssemblerBlocksAndStatements) {
  ExpectLines(LexSourceLine, {
                                 {"asm", "Rrr", lsPlain, lsInAsm},
                                 {"  asm ldi r16, $FF ; load", "  Rrr Aaa GggA Nnn Kkkkkk", lsPlain, lsInAsm},
                                 {"loop: dec r16 ; x", "LlllA Aaa Ggg Kkk", lsInAsm, lsInAsm},
                                 {"  brne loop // back", "  Aaaa Aaaa Ccccccc", lsInAsm, lsInAsm},
                                 {"  lds r16, rec.field",  // a point after a name is no directive
                                  "  Aaa GggA AaaAAaaaa", lsInAsm, lsInAsm},
                                 {"  .equ n = 'x'", "  Dddd A A Sss", lsInAsm, lsInAsm},
                                 {"endasmx nop",  // only the whole word ends the block
                                  "Aaaaaaa Aaa", lsInAsm, lsInAsm},
                                 {"  nop { c } ENDASM; x := 1", "  Aaa Ccccc RrrrrrY I YY N", lsInAsm, lsPlain},
                                 {"  end_asm", "  Rrrrrrr", lsInAsm, lsPlain},
                                 {"asm { open", "Rrr Cccccc", lsPlain, lsInAsm | lsBraceComment},
                                 {"} nop", "C Aaa", lsInAsm | lsBraceComment, lsInAsm},
                                 {"x *) ld r0, X+", "Dddd Aa GgA GA", lsInAsm | lsStarDirective, lsInAsm},
                                 // "asm:" is one statement: assembler up to ";", Pascal after it.
                                 {"asm: ldi r16, 1; x := 2", "RrrY Aaa GggA NY I YY N", lsPlain, lsPlain},
                                 {"asm : ldi r16, '{'; y", "Rrr Y Aaa GggA SssY I", lsPlain, lsPlain},
                                 {"asm: { open",  // the comment stays open, the statement ends with its line
                                  "RrrY Cccccc", lsPlain, lsBraceComment},
                             });
}

TEST(SourceLexerTest, StatesCarryFromLineToLine) {
  const TLineCase lines[] = {
      {"program p; { header", "Rrrrrrr IY Cccccccc", 0, lsBraceComment},
      {"  still } var s: string;", "Ccccccccc Rrr IY RrrrrrY", 0, lsPlain},
      {"begin s := 'abc", "Rrrrr I YY Eeee", 0, lsPlain},
      {"  asm", "  Rrr", 0, lsInAsm},
      {"    ldi r16, 1 ; load", "    Aaa GggA N Kkkkkk", 0, lsInAsm},
      {"    (* two", "    Cccccc", 0, lsInAsm | lsStarComment},
      {"     lines *) out $3F, r16", "Ccccccccccccc Aaa NnnA Ggg", 0, lsInAsm},
      {"  endasm;", "  RrrrrrY", 0, lsPlain},
      {"end.", "RrrY", 0, lsPlain},
  };
  TLexState state = lsPlain;
  for (const TLineCase& c : lines) {
    SCOPED_TRACE(c.line);
    const TLexed lexed = Lex(LexSourceLine, c.line, state);
    EXPECT_EQ(lexed.kinds, c.kinds);
    EXPECT_EQ(lexed.state, c.out);
    state = lexed.state;
  }
}

TEST(SourceLexerTest, TokenAtColumn) {
  const std::string line = "x := 1; {$R+}";
  EXPECT_EQ(SourceTokenAt(line, lsPlain, 0), 2);   // identifier
  EXPECT_EQ(SourceTokenAt(line, lsPlain, 10), 9);  // inside the directive
  EXPECT_EQ(SourceTokenAt(line, lsPlain, 5), tkNumber);
  EXPECT_EQ(SourceTokenAt(line, lsPlain, 4), tkSpace);
  EXPECT_EQ(SourceTokenAt(line, lsPlain, line.size()), tkSpace);
  EXPECT_EQ(SourceTokenAt(line, lsPlain, 1000), tkSpace);
  // The start state matters: the same text continues a directive from the line above.
  EXPECT_EQ(SourceTokenAt("R+ } y", lsBraceDirective, 0), tkDirective);
  EXPECT_EQ(SourceTokenAt("R+ } y", lsBraceDirective, 5), tkIdentifier);
  EXPECT_EQ(SourceTokenAt("R+ } y", lsPlain, 0), tkIdentifier);
}

TEST(AsmLexerTest, ListingTokens) {
  ExpectLines(LexAsmLine, {
                              {"main: ldi r16, 0x1F ; set", "LlllY Iii GggY Nnnn Kkkkk", lsPlain, lsPlain},
                              {"  .org $0000", "  Dddd Nnnnn", lsPlain, lsPlain},
                              {"tbl: .dw 1", "LllY Ddd N", lsPlain, lsPlain},
                              {"  .db \"abc\", 'x', 10, 0b0101", "  Ddd SssssY SssY NnY Nnnnnn", lsPlain, lsPlain},
                              {"  ld r0, X+", "  Ii GgY GY", lsPlain, lsPlain},
                              {"  mov R31, r32 ; r07 too", "  Iii GggY Iii Kkkkkkkkk", lsPlain, lsPlain},
                              {"  mov r07, r1", "  Iii IiiY Gg", lsPlain, lsPlain},
                              {"  lds r16, rec.field", "  Iii GggY IiiYIiiii", lsPlain, lsPlain},
                              {"  ldi r16, $", "  Iii GggY Y", lsPlain, lsPlain},
                              {"  .db \"abc", "  Ddd Eeee", lsPlain, lsPlain},
                              // Listings have no multi-line text: braces mean nothing and any state is ignored.
                              {"  rjmp main ; { x", "  Iiii Iiii Kkkkk", lsInAsm | lsBraceComment, lsPlain},
                              {"{ a", "Y I", lsPlain, lsPlain},
                          });
}

}  // namespace
}  // namespace zarvo
