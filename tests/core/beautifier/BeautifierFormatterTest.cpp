/*
 * Formats Pascal-like sources with TCodeFormatterEngine and compares the whole output with an
 * expected layout. Lines splits a text at newlines, Format runs the engine with the given
 * settings, and Text joins the lines again. ExpectLayouts runs a table of named cases through
 * Format. Statement wraps a single statement in a program so that only its spacing is checked. The
 * cases cover blanks and letter case, settings, alignment of declarations and comments,
 * indentation of blocks, statements and case labels, assembler, units, and the end of the program.
 * They also check that formatting the output again changes nothing.
 */
#include "core/beautifier/CodeFormatterEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarvo {
namespace {

// A final newline gives no empty last line, but "a\n\nb" keeps its empty middle line.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
    lines.emplace_back(text.substr(start, end - start));
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

// Every line ends in "\n", so Format("x") returns "x\n", and each expected layout ends with a
// newline.
std::string Text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Execute must succeed for every text here. The settings are copied into the engine before the
// run.
std::string Format(std::string_view text, const TCodeFormatterEngineSettings& settings = {}) {
  TCodeFormatterEngine engine;
  engine.Settings.Settings = settings;
  std::vector<std::string> lines = Lines(text);
  EXPECT_TRUE(engine.Execute(lines));
  return Text(lines);
}

struct TLayoutCase {
  const char* name;
  const char* source;
  const char* formatted;
};

// SCOPED_TRACE puts the case name on every failure inside the loop.
void ExpectLayouts(const std::vector<TLayoutCase>& cases, const TCodeFormatterEngineSettings& settings = {}) {
  for (const TLayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Format(c.source, settings), c.formatted);
  }
}

// One statement in a program's main block, formatted with the default settings.
std::string Statement(std::string_view statement) {
  const std::string text = Format("program P;\nbegin\n" + std::string(statement) + "\nend.");
  // The statement starts after the line break that follows "begin".
  const std::size_t start = text.find('\n', text.find("begin")) + 1;
  // The "- 1" drops the "\n" before "end.". A statement the formatter splits comes back with its
  // inner "\n", as in "ptr^.x:= @q;\n  r:= 1..2;".
  return text.substr(start, text.rfind("end.") - start - 1);
}

TEST(BeautifierFormatterTest, BlanksAndLetterCaseOfStatements) {
  // Names the formatter knows take a fixed spelling: "bitset", "Semaphore", "Inc". Other
  // identifiers keep theirs, hex digits and the H suffix are raised, and reserved words are
  // lowered.
  const struct {
    const char* source;
    const char* formatted;
  } cases[] = {
      {"x:=-1;", "  x:= -1;"},  // ":=" ends in a blank, so the sign needs none before it
      {"y := a-1 ;", "  y:= a - 1;"},
      {"Foo(-1,+2, a- -b);", "  Foo(-1, +2, a - -b);"},
      {"m := $ff+0ffh+#$0d+$1F;", "  m:= $FF + 0FFH + #$0D + $1F;"},
      {"s:='It''s'+#13#10+ 'x';", "  s:= 'It''s' + #13#10 + 'x';"},
      {"b:=NOT a AND(c OR d)DIV 2;", "  b:= not a and (c or d) div 2;"},
      {"x:=BitSet(SEMAPHORE)+INC(y);", "  x:= bitset(Semaphore) + Inc(y);"},
      {"a[i,j]:=[1,2]+Tab[(k)];", "  a[i, j]:= [1, 2] + Tab[(k)];"},
      {"ok:=(a<=b)or(c<>d);", "  ok:= (a <= b) or (c <> d);"},
      {"ptr^.x:=@q;r:=1..2;", "  ptr^.x:= @q;\n  r:= 1..2;"},
      {"x:=y{c};", "  x:= y {c} ;"},  // a comment keeps its blank after
  };
  for (const auto& c : cases) EXPECT_EQ(Statement(c.source), c.formatted) << c.source;
}

