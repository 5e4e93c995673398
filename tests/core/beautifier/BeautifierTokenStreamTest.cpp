/*
 * Checks the token reader used to compare source texts. SourceTokens splits lines into words,
 * operators, strings, comments and directives. SameSourceTokens says whether two texts hold the
 * same tokens, ignoring blanks, line breaks and word case, and also case inside comments or
 * directives where the given TCaseChanges allows it. StaysApart says whether two pieces written
 * side by side with no blank still read as those two tokens. The last test checks StaysApart
 * against what reading the joined text actually gives.
 */
#include "core/beautifier/BeautifierTokenStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarvo {
namespace {

using K = TSourceTokenKind;

// A number keeps a trailing point ("1." before ")"). A comment over several lines keeps one line
// feed between its parts and drops the blanks around each break. "(*)" does not close itself, so
// "(*)*)" is one comment.
TEST(BeautifierTokenStreamTest, SplitsTheSourceIntoItsTokens) {
  const struct {
    const char* name;
    std::vector<std::string> lines;
    std::vector<TSourceToken> tokens;
  } cases[] = {
      {"operators of two characters are one token",
       {"a:=b<>c<=d..e(.1.)*)"},
       {{K::Word, "a"},
        {K::Operator, ":="},
        {K::Word, "b"},
        {K::Operator, "<>"},
        {K::Word, "c"},
        {K::Operator, "<="},
        {K::Word, "d"},
        {K::Operator, ".."},
        {K::Word, "e"},
        {K::Operator, "(."},
        {K::Word, "1."},
        {K::Operator, ")"},
        {K::Operator, "*)"}}},
      {"numbers take their point and exponent sign, not a range's dots",
       {"1.5e+3 1..2 $1F #13"},
       {{K::Word, "1.5e+3"}, {K::Word, "1"}, {K::Operator, ".."}, {K::Word, "2"}, {K::Word, "$1F"}, {K::Word, "#13"}}},
      {"strings with doubled quotes; an open one ends with its line",
       {"s:='it''s'+'x", "y"},
       {{K::Word, "s"},
        {K::Operator, ":="},
        {K::String, "'it''s'"},
        {K::Operator, "+"},
        {K::String, "'x"},
        {K::Word, "y"}}},
      {"comments over lines lose the blanks at their lines' ends",
       {"a (* one   ", "     two *)b { x", "  }//c  "},
       {{K::Word, "a"}, {K::Comment, "(* one\ntwo *)"}, {K::Word, "b"}, {K::Comment, "{ x\n}"}, {K::Comment, "//c"}}},
      {"three bars comment the rest of the line",
       {"a ||| { b", "c"},
       {{K::Word, "a"}, {K::Comment, "||| { b"}, {K::Word, "c"}}},
      {"directives",
       {"{$ifdef X}(*$R+*){{$I x}{}$(*)*)"},
       {{K::Directive, "{$ifdef X}"},
        {K::Directive, "(*$R+*)"},
        {K::Directive, "{{$I x}"},
        {K::Comment, "{}"},
        {K::Word, "$"},
        {K::Comment, "(*)*)"}}},
      {"\".)\" closes an open \"(.\" only",
       {"a.) (.b.)"},
       {{K::Word, "a"},
        {K::Operator, "."},
        {K::Operator, ")"},
        {K::Operator, "(."},
        {K::Word, "b"},
        {K::Operator, ".)"}}},
      {"a comment left open runs to the end", {"(* a", "b"}, {{K::Comment, "(* a\nb"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SourceTokens(c.lines), c.tokens);
  }
}

// Judging by the cases, TCaseChanges's first member allows case changes in comments and its second
// in directives. Blanks inside a comment or string count even when both are true.
TEST(BeautifierTokenStreamTest, TextsCompareByTheirTokens) {
  const struct {
    const char* name;
    std::vector<std::string> before, after;
    TCaseChanges changes;
    bool same;
  } cases[] = {
      {"blanks and line breaks", {"a:=b+ c;"}, {"  a := b", "    + c ;  "}, {}, true},
      {"letter case of words", {"Begin X end"}, {"begin x END"}, {}, true},
      {"re-indented comment lines", {"{ a", "  b }"}, {"    { a", "b }"}, {}, true},
      {"letter case in a string", {"s := 'Ab'"}, {"s := 'ab'"}, {}, false},
      {"letter case in a comment", {"{ Ab }"}, {"{ ab }"}, {false, true}, false},
      {"letter case in a comment, allowed", {"{ Ab }"}, {"{ ab }"}, {true, false}, true},
      {"blanks in a comment", {"{ a b }"}, {"{ a  b }"}, {true, true}, false},
      {"blanks in a string", {"'a b'"}, {"'a  b'"}, {}, false},
      {"directive case, allowed", {"{$ifdef x}"}, {"{$IFDEF x}"}, {false, true}, true},
      {"directive case, not allowed", {"{$ifdef x}"}, {"{$IFDEF x}"}, {}, false},
      {"joined comparison", {"a < > b"}, {"a <> b"}, {}, false},
      {"joined assignment", {"a : = b"}, {"a := b"}, {}, false},
      {"joined range", {"1 . . 2"}, {"1 .. 2"}, {}, false},
      {"joined comment closer", {"(b * )"}, {"(b *)"}, {}, false},
      {"opened comment", {"a( *b)"}, {"a(* b)"}, {}, false},
      {"joined words", {"RET endasm;"}, {"RETendasm;"}, {}, false},
      {"split word", {"ab"}, {"a b"}, {}, false},
      {"a token more", {"a"}, {"a;"}, {}, false},
      {"code moved into a comment", {"// c", "x"}, {"// c x"}, {}, false},
      // Lines the same on both sides but for their indentation are passed over whole.
      {"the same lines re-indented", {"  a;", "b;"}, {"a;", "    b;"}, {}, true},
      {"a change after the same lines", {"a;", "b;", "s := 'A'"}, {"a;", "  b;", "s := 'a'"}, {}, false},
      {"the same lines after a split one", {"a b", "c;", "d"}, {"a", "b", "c;", "d"}, {}, true},
      {"a same line opening a brace comment", {"x; { a", "b   c }"}, {"x; { a", "b c }"}, {true, true}, false},
      {"a same line opening a star comment", {"x; (* a", "b   c *)"}, {"x; (* a", "b c *)"}, {true, true}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // same tells whether the two texts must be judged equal.
    EXPECT_EQ(SameSourceTokens(c.before, c.after, c.changes), c.same);
  }
}

// apart is false when the joined text reads differently. For example, "<" and ">" become "<>", "1"
// and ".5" become one number, and the open "{ x" swallows what follows.
TEST(BeautifierTokenStreamTest, TellsWhichTokensRunIntoOneWithoutABlank) {
  const struct {
    const char* left;
    const char* right;
    bool apart;
  } cases[] = {
      {"a", "(", true},      {")", ";", true},   {"x", ":=", true},        {"'a'", "+", true},  {"<", ">", false},
      {"<", "=", false},     {":", "=", false},  {".", ".", false},        {"*", ")", false},   {"(", "*", false},
      {"/", "/", false},     {"(", ".", false},  {"a", "b", false},        {"1", ".5", false},  {"1e", "+5", false},
      {"'a'", "'b'", false}, {"$", "1F", false}, {"RET", "endasm", false}, {"{ x", "y", false}, {"+", "+", false},
  };
  for (const auto& c : cases) EXPECT_EQ(StaysApart(c.left, c.right), c.apart) << c.left << " | " << c.right;
}

// The quick answers for common pairs must agree with reading the tokens of the joined text.
TEST(BeautifierTokenStreamTest, TellsRunningIntoOneAsTheJoinedTextReads) {
  // Multi-character tokens, open strings and comments, a two-byte sequence above ASCII, and single
  // letters; every ASCII character from 1 to 127 is added next, giving 26 + 127 = 153 pieces.
  std::vector<std::string> pieces = {
      "ab",      "a_1",  "_x", "12", "1e", "1.5", "$1F", "'s'",      "'it''s'", "'open", "'a'#13", "{ c }", "{ open",
      "(* c *)", "// c", "(.", ".)", "*)", ":=",  "..",  "\xC3\xA4", "|",       "||",    "#13",    "e",     "E"};
  for (int c = 1; c < 128; ++c) pieces.emplace_back(1, static_cast<char>(c));
  for (const std::string& left : pieces)
    for (const std::string& right : pieces) {
      // A blank or tab makes no token of its own, so those pairs are skipped, leaving 151 × 151 =
      // 22801 ordered pairs checked.
      if (left == " " || right == " " || left == "\t" || right == "\t") continue;
      // The tokens if the pieces stay apart: left's tokens followed by right's.
      std::vector<TSourceToken> apart = SourceTokens({left});
      const std::vector<TSourceToken> second = SourceTokens({right});
      apart.insert(apart.end(), second.begin(), second.end());
      // StaysApart must be true exactly when reading the joined text gives that same list.
      EXPECT_EQ(StaysApart(left, right), SourceTokens({left + right}) == apart) << left << " | " << right;
    }
}

}  // namespace
}  // namespace zarvo
