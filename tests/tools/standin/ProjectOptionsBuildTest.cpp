// What the project's options change in a build: the conditional symbols choose the parts
// of a module that are compiled, the unit folders are searched for units, and a module
// may close with its own name ("end Foo.").
#include <algorithm>

#include "StandinTestSupport.h"

namespace zarvo::standin::testing {
namespace {

// The project file of TStandinFolders::Project with extra sections appended.
void AddSections(const TStandinFolders& f, const std::string& sections) {
  // The project file must already exist, as after f.Project, since this reads it back and rewrites
  // it whole; a second call appends after the first section.
  f.Write("Demo.ppro", f.Read("Demo.ppro") + sections);
}

// Numbers the symbols from zero, one per CRLF-ended line: {"FAST", "SLOW"} gives
// "[Conditionals]\r\n0=FAST\r\n1=SLOW\r\n", and an empty list leaves the header alone.
std::string Conditionals(const std::vector<std::string>& symbols) {
  std::string section = "[Conditionals]\r\n";
  for (std::size_t i = 0; i < symbols.size(); ++i) section += std::to_string(i) + "=" + symbols[i] + "\r\n";
  return section;
}

// One row of the table: the symbols put into the project, the main source built with them, and the
// single fault expected, if any.
struct TConditionCase {
  const char* name;
  std::vector<std::string> symbols;
  std::string main;
  int line;          // of the one fault expected; 0: the build succeeds
  std::string text;  // a piece of its message
};

// Lets GoogleTest name a failing case by its name rather than dumping its fields.
void PrintTo(const TConditionCase& c, std::ostream* out) { *out << c.name; }

// Each branch holds a fault of its own, so the fault reported tells which branch was read.
const std::string kBranches =
    "program Demo;\n"
    "begin\n"
    "{$IFDEF FAST}\n"
    "  endloop;\n"
    "{$ELSE}\n"
    "  endif;\n"
    "{$ENDIF}\n"
    "end.\n";

const std::vector<TConditionCase> kConditionCases = {
    {"DefinedSymbolTakesTheFirstBranch", {"FAST"}, kBranches, 4, "\"endloop\" without \"loop\""},
    {"UndefinedSymbolTakesTheElseBranch", {"SLOW"}, kBranches, 6, "\"endif\" without \"if\""},
    {"NoSymbolsAtAll", {}, kBranches, 6, "\"endif\" without \"if\""},
    {"SymbolsIgnoreLetterCase", {"", " fast "}, kBranches, 4, "\"endloop\" without \"loop\""},
    {"IfndefTurnsTheTestAround", {"FAST"}, "program Demo;\nbegin\n{$IFNDEF FAST}\n  endloop;\n{$ENDIF}\nend.\n", 0, ""},
    {"InnerConditionOfALeftOutPartStaysLeftOut",
     {"INNER"},
     "program Demo;\nbegin\n{$IFDEF OUTER}\n{$IFDEF INNER}\n  endloop;\n{$ENDIF}\n{$ELSE}\n  endif;\n{$ENDIF}\nend.\n",
     8,
     "\"endif\" without \"if\""},
    {"DefineInTheSourceCounts",
     {},
     "program Demo;\n{$DEFINE FAST}\nbegin\n{$IFDEF FAST}\n  endloop;\n{$ENDIF}\nend.\n",
     5,
     "\"endloop\" without \"loop\""},
    {"UndefInTheSourceCounts",
     {"FAST"},
     "program Demo;\n{$UNDEF FAST}\nbegin\n{$IFDEF FAST}\n  endloop;\n{$ENDIF}\nend.\n",
     0,
     ""},
    {"DefineInALeftOutPartDefinesNothing",
     {},
     "program Demo;\n{$IFDEF NEVER}{$DEFINE FAST}{$ENDIF}\nbegin\n{$IFDEF FAST}\n  endloop;\n{$ENDIF}\nend.\n",
     0,
     ""},
    {"UnitOnlyUsedInALeftOutPartIsNotLookedFor",
     {},
     "program Demo;\n{$IFDEF DEBUG}\nuses Missing;\n{$ENDIF}\nbegin\nend.\n",
     0,
     ""},
    {"UnitUsedInTheChosenPartIsLookedFor",
     {"DEBUG"},
     "program Demo;\n{$IFDEF DEBUG}\nuses Missing;\n{$ENDIF}\nbegin\nend.\n",
     3,
     "unit \"Missing\" not found"},
    {"EndifWithoutIfdef", {}, "program Demo;\nbegin\n{$ENDIF}\nend.\n", 3, "{$ENDIF} without {$IFDEF}"},
    {"ElseWithoutIfdef", {}, "program Demo;\nbegin\n{$ELSE}\nend.\n", 3, "{$ELSE} without {$IFDEF}"},
    {"SecondElse", {}, "program Demo;\nbegin\n{$IFDEF A}\n{$ELSE}\n{$ELSE}\n{$ENDIF}\nend.\n", 5, "second {$ELSE}"},
    {"ConditionNeverClosed", {"A"}, "program Demo;\nbegin\n{$IFDEF A}\nend.\n", 3, "{$ENDIF} missing"},
    {"ConditionWithoutSymbol",
     {},
     "program Demo;\nbegin\n{$IFDEF}\n{$ENDIF}\nend.\n",
     3,
     "conditional symbol expected"},
};

class StandinConditions : public ::testing::TestWithParam<TConditionCase> {};

// Builds the project with the case's symbols, then checks either a clean run or exactly one
// message in Demo.err with the expected text and line.
TEST_P(StandinConditions, TheSymbolsChooseWhatIsCompiled) {
  const TConditionCase& c = GetParam();
  TStandinFolders f;
  f.Project(c.main);
  AddSections(f, Conditionals(c.symbols));
  std::string stderrText;
  const int status = f.Run({f.File("Demo.ppro"), "--make"}, &stderrText);
  // A zero line means the build must succeed, and no error file is read.
  if (c.line == 0) {
    EXPECT_EQ(status, kDone) << stderrText;
    return;
  }
  ASSERT_EQ(status, kFaults);
  const std::vector<TCompilerMessage> messages = ReadMessages(f.File("Demo.err"));
  ASSERT_EQ(messages.size(), 1u) << stderrText;
  EXPECT_NE(messages[0].ErrStr.find(c.text), std::string::npos) << messages[0].ErrStr;
  EXPECT_EQ(messages[0].Line, c.line - 1);
}

// Each instance is named after its case, so the names must stay unique and valid as test names.
INSTANTIATE_TEST_SUITE_P(Table, StandinConditions, ::testing::ValuesIn(kConditionCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The declarations of a chosen part reach the symbol file; those left out do not.
TEST(StandinConditionsOutput, OnlyTheChosenDeclarationsReachTheSymbolFile) {
  // The statements switch with the declarations, so each build uses only the variable it declared
  // and either choice compiles.
  const std::string main =
      "program Demo;\n{$IFDEF FAST}\nvar fastCount : byte;\n{$ELSE}\nvar slowCount : byte;\n{$ENDIF}\n"
      "begin\n  {$IFDEF FAST} fastCount := 1; {$ELSE} slowCount := 1; {$ENDIF}\nend.\n";
  // The same source is built twice in fresh folders: once with FAST, once with no symbols.
  for (const bool fast : {true, false}) {
    TStandinFolders f;
    f.Project(main);
    AddSections(f, Conditionals(fast ? std::vector<std::string>{"FAST"} : std::vector<std::string>{}));
    std::string stderrText;
    ASSERT_EQ(f.Run({f.File("Demo.ppro"), "--make"}, &stderrText), kDone) << stderrText;
    // A name found anywhere in the text of Demo.u counts as that declaration having been compiled.
    const std::string symbols = f.Read("Demo.u");
    EXPECT_EQ(symbols.find("fastCount") != std::string::npos, fast);
    EXPECT_EQ(symbols.find("slowCount") != std::string::npos, !fast);
  }
}

// The shipped blinker takes its timing from the project's symbols.
TEST(StandinConditionsOutput, TheBlinkerSampleBlinksFasterWithItsSymbol) {
  // Each pair gives the text placed under [Conditionals] and the HalfPeriod expected: nothing
  // gives 250, FASTBLINK gives 50.
  for (const auto& [symbols, halfPeriod] :
       std::vector<std::pair<std::string, int>>{{"", 250}, {"0=FASTBLINK\r\n", 50}}) {
    TStandinFolders f;
    f.Sample("Blinky");
    // The leading CRLF starts the header on a line of its own even if the sample's project ends
    // without a line break.
    f.Write("Blinky.ppro", f.Read("Blinky.ppro") + "\r\n[Conditionals]\r\n" + symbols);
    ASSERT_EQ(f.Run({f.File("Blinky.ppro"), "--make"}), kDone);
    TSymbolLoad s(f.File("Blinky.pas"));
    ASSERT_TRUE(s.found);
    // For this constant the loaded symbol's vAdr holds its value, which is what the two builds
    // differ in.
    const pSymbDef half = s.Global("HalfPeriod");
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->vAdr, halfPeriod);
  }
}

// A unit in a folder of its own is found through the project's unit folders, stored
// relative to the project file or in full, with either separator.
TEST(StandinUnitPaths, UnitsAreFoundInTheUnitFolders) {
  // Helper sits in ../lib, beside the project folder rather than in it, so it can be found only
  // through a unit path.
  const std::string unit = "unit Helper;\ninterface\nprocedure Go;\nimplementation\nprocedure Go;\nbegin\nend;\nend.\n";
  const std::string main = "program Demo;\nuses Helper;\nbegin\n  Go;\nend.\n";
  struct TCase {
    std::string section;
    int status;
  };
  TStandinFolders f;
  f.Project(main);
  f.Write("../lib/Helper.pas", unit);
  const std::string project = f.Read("Demo.ppro");
  // The absolute form of ../lib, normalised so the last case names a full path without "..".
  const std::string full = std::filesystem::path(f.File("../lib")).lexically_normal().string();
  // No unit paths must fail with "not found"; a relative path with backslashes and a trailing one,
  // an unusable path followed by a forward-slash one, and the full path must all build.
  for (const auto& [section, status] : std::vector<TCase>{{"", kFaults},
                                                          {"[Unit Paths]\r\nPath0=..\\lib\\\r\n", kDone},
                                                          {"[Unit Paths]\r\nPath0=nowhere\r\nPath1=../lib\r\n", kDone},
                                                          {"[Unit Paths]\r\nPath0=" + full + "\r\n", kDone}}) {
    // Each case starts again from the saved project text, so no section of an earlier case
    // remains.
    f.Write("Demo.ppro", project + section);
    std::string stderrText;
    EXPECT_EQ(f.Run({f.File("Demo.ppro"), "--make"}, &stderrText), status) << section << stderrText;
    if (status == kFaults) {
      EXPECT_NE(stderrText.find("unit \"Helper\" not found"), std::string::npos) << stderrText;
    }
  }
}

// The new-unit command writes "end Foo.": the unit's own name may close it, no other.
TEST(StandinModuleEnd, AModuleMayCloseWithItsOwnName) {
  // unitEnd closes Helper, mainEnd closes Demo, and status is the run result expected.
  struct TCase {
    std::string unitEnd;
    std::string mainEnd;
    int status;
  };
  // The name may differ in letter case and may follow an initialisation block; a wrong name in
  // either module must fail, with a message naming "Other".
  for (const auto& [unitEnd, mainEnd, status] : std::vector<TCase>{{"end Helper.", "end.", kDone},
                                                                   {"end helper.", "end Demo.", kDone},
                                                                   {"begin\nend Helper.", "end.", kDone},
                                                                   {"end Other.", "end.", kFaults},
                                                                   {"end.", "end Other.", kFaults}}) {
    TStandinFolders f;
    // The second argument adds units by name and source; Demo uses the Helper given here.
    f.Project("program Demo;\nuses Helper;\nbegin\n" + mainEnd + "\n",
              {{"Helper", "unit Helper;\ninterface\nimplementation\n" + unitEnd + "\n"}});
    std::string stderrText;
    EXPECT_EQ(f.Run({f.File("Demo.ppro"), "--make"}, &stderrText), status) << unitEnd << " / " << mainEnd;
    if (status == kFaults) {
      EXPECT_NE(stderrText.find("\".\" after the final \"end\" expected but \"Other\" found"), std::string::npos)
          << stderrText;
    } else {
      // A successful build must write nothing at all to stderr.
      EXPECT_EQ(stderrText, "");
    }
  }
}

}  // namespace
}  // namespace zarvo::standin::testing
