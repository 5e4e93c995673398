/*
 * Tests TLineStyler, which writes a style byte for each byte of a text and appends one TStyledLine
 * per line, holding the fold nesting at its start, whether it opens a fold, and the lexer state
 * and nesting carried past it. Each case gives the text, the number of lines to style, the carry
 * from the line above, the expected style letters, the fold column and the carry returned.
 */
#include "core/editor/LineStyling.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zarvo {

// Lets gtest print a TLineCarry in failure messages as its state and level.
void PrintTo(const TLineCarry& carry, std::ostream* out) {
  *out << "{state " << carry.state << ", level " << carry.level << "}";
}

namespace {

// One letter per style byte: the kind of the token over it, named as in the lexer's
// tests, so line breaks show the style they took.
constexpr char kKindLetters[] = " cirnsyakdlge";  // indexed by TTokenKind

struct TStyleCase {
  const char* name;
  TLineSyntax syntax;
  std::string text;
  int lineCount;
  TLineCarry before;
  const char* letters;  // one per byte of text
  // For example "0+ 1 1 1" reads: the first line starts at nesting 0 and opens a fold, and the
  // next three start at nesting 1.
  const char* folds;    // per line: the nesting at its start, "+" when it opens a fold
  TLineCarry after;
};

TEST(LineStylingTest, StylesEveryByteAndCarriesStateAndNesting) {
  const TStyleCase cases[] = {
      {"every line break: CR LF, a lone CR, LF, none at the end",
       TLineSyntax::Source,
       "begin\r\nx:=1; { a\rb }\nend",
       4,
       {},
       "rrrrr  iyyny ccccccc rrr",
       "0+ 1 1 1",
       {lsPlain, 0}},
      {"a break inside an open directive belongs to it",
       TLineSyntax::Source,
       "{$IFDEF X\r\n  Y}\n",
       2,
       {},
       "dddddddddccdddd ",
       "0 0",
       {lsPlain, 0}},
      {"the state and nesting carried in from the line above",
       TLineSyntax::Source,
       "a } end;\nend.",
       2,
       {lsBraceComment, 2},
       "ccc rrry rrry",
       "2 1",
       {lsPlain, 0}},
      {"lines past the text are empty and keep the nesting",
       TLineSyntax::Source,
       "begin if x then\n",
       3,
       {},
       "rrrrr rr i rrrr ",
       "0+ 2 2",
       {lsPlain, 2}},
      {"stray closers at the outermost level close nothing",
       TLineSyntax::Source,
       "end; end;\nend; begin",
       2,
       {},
       "rrry rrry rrry rrrrr",
       "0 0+",
       {lsPlain, 1}},
      {"an assembler block stays open across lines",
       TLineSyntax::Source,
       "asm\r\n  nop ; x\r\nendasm;",
       3,
       {},
       "rrr    aaa kkk  rrrrrry",
       "0+ 1 1",
       {lsPlain, 0}},
      {"listings are flat and know no comments across lines",
       TLineSyntax::Listing,
       "{ begin\nmain: nop",
       2,
       {lsBraceComment, 3},
       "y iiiii lllly iii",
       "3 3",
       {lsPlain, 3}},
      {"an empty text is one empty line", TLineSyntax::Source, "", 1, {lsStarComment, 1}, "", "1", {lsStarComment, 1}},
  };
  for (const TStyleCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string styles(c.text.size(), '?');
    // A stale entry goes first to show that Style appends after what is already there; the loop
    // below skips index 0 and expects exactly lineCount new entries.
    std::vector<TStyledLine> lines = {{9, true, {}}};  // the caller's buffer may hold earlier lines
    TLineStyler styler(c.syntax);
    const TLineCarry after = styler.Style(c.text, c.lineCount, c.before, styles.data(), lines);

    std::string letters;
    for (char style : styles) {
      // Bytes outside the kind table, including the '?' filler where nothing was written, stay
      // '?', so a byte the styler missed shows in the letters.
      const bool known = style >= 0 && style < static_cast<char>(sizeof kKindLetters - 1);
      letters += known ? kKindLetters[int(style)] : '?';
    }
    EXPECT_EQ(letters, c.letters);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.lineCount) + 1);
    std::string folds;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      folds += (i > 1 ? " " : "") + std::to_string(lines[i].levelBefore) + (lines[i].opensFold ? "+" : "");
      if (i + 1 < lines.size()) {
        // Nesting must chain: the level one line ends with is the level the next line starts with.
        EXPECT_EQ(lines[i].after.level, lines[i + 1].levelBefore);
      }
    }
    EXPECT_EQ(folds, c.folds);
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(lines.back().after, c.after);
  }
}

}  // namespace
}  // namespace zarvo
