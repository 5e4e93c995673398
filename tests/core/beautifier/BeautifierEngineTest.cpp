/*
 * Runs TCodeFormatterEngine on whole texts through its two callbacks. OnAskInclude answers whether
 * a text without a header is an include file, and OnMessage collects each error text. A failed run
 * returns false and leaves the lines exactly as they were. Nesting depth has a hard limit. The
 * include question is asked again while the answer is no. Odd input is either formatted or left
 * alone, with no non-blank character lost. IsTooShortToFormat is checked at its cut-off of four
 * characters.
 */
#include "core/beautifier/CodeFormatterEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarvo {
namespace {

// A run of the engine that records what it asked and said.
struct TRun {
  bool formatted = false;
  std::vector<std::string> lines;
  std::vector<std::string> messages;
  int questions = 0;
};

// Execute rewrites the vector in place, so the lines are moved into the result only after the run.
// The engine is local, so the callbacks, which capture run by reference, never outlive it.
TRun RunEngine(std::vector<std::string> lines, bool includeAnswer = false) {
  TRun run;
  TCodeFormatterEngine engine;
  engine.OnAskInclude = [&] {
    ++run.questions;
    return includeAnswer;
  };
  engine.OnMessage = [&](std::string_view message) { run.messages.emplace_back(message); };
  run.formatted = engine.Execute(lines);
  run.lines = std::move(lines);
  return run;
}

// NestedBlocks(2) gives "program P;", "begin", "begin", "begin", "end;", "end;", "end.": the main
// block holds depth nested pairs.
std::vector<std::string> NestedBlocks(int depth) {
  std::vector<std::string> lines = {"program P;", "begin"};
  lines.insert(lines.end(), depth, "begin");
  lines.insert(lines.end(), depth, "end;");
  lines.push_back("end.");
  return lines;
}

TEST(BeautifierEngineTest, AFailureLeavesTheTextAsItWasAndSaysWhy) {
  const struct {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> messages;
  } cases[] = {
      {"no header", {"x := 1;", "y;"}, {"Expected label Program,Unit not found"}},
      {"nothing at all", {}, {"Expected label Program,Unit not found"}},
      // The program and its main block take two of the stack's 1151 entries.
      {"one block too deep", NestedBlocks(1150), {"Stack overflow", "Error occurred, cannot format"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TRun run = RunEngine(c.lines);
    EXPECT_FALSE(run.formatted);
    EXPECT_EQ(run.lines, c.lines);
    EXPECT_EQ(run.messages, c.messages);
  }
  // 1149 inner blocks plus the program and its main block fill exactly 1151 entries, so this is
  // the deepest text that still formats.
  const TRun deepest = RunEngine(NestedBlocks(1149));
  EXPECT_TRUE(deepest.formatted);
  EXPECT_TRUE(deepest.messages.empty());
}

TEST(BeautifierEngineTest, TheHeaderQuestionComesAtEveryReservedWordOrSymbol) {
  const std::vector<std::string> text = {"{ no header } x := 'a' 42 $1F y;", "Foo(b);"};
  // With the answer no, the name, string, number, hex value and comment raise no question. Only
  // the five symbols do, and the run ends unformatted.
  const TRun no = RunEngine(text, false);
  EXPECT_EQ(no.questions, 5);  // ":=", ";", "(", ")", ";"
  EXPECT_FALSE(no.formatted);

  // Yes formats the rest as an include file: its statements are an initialization part.
  const TRun yes = RunEngine({"x:=1;", "procedure P;", "begin", "y:=2;", "end;"}, true);
  // Once the answer is yes, the engine does not ask again.
  EXPECT_EQ(yes.questions, 1);
  EXPECT_TRUE(yes.formatted);
  EXPECT_EQ(yes.lines, (std::vector<std::string>{"x:= 1;", "  procedure P;", "  begin", "    y:= 2;", "  end;"}));
  const TRun procedures = RunEngine({"procedure P;", "begin", "y:=2;", "end;"}, true);
  // With no statement before the first procedure, the procedures stay at column 0. In the case
  // above, the leading statement pushed them two columns in.
  EXPECT_EQ(procedures.lines, (std::vector<std::string>{"procedure P;", "begin", "  y:= 2;", "end;"}));
}

// Texts no editor should hold still come back formatted or untouched, never broken: the
// characters other than blanks are the ones read, in any letter case.
TEST(BeautifierEngineTest, BadInputIsFormattedOrLeftAlone) {
  std::string binary;
  for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
  std::string longLine = "x := 0";
  while (longLine.size() < 1'000'000) longLine += " + a";
  const struct {
    const char* name;
    std::vector<std::string> lines;
    bool formatted;
  } cases[] = {
      {"binary bytes", {"program P;", binary, binary, "end."}, true},
      {"a line of 1 MB", {"program P;", "begin", longLine + ";", "end."}, true},
      {"unterminated string", {"program P;", "begin", "s := 'abc", "x := 1;", "end."}, true},
      {"unterminated comment", {"program P;", "begin", "(* open", "end."}, true},
      {"lone beautyoff", {"program P;", "{$beautyoff}", "begin   x", "end."}, true},
      {"only an end", {"end."}, false},
      {"empty lines", {"", "", ""}, false},
  };
  // Reduces a text to what formatting must keep: its non-blank characters, with ASCII capitals
  // folded to lower case, since the engine may change only blanks and letter case.
  auto substance = [](const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
      for (char c : line)
        if (c != ' ' && c != '\t') text += c >= 'A' && c <= 'Z' ? char(c + 0x20) : c;
    return text;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TRun run = RunEngine(c.lines);
    EXPECT_EQ(run.formatted, c.formatted);
    EXPECT_EQ(substance(run.lines), substance(c.lines));
  }
}

TEST(BeautifierEngineTest, TextsOfFourCharactersOrFewerAreNotFormatted) {
  // Each character counts once, so the eight bytes of the last text are four characters. CR and LF
  // count separately: "a\r\nb" has four characters, while "a\r\nbc" has five and is long enough.
  for (const char* text : {"", "end.", "a\r\nb", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"})
    EXPECT_TRUE(IsTooShortToFormat(text)) << text;
  for (const char* text : {"begin", "a\r\nbc"}) EXPECT_FALSE(IsTooShortToFormat(text)) << text;
}

}  // namespace
}  // namespace zarvo