TEST(BeautifierFormatterTest, SpacingFollowsTheSettings) {
  TCodeFormatterEngineSettings s;
  s.SpaceOperators = spNone;
  s.SpaceColon = spBoth;
  s.SpaceSemiColon = spBefore;
  s.SpaceComma = spNone;
  s.SpaceLeftBr = spBoth;
  s.SpaceRightBr = spBoth;
  s.SpaceEqualOper = spBoth;
  s.UpperNumbers = false;
  s.ReservedCase = rfUpperCase;
  s.StandDirectivesCase = rfUnchanged;
  s.IdentifiersCase = rfLowerCase;
  // Reserved words such as BYTE go upper case and the other names go lower case. "+" touches its
  // operands because SpaceOperators is spNone. The blank before "*" comes with the ")" that
  // precedes it.
  ExpectLayouts({{"every space set", "program P;\nvar X:Byte;\nbegin\nX := A+Foo(1,$ff) * 'S';Inc(X)\nend.",
                  "PROGRAM p ;\nVAR x : BYTE ;\nBEGIN\n  x := a+foo ( 1,$ff ) *'S' ;\n"
                  "  inc ( x )\nEND.\n"}},
                s);
}

TEST(BeautifierFormatterTest, TypeArgumentsAfterAComparison) {
  // ">>" in a declaration is split into two ">" with a blank each. In a var section a name after
  // them is set off by a blank; in a type section the name touches the last ">". In a statement,
  // "<>>" reads as "<>" and then ">".
  ExpectLayouts({
      {"closing >> in a variable",
       "program P;\nvar\n  t: TFoo<TBar<Baz>>;\n  u: TFoo<TBar<A>,B>;\n  v: TFoo<A, B>;\nbegin\nend.",
       "program P;\nvar\n  t: TFoo < TBar < Baz > >;\n  u: TFoo < TBar < A > ,B > ;\n"
       "  v: TFoo < A, B > ;\nbegin\nend.\n"},
      {"a type section closes them whatever follows",
       "program P;\nvar\n  u: A<B<C>>D;\ntype\n  T = A<B<C>>D;\nbegin\nend.",
       "program P;\nvar\n  u: A < B < C > > D;\ntype\n  T = A < B < C > >D;\nbegin\nend.\n"},
      {"comparisons in statements keep their blanks", "program P;\nbegin\nok:=a<b;ok:=a<>b;ok:=a<>>b;\nend.",
       "program P;\nbegin\n  ok:= a < b;\n  ok:= a <> b;\n  ok:= a <> > b;\nend.\n"},
  });
}

TEST(BeautifierFormatterTest, CommentsKeepTheirSourceColumnWhereTheyEndALine) {
  // "{ keeps }" stood at column 10. After "x:= 1;" the line is 8 wide, so two blanks keep the
  // comment at column 10. A touching comment stays touching, a lone comment line keeps its column,
  // and the second line of a two-line comment moves to two blanks.
  ExpectLayouts({{"trailing, touching and lone comments",
                  "program P;\n"
                  "begin\n"
                  "x := 1;   { keeps }\n"
                  "xxxxxxxxxx:=2;{touches}\n"
                  "x := 1;{}\n"
                  "       { alone }\n"
                  "{ one\n"
                  "     two }  x := 3;\n"
                  "end.",
                  "program P;\n"
                  "begin\n"
                  "  x:= 1;  { keeps }\n"
                  "  xxxxxxxxxx:= 2;{touches}\n"
                  "  x:= 1;{}\n"
                  "       { alone }\n"
                  "{ one\n"
                  "  two } x:= 3;\n"
                  "end.\n"}});
}

