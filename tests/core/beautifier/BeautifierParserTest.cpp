#include "core/beautifier/BeautifierTokens.h"
#include "core/beautifier/CodeFormatterParser.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace zarvo {
namespace {

using namespace std::string_literals;

TPascalTokenList Parse(std::string_view text, TCase identifiersCase = rfUnchanged) {
  // The tokens show the source lines, which must outlive them: every test's lines stay.
  static std::deque<std::vector<std::string>> sources;
  std::vector<std::string>& lines = sources.emplace_back();
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
    lines.emplace_back(text.substr(start, end - start));
  lines.emplace_back(text.substr(start));
  TCodeFormatterEngineSettings settings;
  settings.IdentifiersCase = identifiersCase;
  TPascalTokenList tokens;
  TCodeFormatterParser::Execute(lines, settings, tokens);
  return tokens;
}

// Tokens drawn as kind letter and text, a line start as "/" and its source indentation:
// W word, N number, H hex number, S string, E unterminated string, O operator, C comment,
// B / T / U a brace / star / commented-out block comment going on to the next line,
// X a commented-out block, D directive, A assembler text, Z text after the program's end.
std::string Drawn(const TPascalTokenList& tokens) {
  std::string drawn;
  for (auto at = tokens.First(); at != TPascalTokenList::kNone; at = tokens.Next(at)) {
    const TPascalToken& token = tokens[at];
    if (!drawn.empty()) drawn += ' ';
    if (token.IsLineFeed()) {
      drawn += "/" + std::to_string(token.noOfSpaces);
      continue;
    }
    static constexpr char kLetters[] = "L?IiBTUCXSEOWNHZAD";  // by TWordType
    drawn += kLetters[token.wordType];
    drawn += "(" + std::string(token.expression) + ")";
  }
  return drawn;
}

struct TTokenCase {
  const char* text;
  const char* tokens;
};

void ExpectTokens(const std::vector<TTokenCase>& cases) {
  for (const TTokenCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Drawn(Parse(c.text)), c.tokens);
  }
}

TEST(BeautifierParserTest, SymbolsAndNumbers) {
  ExpectTokens({
      {"x:=-1", "/0 W(x) O(:=) O(-) N(1)"},
      {"a++b--c+-d", "/0 W(a) O(++) W(b) O(--) W(c) O(+-) W(d)"},
      {"a<=b<>c>=d<e>f", "/0 W(a) O(<=) W(b) O(<>) W(c) O(>=) W(d) O(<) W(e) O(>) W(f)"},
      {"r:=1.5e-3*2E+8..7", "/0 W(r) O(:=) N(1.5e-3) O(*) N(2E+8) O(..) N(7)"},
      {"x:=a-e-1", "/0 W(x) O(:=) W(a) O(-) W(e) O(-) N(1)"},  // "e" after a letter: no exponent
      {"$ff 0ffh 12H $ #13#$0A", "/0 H($ff) H(0ffh) H(12H) H($) H(#13#$0A)"},
      {"p^.x @y", "/0 W(p) O(^) O(.) W(x) O(@) W(y)"},
      {"a.) (.b.)", "/0 W(a) O(.) O()) O((.) W(b) O(.))"},  // ".)" closes an open "(." only
      {"a[1.]", "/0 W(a) O([) N(1.) O(])"},
      {"} | ||x", "/0 O(}) W(|) W(||x)"},
      {"a\tb\x01"
       "c",
       "/0 W(a) W(b\x01"
       "c)"},
  });
  // A NUL ends a word and is a one-character word of its own.
  EXPECT_EQ(Drawn(Parse("a\0b"s)), "/0 W(a) W(\0) W(b)"s);
}

TEST(BeautifierParserTest, StringsAndComments) {
  ExpectTokens({
      {"s:='it''s'#13#10'x'^M", "/0 W(s) O(:=) S('it''s'#13#10'x'^M)"},
      {"#13'a' ^M'b' ^M^J ^p", "/0 S(#13'a') S(^M'b') S(^M^J) O(^) W(p)"},
      {"x := 'open", "/0 W(x) O(:=) E('open)"},
      {"x := 'a''", "/0 W(x) O(:=) E('a'')"},
      {"{c} (*d*) //e f", "/0 C({c}) C((*d*)) C(//e f)"},
      {"a ||| note", "/0 W(a) C(||| note)"},
      {"{$I+} { $x} (*$IFDEF y*)", "/0 D({$I+}) D({ $x}) D((*$IFDEF y*))"},
      {"{(*} a := 1; {*)} b", "/0 X({(*} a := 1; {*)}) W(b)"},
      {"(*)", "/0 T((*))"},
  });
}

