// The formatter changes blanks, line breaks and letter case, never the tokens themselves.
#include "core/beautifier/BeautifierTokenStream.h"
#include "core/beautifier/CodeFormatterEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarvo {
namespace {

// Adds a line feed after each line, so a failure prints the whole result as one text.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Each case is formatted, and the result must hold the same tokens as the input. Where broken is
// set, that text must not appear, since it would show tokens run together or split, or moved into
// a comment or string.
TEST(BeautifierTokensKeptTest, NeighbouringTokensNeverRunTogether) {
  const struct {
    const char* name;
    std::vector<std::string> lines;
    const char* broken;  // what the text must not come out as, if anything
  } cases[] = {
      {"asm text before endasm", {"program P;", "begin", "asm", "RET endasm;", "end."}, "RETendasm"},
      {"asm text ending in a bracket before endasm",
       {"program P;", "begin", "asm", "ld r1, (x) endasm;", "end."},
       ")endasm"},
      {"a sign after a bracket", {"program P;", "begin", "a( *b);", "end."}, "(*"},
      {"asm comment over two lines",
       {"program P;", "begin", "asm", "nop (* one", "two *) endasm;", "end."},
       "two *)endasm"},
      {"spaced comparison", {"program P;", "begin", "if a < > b then c;", "end."}, "<>"},
      {"spaced assignment", {"program P;", "begin", "a : = 1;", "end."}, ":="},
      {"spaced range", {"program P;", "type T = 1 . . 2;", "begin", "end."}, ".."},
      {"star before a bracket", {"program P;", "begin", "a := (b * );", "end."}, "*)"},
      {"less before equals", {"program P;", "begin", "if a < = b then c;", "end."}, "<="},
      {"strings side by side", {"program P;", "begin", "s := 'a' 'b';", "end."}, "'a''b'"},
      {"number before a dot", {"program P;", "begin", "x := 1 .5;", "end."}, "1.5"},
      {"open bracket before a dot", {"program P;", "begin", "x := ( .5);", "end."}, "(.5"},
      {"brackets split over lines", {"program P;", "begin", "a(", "*b);", "end."}, "(*"},
      {"dot before a bracket, no \"(.\" open", {"program P;", "begin", "a .):= 0;", "end."}, nullptr},
      {"comment closer where no comment is open", {"program P;", "begin", "a := (b *));", "end."}, "* )"},
      {"asm comment opened inside the first word",
       {"program P;", "begin", "asm", "va{ x", "y } endasm;", "end."},
       "va{        x"},
      {"brace inside a three-bar comment",
       {"program P;", "var", "  x ||| { y", "  cx: word;", "begin", "end."},
       nullptr},
      {"endasm behind three bars", {"program P;", "begin", "asm", "nop ||| endasm;", "endasm;", "end."}, nullptr},
      {"comments between the last end and its dot",
       {"program P;", "begin", "end { one", "two } // three", ".", "x"},
       "three."},
      {"empty line in a comment before the last dot", {"program P;", "begin", "end {", "", "} .", "x"}, nullptr},
      {"caret and a word behind a string", {"program P;", "begin", "s := ''^seconds;", "end."}, "^s econds"},
      {"directive behind a second brace", {"program P;", "{{$i timing}", "begin", "end."}, nullptr},
      {"one-line asm with a comment left open", {"program P;", "begin", "asm: nop { a;  b", "c }; x;", "end."}, "a ;"},
      {"one-line asm with a semicolon in a string", {"program P;", "begin", "asm: ldi r16, ';';", "end."}, "'; '"},
      {"endasm inside an open string",
       {"program P;", "begin", "asm", "ldi r16, 'x endasm;", "endasm;", "end."},
       nullptr},
      // A number runs on through every character a word would take.
      {"number with an underscore", {"program P;", "begin", "x := 1_000;", "end."}, "1 _"},
      {"number with bytes above ASCII", {"program P;", "begin", "x := (1\xFF\xFF shl 2);", "end."}, "1 \xFF"},
      {"hex number with a control byte", {"program P;", "begin", "x := $05\x1B;", "end."}, "$05 \x1B"},
      {"character code with a stray byte", {"program P;", "begin", "s := #13\x1B;", "end."}, "#13 \x1B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case uses a newly constructed engine.
    TCodeFormatterEngine engine;
    // Execute rewrites the lines in place, so it works on a copy and c.lines stays as the original
    // for the comparison.
    std::vector<std::string> lines = c.lines;
    std::vector<std::string> messages;
    // The engine's messages are collected so that a failed Execute shows the first one.
    engine.OnMessage = [&](std::string_view message) { messages.emplace_back(message); };
    EXPECT_TRUE(engine.Execute(lines)) << (messages.empty() ? "" : messages.front());
    // Only blanks, line breaks and the case changes CaseChangesOf gives for {} may differ.
    EXPECT_TRUE(SameSourceTokens(c.lines, lines, CaseChangesOf({}))) << Joined(lines);
    if (c.broken) {
      // npos means the forbidden text appears nowhere in the joined result.
      EXPECT_EQ(Joined(lines).find(c.broken), std::string::npos) << Joined(lines);
    }
  }
}

}  // namespace
}  // namespace zarvo