TEST(BeautifierFormatterTest, DeclarationsAlignAtTheirFirstColumns) {
  // "A        =" puts the first "=" at column 11, so "Bcd" is padded to it. "Longer_name" is too
  // long to reach it and keeps one blank. In the var section, the first ":" at column 6 pads "yy"
  // the same way.
  ExpectLayouts({
      {"the first = and : fix the columns",
       "program P;\nconst\n  A        = 1;\n  Bcd = 2;\n  Longer_name = 3;\nvar\n  x   : byte;\n"
       "  yy: word;\nbegin\nend.",
       "program P;\nconst\n  A        = 1;\n  Bcd      = 2;\n  Longer_name = 3;\nvar\n  x   : byte;\n"
       "  yy  : word;\nbegin\nend.\n"},
      {"an = beyond column 80 aligns nothing",
       "program P;\nconst\n  Name_of_ninety_characters_to_push_the_equal_sign_past_column_eighty_and_further = 1;\n"
       "  B    = 2;\n  Cc  = 3;\nbegin\nend.",
       "program P;\nconst\n  Name_of_ninety_characters_to_push_the_equal_sign_past_column_eighty_and_further = 1;\n"
       "  B = 2;\n  Cc = 3;\nbegin\nend.\n"},
      {"joined lines, continuations and records",
       "program P;\nconst\n  Tab: array[0..2] of byte =\n    (1,\n 2, 3);\nvar\n  r: record\n"
       "  a: byte;\n  bc: word;\n  end;\n  z:\n  byte;\nbegin\nend.",
       "program P;\nconst\n  Tab: array[0..2] of byte = (1,\n                              2, 3);\nvar\n"
       "  r: record\n             a: byte;\n             bc: word;\n           end;\n"
       "  z: byte;\nbegin\nend.\n"},
      {"type sections: enumerations, records, procedural types",
       "program P;\ntype\n  TColor = (Red,\n            Green = 5,\n            Blue = 6);\n  TRec = record\n    X: "
       "byte;\n"
       "    Yy : word;\n  end;\n  TProc = procedure(a: byte; b: word);\n  TFwd = record;\nbegin\nend.",
       "program P;\ntype\n  TColor = (Red,\n            Green = 5,\n            Blue  = 6);\n"
       "  TRec   = record\n                   X: byte;\n                   Yy: word;\n"
       "                 end;\n  TProc  = procedure(a: byte; b: word);\n  TFwd   = record;\nbegin\nend.\n"},
  });
}