TEST(BeautifierParserTest, CommentsGoOnOverLines) {
  ExpectTokens({
      {"a { one\n   two\n\n three } b", "/0 W(a) B({ one) /3 B(two) /0 /1 C(three }) W(b)"},
      {"(* one\n two *) c", "/0 T((* one) /1 C(two *)) W(c)"},
      {"{(*} x\n y {*)} z", "/0 U({(*} x) /1 X(y {*)}) W(z)"},
      // An ignored block ends at "{$beautyon", the directive's "}" included.
      {"{$BeautyOff} end\n  else }\n{$BEAUTYON} x", "/0 B({$BeautyOff} end) /2 B(else }) /0 C({$BEAUTYON}) W(x)"},
      {"{$beautyoff} a {$beautyon} b", "/0 C({$beautyoff} a {$beautyon}) W(b)"},
      {"{$beautyoff}", "/0 B({$beautyoff})"},
  });
}

TEST(BeautifierParserTest, AssemblerText) {
  ExpectTokens({
      {"asm: ldi r16, 0 ; x := 1", "/0 W(asm) O(:) A(ldi r16, 0) O(;) W(x) O(:=) N(1)"},
      {"asm:", "/0 W(asm) O(:)"},
      {"ASM\n  ldi r16, 0  { endasm }\n// endasm\nendasmx\n endasm; y",
       "/0 W(ASM) /2 A(ldi r16, 0  { endasm }) /0 A(// endasm) /0 A(endasmx) /1 W(endasm) O(;)"
       " W(y)"},
      {"asm nop endasm x", "/0 W(asm) A(nop) W(endasm) W(x)"},
      {"asm\n\tend_asm", "/0 W(asm) /1 W(end_asm)"},
      {"asm\nx;endasm\n endasm", "/0 W(asm) /0 A(x;endasm) /1 W(endasm)"},
  });
}

TEST(BeautifierParserTest, TextAfterTheProgramsEndIsOneTokenALine) {
  ExpectTokens({
      {"end.\n  x := 'a\n\n{", "/0 W(end) O(.) /0 Z(  x := 'a) /0 /0 Z({)"},
      // The rest of the line behind the final "." is one token, as it was.
      {"end .  x := 1\ny", "/0 W(end) O(.) Z(  x := 1) /0 Z(y)"},
      // Only line starts and comments stand between "end" and its "."; the "." of a name
      // after "end;" is part of a statement.
      {"end { c }\n.\nz", "/0 W(end) C({ c }) /0 O(.) /0 Z(z)"},
      {"end;\nx.y := 1\nz", "/0 W(end) O(;) /0 W(x) O(.) W(y) O(:=) N(1) /0 W(z)"},
      {"end ; x . y\n z", "/0 W(end) O(;) W(x) O(.) W(y) /1 W(z)"},
      {"end ; a b c . y\n z", "/0 W(end) O(;) W(a) W(b) W(c) O(.) W(y) /1 W(z)"},
      {"end..x\nz", "/0 W(end) O(..) W(x) /0 W(z)"},
  });
}

TEST(BeautifierParserTest, ReservedTypesOfTokens) {
  struct TTypeCase {
    const char* text;
    TReservedType type;
  };
  const TTypeCase cases[] = {
      {"BitSet", rtReserved},
      {"SEMAPHORE", rtFuncDirective},
      {"end_if", rtEnd},
      {"endif", rtEndIf},
      {"|", rtEndPipe},
      {"Foo", rtNothing},
      {"(", rtLeftBr},
      {")", rtRightBr},
      {"*", rtMathOper},
      {"/", rtMathOper},
      {"+", rtPlus},
      {",", rtComma},
      {"-", rtMinus},
      {".", rtDot},
      {":", rtColon},
      {";", rtSemiColon},
      {"<", rtLogOper},
      {">", rtLogOper},
      {"<>", rtLogOper},
      {"<=", rtLogOper},
      {">=", rtLogOper},
      {"=", rtEquals},
      {"[", rtLeftHook},
      {"]", rtRightHook},
      {"(.", rtLeftHook},
      {":=", rtAssignOper},
      {"..", rtDotDot},
      {"@", rtNothing},
      {"^", rtNothing},
      {"++", rtNothing},
      {"}", rtNothing},
      {"1", rtNothing},
      {"$1", rtNothing},
      {"'s'", rtNothing},
      {"{c}", rtComment},
      {"{ half", rtComment},
      {"// c", rtComment},
      {"{(*}", rtComment},
      {"{$IFDEF X}", rtCompIf},
      {"{$ifndef X}", rtCompIf},
      {"(*$IfOpt R+*)", rtCompIf},
      {"{$IF X}", rtCompIf},
      {"{$IFX}", rtNothing},
      {"{$Else}", rtCompElse},
      {"{$ELSEIF}", rtCompElse},
      {"{$ENDIF}", rtCompEndif},
      {"{$I x}", rtNothing},
  };
  for (const TTypeCase& c : cases) {
    const TPascalTokenList tokens = Parse(c.text);
    EXPECT_EQ(tokens[tokens.Next(tokens.First())].reservedType, c.type) << c.text;
  }
}

TEST(BeautifierParserTest, ColumnsCountCharactersNotBytes) {
  const TPascalTokenList tokens = Parse("  \xC3\xA4 := 1; {c}\n\t x");
  std::vector<int> columns;
  for (auto at = tokens.First(); at != TPascalTokenList::kNone; at = tokens.Next(at))
    columns.push_back(tokens[at].IsLineFeed() ? tokens[at].noOfSpaces : tokens[at].posX);
  EXPECT_EQ(columns, (std::vector<int>{2, 2, 4, 7, 8, 10, 2, 2}));
}

TEST(BeautifierParserTest, IdentifierCaseAppliesToWhatALineStartsButNotToStrings) {
  const char* text = "Foo FOO foo 'FOO' {A Comment} {A COMMENT} { Open\n Rest } $ff ASM\n Mov R1";
  struct TCaseCase {
    TCase letterCase;
    const char* tokens;
  };
  const TCaseCase cases[] = {
      {rfLowerCase,
       "/0 W(foo) W(foo) W(foo) S('FOO') C({a comment}) C({a comment}) B({ open)"
       " /1 C(Rest }) H($ff) W(asm) /1 A(Mov R1)"},
      {rfUpperCase,
       "/0 W(FOO) W(FOO) W(FOO) S('FOO') C({A COMMENT}) C({A COMMENT}) B({ OPEN)"
       " /1 C(Rest }) H($FF) W(ASM) /1 A(Mov R1)"},
      {rfFirstUp,
       "/0 W(Foo) W(Foo) W(Foo) S('FOO') C({a comment}) C({a comment}) B({ open)"
       " /1 C(Rest }) H($ff) W(Asm) /1 A(Mov R1)"},
      {rfFirstOccurrence,
       "/0 W(Foo) W(Foo) W(Foo) S('FOO') C({A Comment}) C({A Comment})"
       " B({ Open) /1 C(Rest }) H($ff) W(ASM) /1 A(Mov R1)"},
  };
  for (const TCaseCase& c : cases) EXPECT_EQ(Drawn(Parse(text, c.letterCase)), c.tokens) << c.letterCase;
}

TEST(BeautifierParserTest, AFullListRefusesMoreTokens) {
  TPascalTokenList tokens(3);
  tokens.Add({});
  const auto second = tokens.Add({});
  tokens.Add({});
  EXPECT_THROW(tokens.Add({}), TFormatError);
  tokens.Remove(second);
  EXPECT_EQ(tokens.Count(), 2u);
  tokens.InsertBefore(tokens.First(), {});
  try {
    tokens.InsertBefore(tokens.First(), {});
    ADD_FAILURE() << "a full list took a token";
  } catch (const TFormatError& error) {
    EXPECT_STREQ(error.what(), "File to large to reformat");
  }
}

// Columns count characters: every piece of a line, cut anywhere, is as wide as its
// characters, whatever the cut does to a multi-byte one and wherever eight-byte steps fall.
TEST(BeautifierParserTest, ColumnWidthCountsEachCharacterOnce) {
  const std::string line = "x := 'Grüße aus Köln' + '€😀' { déjà vu } ; ü";
  for (std::size_t from = 0; from < line.size(); ++from)
    for (std::size_t length = 0; from + length <= line.size(); ++length) {
      const std::string_view piece = std::string_view(line).substr(from, length);
      int characters = 0;
      for (char c : piece) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      ASSERT_EQ(ColumnWidth(piece), characters) << from << "+" << length;
    }
  EXPECT_EQ(ColumnWidth("Grüße aus Köln"), 14);
}

}  // namespace
}  // namespace zarvo