// Formatting the result again must change nothing: columns are taken from where the first
// pass writes things, not only from where they stood.
TEST(BeautifierFormatterTest, FormattingTheOutputAgainChangesNothing) {
  const struct {
    const char* name;
    std::string source;
  } cases[] = {
      {"record fields after a short first field",
       "unit U;\ninterface\ntype\n  TRec = record\n    x, y : integer;\n    cx: word;\n    longname: byte;\n"
       "  end;\nimplementation\nend."},
      {"record variable in a var section",
       "program P;\nvar\n  r: record\n a : byte;\n bc: word;\n end;\n  n : byte;\nbegin\nend."},
      {"constants indented deeper than they stood", "program P;\nconst\nA = 1;\n BB = 2;\n  CCC = 3;\nbegin\nend."},
      {"enumerated values with numbers", "program P;\ntype\n  T = (a = 1,\n bb = 2,\n ccc = 3);\nbegin\nend."},
      {"an = after type arguments, behind the blank of the >",
       "program P;\ntype\n  TVec<T> =\n    array of T;\nbegin\nend."},
      {"a first = beyond column 80 that is written before it",
       "program P;\nconst\n  LongName" + std::string(80, ' ') + "= 1;\n  B = 2;\nbegin\nend."},
      {"a comment of two characters behind code", "program P;\nbegin\n  x:= a//\nend."},
      {"a ( joined over an empty line", "program P;\nconst\n  Tab: array[0..1] of byte = (\n\n    1, 2);\nbegin\nend."},
      {"uses joined over an empty line", "program P;\nuses\n\n  A, B;\nbegin\nend."},
      {"uses with a conditional directive behind its first name",
       "program P;\nuses A{$IFDEF X}, B{$ENDIF};\nbegin\nend."},
      {"type arguments told from comparisons past a line break the layout adds",
       "program P;\nbegin\n  x:= a>>try>>\nend."},
      {"a ^ and a one-letter name before a ^, not a control character", "program P;\nbegin\n  x:= p^ e ^;\nend."},
      {"a label colon before a ) that the layout moves to the next line", "program P;\nbegin\ncase:)\nend."},
      {"a ^ and a name behind a control character #", "program # ^o;\nbegin\nend."},
      {"the program's end on a line of aligned declarations", "program P;\nvar\n    c:end."},
      {"a case label the layout breaks after then",
       "program P;\nbegin\n  case c of\n    1: if a then b: x;\n  endcase;\nend."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A second Format of the output must give back the same text. Each case is a layout whose
    // columns depend on what the first pass wrote.
    const std::string once = Format(c.source);
    EXPECT_EQ(Format(once), once);
  }
  // Blanks on both sides of ":", so that the second ":" leans on the blank behind the first.
  TCodeFormatterEngineSettings colonBlanks;
  colonBlanks.SpaceColon = spBoth;
  // The same check as above, with blanks on both sides of ":" in both passes.
  const std::string once = Format("program P;\nvar : ( s\n:    :\nbegin\nend.", colonBlanks);
  EXPECT_EQ(Format(once, colonBlanks), once) << "a \":\" that begins its line, then another";
}

TEST(BeautifierFormatterTest, BeginEndBlocksWithAndWithoutExtraIndent) {
  const char* source =
      "program P;\nprocedure Q;\nvar\n  v: byte;\nbegin\nif v = 1 then\nv := 2;\nendif;\nend;\n"
      "begin\nQ;\nend.";
  ExpectLayouts({{"IndentBegin off", source,
                  "program P;\nprocedure Q;\nvar\n  v: byte;\nbegin\n  if v = 1 then\n"
                  "    v:= 2;\n  endif;\nend;\nbegin\n  Q;\nend.\n"}});
  // With IndentBegin, a procedure's begin and end move two columns in and its statements two
  // further. The main program's begin stays at column 0, yet its statements go to column 4. A
  // unit's own begin moves in too, and its "end." does not.
  TCodeFormatterEngineSettings indentBegin;
  indentBegin.IndentBegin = true;
  ExpectLayouts({{"IndentBegin on", source,
                  "program P;\nprocedure Q;\nvar\n  v: byte;\n  begin\n    if v = 1 then\n"
                  "      v:= 2;\n    endif;\n  end;\nbegin\n    Q;\nend.\n"},
                 {"a unit's own block", "unit U;\nimplementation\nbegin x;\nend.",
                  "unit U;\nimplementation\n  begin\n    x;\nend.\n"},
                 {"an initialization part", "unit U;\nimplementation\ninitialization\nx;\nend.",
                  "unit U;\nimplementation\ninitialization\n    x;\nend.\n"}},
                indentBegin);
}

TEST(BeautifierFormatterTest, StatementsIndentByTheirControllingWords) {
  // Each controlling word indents its body two more blanks, and its closing word returns to the
  // column of the word it closes. "else e;" keeps its statement on the same line, but "then"
  // breaks the line. A continuation after ":=" lines up with the expression, at column 6. Inside a
  // call it lines up with the first argument, at column 7. In an if condition it takes the body's
  // indent.
  ExpectLayouts({{"if, loops, try and continuation lines",
                  "program P;\nbegin\n"
                  "if a then b; elsif c then d; else e; endif;\n"
                  "for i := 0 to 9 do while x do with r do repeat loop try\n"
                  "f;\nexcept\ng;\nendtry; endloop; until z; endwith; endwhile; endfor;\n"
                  "x := a +\nb;\n"
                  "Call(a,\nb);\n"
                  "if (x > 1) and\n(y < 2) then z; endif;\n"
                  "end.",
                  "program P;\nbegin\n"
                  "  if a then\n    b;\n  elsif c then\n    d;\n  else e;\n  endif;\n"
                  "  for i:= 0 to 9 do\n    while x do\n      with r do\n        repeat\n"
                  "          loop\n            try\n              f;\n            except\n"
                  "              g;\n            endtry;\n          endloop;\n        until z;\n"
                  "      endwith;\n    endwhile;\n  endfor;\n"
                  "  x:= a +\n      b;\n"
                  "  Call(a,\n       b);\n"
                  "  if (x > 1) and\n    (y < 2) then\n    z;\n  endif;\n"
                  "end.\n"}});
}

TEST(BeautifierFormatterTest, CaseLabelsLineUpTheirColons) {
  // Labels sit two columns in from "case", and their colons are padded to the longest label: "1
  // :" matches "100:". Branch statements start two columns past the colon, and "|" stands under
  // the colon. The nested case shows the same rule: its colon is at column 8, so its statements
  // start at 10.
  ExpectLayouts({{"labels 1 and 100",
                  "program P;\nbegin\ncase x of\n1: y := 1;\n|\n100: y := 2; z := 3;\n|\n"
                  "else\ny := 0;\nendcase;\nend.",
                  "program P;\nbegin\n  case x of\n    1  :\n         y:= 1;\n       |\n"
                  "    100:\n         y:= 2;\n         z:= 3;\n       |\n  else\n    y:= 0;\n"
                  "  endcase;\nend.\n"},
                 {"nested case and a last branch without separator",
                  "program P;\nbegin\ncase a of\n2, 3: case b of\n'x': c;\nendcase;\nendcase;\nend.",
                  "program P;\nbegin\n  case a of\n    2, 3:\n          case b of\n"
                  "            'x':\n                 c;\n          endcase;\n  endcase;\nend.\n"}});
}

TEST(BeautifierFormatterTest, AssemblerMnemonicsArePaddedToElevenColumns) {
  // Operands start eleven columns after "ldi", and a tab after "mov" becomes this padding.
  // Operands are kept as written, so "r17,r16" gets no blank. A line starting with ";" stays at
  // the statement indent, and the one-line "asm:" form is copied as it is. In an assembler
  // procedure the asm block keeps its layout, and "assembler" becomes "Assembler".
  ExpectLayouts({{"block and one-line statement",
                  "program P;\nbegin\nasm\nldi r16, 0\n     mov\tr17,r16\n; note here\n"
                  "longinstr x\nnop\nendasm;\nasm: ldi r16, 1;\nend.",
                  "program P;\nbegin\n  asm\n    ldi        r16, 0\n    mov        r17,r16\n"
                  "    ; note here\n    longinstr x\n    nop\n  endasm;\n  asm: ldi r16, 1;\nend.\n"},
                 {"an assembler procedure", "program P;\nprocedure Q; assembler;\nasm\n  sei\nendasm;\nbegin\nend.",
                  "program P;\nprocedure Q; Assembler;\nasm\n  sei\nendasm;\nbegin\nend.\n"}});
}

TEST(BeautifierFormatterTest, UnitsWithTheirParts) {
  // A uses list continues under its first name at column 5. A parameter list continues under its
  // first parameter at column 14. Parameter names get a capital first letter, and "forward"
  // becomes "Forward". The nested procedure moves in two columns behind an added empty line, and
  // another empty line comes before "function Bar".
  ExpectLayouts({{"interface, implementation, initialization",
                  "unit U;\ninterface\nuses A,\nB;\nconst K = 1;\nprocedure Foo(a: byte;\n"
                  "b: word);\nimplementation\nuses\n  {$IFDEF X} C, {$ENDIF}\n  D;\nvar\nz: byte;\n"
                  "procedure Foo(a: byte; b: word); forward;\n{ Foo }\nprocedure Foo(a: byte; b: word);\n"
                  "procedure Inner;\nbegin\nend;\nbegin\nInner;\nend;\nfunction Bar: byte;\nbegin\n"
                  "end;\ninitialization\nz := 0;\nfinalization\nz := 1;\nend.",
                  "unit U;\ninterface\nuses A,\n     B;\nconst K = 1;\nprocedure Foo(A: byte;\n"
                  "              B: word);\nimplementation\nuses\n     {$IFDEF X} C, {$ENDIF}\n     D;\n"
                  "var\n  z: byte;\nprocedure Foo(A: byte; B: word); Forward;\n{ Foo }\n"
                  "procedure Foo(A: byte; B: word);\n\n  procedure Inner;\n  begin\n  end;\n"
                  "begin\n  Inner;\nend;\n\nfunction Bar: byte;\nbegin\nend;\ninitialization\n"
                  "  z:= 0;\nfinalization\n  z:= 1;\nend.\n"}});
}

TEST(BeautifierFormatterTest, TheProgramEndsAtEndAndADot) {
  // The program ends at "end" and "." with only comments and line breaks between them. Everything
  // after that is copied as it is, including the rest of the same line, while "end  ." is closed
  // up to "end.". After "end;", a qualified name starts a statement. Text from "{$beautyoff}" to
  // "{$BeautyOn}" is kept verbatim.
  ExpectLayouts({
      {"text after end. is copied as it is", "program P;\nbegin\nend.\n  Begin   X := 1;\n\n{ open",
       "program P;\nbegin\nend.\n  Begin   X := 1;\n\n{ open\n"},
      {"a qualified name after end; is a statement, no program end",
       "program P;\nprocedure Q;\nbegin\nend;\nx.y := 1;\n  z  :=  2;",
       "program P;\nprocedure Q;\nbegin\nend;\nx.y:= 1;\nz:= 2;\n"},
      {"a comment between end; and a qualified name changes nothing",
       "program P;\nbegin\nbegin\nend;\n{ note }\nRec.Field := b div c;\na := b mod c;\nend.",
       "program P;\nbegin\n  begin\n  end;\n{ note }\n  Rec.Field:= b div c;\n  a:= b mod c;\nend.\n"},
      {"the rest of the end. line stays as it is", "program P;\nbegin\nend  .   x  :=  a div b; // here\nnext   line",
       "program P;\nbegin\nend.   x  :=  a div b; // here\nnext   line\n"},
      {"ignored block",
       "program P;\nbegin\n  {$beautyoff}\n    IF   X   then   Y;\n  end else\n  {$BeautyOn}\nx:=1;\nend.",
       "program P;\nbegin\n  {$beautyoff}\n    IF   X   then   Y;\n  end else\n  {$BeautyOn}\n"
       "  x:= 1;\nend.\n"},
  });
}

TEST(BeautifierFormatterTest, DeepNestingStartsAgainAtColumnTwo) {
  std::string source = "program P;\nbegin\n";
  for (int i = 0; i < 62; ++i) source += "if a then\n";
  source += "x := 1;\n";
  for (int i = 0; i < 62; ++i) source += "endif;\n";
  const std::vector<std::string> lines = Lines(Format(source + "end."));
  auto indentOf = [&](std::size_t line) { return lines[line].find_first_not_of(' '); };
  EXPECT_EQ(indentOf(2), 2u);     // the first "if"
  EXPECT_EQ(indentOf(61), 120u);  // the 60th
  EXPECT_EQ(indentOf(62), 2u);    // the 61st level would be 122
  EXPECT_EQ(lines[64], "      x:= 1;");
}

TEST(BeautifierFormatterTest, DirectivesAndIdentifierCase) {
  TCodeFormatterEngineSettings lower;
  lower.IdentifiersCase = rfLowerCase;
  // Lower case reaches identifiers, reserved words, a trailing "//" comment and the first line of
  // a block comment, but not its second line or a string. Directive names are raised, their
  // arguments follow the identifier case, and directives move to column 0. The "//" comment keeps
  // its column 16.
  ExpectLayouts({{"lower case reaches comments that start on a line only",
                  "Program P;\n{ Multi LINE\n  Comment STAYS }\nBEGIN\n    {$ifdef Debug}\n"
                  "  S := 'MiXed'; // Line COMMENT\n {$endif}\nEND.",
                  "program p;\n{ multi line\n  Comment STAYS }\nbegin\n{$IFDEF debug}\n"
                  "  s:= 'MiXed';  // line comment\n{$ENDIF}\nend.\n"}},
                lower);
}

}  // namespace
}  // namespace zarvo
