#include "core/toolchain/ToolCommand.h"

#include <gtest/gtest.h>

#include "core/common/Paths.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

using TArgs = std::vector<std::string>;

// A project as Windows stores it, and the same on Linux.
const TMacroValues kWindowsProject{"C:\\P\\a.ppro", "C:\\P\\", "C:\\P\\main.pas", "C:\\P\\units\\io.pas"};
const TMacroValues kLinuxProject{"/p/a.ppro", "/p/", "/p/main.pas", ""};

TEST(ExtendString, SplitsAtTheFirstPercentAndExpandsEveryMacroQuoted) {
  struct Case {
    const char* source;
    TMacroValues macros;
    std::string program;
    std::string params;
  };
  const Case cases[] = {
      {"c:\\avr\\comp.exe %Proj -x", kWindowsProject, "c:\\avr\\comp.exe", "\"C:\\P\\a.ppro\" -x"},
      // "%Mp" takes the backslash behind it; the folder's own trailing backslash is doubled
      // so the closing quote still closes.
      {"as.exe %Mp\\%Mb.hex", kWindowsProject, "as.exe", "\"C:\\P\\\\\"\"main\".hex"},
      {"as.exe %Mp\\%Mb.hex", kLinuxProject, "as.exe", "\"/p/\"\"main\".hex"},
      {"t.exe %Wp %Wb %We", kWindowsProject, "t.exe", "\"C:\\P\\units\" \"io\" \"pas\""},
      // Without an editor page the W macros are empty texts.
      {"t.exe %Wb.lst", kLinuxProject, "t.exe", "\"\".lst"},
      // Rounds go on until every occurrence is replaced.
      {"t.exe %Mb %Mb %Me %Mb", kWindowsProject, "t.exe", "\"main\" \"main\" \"pas\" \"main\""},
      // Macro names are matched with case; unknown ones stay.
      {"t.exe %proj %MB %Xy", kWindowsProject, "t.exe", "%proj %MB %Xy"},
      // The program is trimmed and loses its quotes, with or without parameters.
      {"  \"C:\\Program Files\\x\\comp.exe\"  %Proj", kWindowsProject, "C:\\Program Files\\x\\comp.exe",
       "\"C:\\P\\a.ppro\""},
      {"  \"C:\\Tools\\make.exe\" ", kWindowsProject, "C:\\Tools\\make.exe", ""},
      // Without a main file the whole command is the program: it will not be found.
      {"c:\\avr\\comp.exe %Proj -x", {"C:\\P\\a.ppro", "C:\\P\\", "", ""}, "c:\\avr\\comp.exe %Proj -x", ""},
  };
  for (const Case& c : cases) {
    const TSplitCommand command = ExtendString(c.source, c.macros);
    EXPECT_EQ(command.program, c.program) << c.source;
    EXPECT_EQ(command.params, c.params) << c.source;
  }
}

TEST(ExtendString, ExpandedParametersSplitIntoTheIntendedArguments) {
  EXPECT_EQ(SplitArguments(ExtendString("as.exe %Mp\\%Mb.hex -v", kWindowsProject).params),
            (TArgs{"C:\\P\\main.hex", "-v"}));
  EXPECT_EQ(SplitArguments(ExtendString("as.exe %Mp\\%Mb.hex", kLinuxProject).params), (TArgs{"/p/main.hex"}));
}

TEST(ExtendString, AValueHoldingAMacroNameIsInsertedOnce) {
  // A folder named after a macro would otherwise be expanded again, without end.
  TMacroValues macros = kLinuxProject;
  macros.ProjIniF = "/home/%Proj/%Wb/a.ppro";
  macros.EditorFile = "/home/%We/x.pas";
  EXPECT_EQ(ExtendString("c %Proj %Wp", macros).params, "\"/home/%Proj/%Wb/a.ppro\" \"/home/%We\"");
}

TEST(ExtendString, ParametersAreCutBeforeExpansionButNotAfter) {
  const std::string filler(300, 'a');
  // The cut counts from the "%": a macro behind the 255th character is gone.
  const TSplitCommand cut = ExtendString("c.exe %" + filler + " %Proj", kLinuxProject);
  EXPECT_EQ(cut.params, "%" + filler.substr(0, 254));

  // Expansion may carry a macro far behind the 255th character; it is still replaced.
  TMacroValues longProject = kLinuxProject;
  longProject.ProjIniF = "/" + filler + ".ppro";
  const TSplitCommand expanded = ExtendString("c.exe %Proj %Mb", longProject);
  EXPECT_EQ(expanded.params, "\"/" + filler + ".ppro\" \"main\"");
}

TEST(ExtendFName, ReplacesTheFirstOccurrenceOfEachMacroWithoutQuotes) {
  struct Case {
    const char* pattern;
    TMacroValues macros;
    std::string name;
  };
  const TMacroValues noMain{"C:\\P\\a.ppro", "C:\\P\\", "", "C:\\P\\units\\io.pas"};
  const Case cases[] = {
      {"%Mp\\%Mb.err", kWindowsProject, "C:\\P\\main.err"},
      {"%Mp/%Mb.err", kLinuxProject, "/p/main.err"},
      {"%Wp\\%Wb.%We", kWindowsProject, "C:\\P\\units\\io.pas"},
      {"%Mb-%Mb.err", kWindowsProject, "main-%Mb.err"},  // one pass only
      {"%Proj.err", kWindowsProject, "%Proj.err"},
      {"%Mp\\%Mb.err", noMain, ".err"},    // no main file: the M values are empty
      {"%Wb.err", kLinuxProject, ".err"},  // no editor page
  };
  for (const Case& c : cases) EXPECT_EQ(ExtendFName(c.pattern, c.macros), c.name) << c.pattern;
}

TEST(CommandLine, ArgumentsSplitTheWindowsWay) {
  struct Case {
    const char* text;
    TArgs args;
  };
  const Case cases[] = {
      {"a b\t c", {"a", "b", "c"}},
      {"  ", {}},
      {"\"a b\" c", {"a b", "c"}},
      {"\"\" x", {"", "x"}},
      {"a\"\"b \"a\"\"b\"", {"ab", "ab"}},
      {"\"unclosed group", {"unclosed group"}},
      {"a\\b\\\\c", {"a\\b\\\\c"}},  // backslashes not before a quote are plain
      {"a\\\"b", {"a\"b"}},          // 2n+1 backslashes: n and a literal quote
      {"a\\\\\"b c\"", {"a\\b c"}},  // 2n backslashes: n, and the quote groups
      {"a\\\\\\\"b", {"a\\\"b"}},
      {"\"C:\\P\\\\\"", {"C:\\P\\"}},
      // No shell: these are plain texts.
      {"x;rm -rf ~ $(id) `id` a|b >f", {"x;rm", "-rf", "~", "$(id)", "`id`", "a|b", ">f"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitArguments(c.text), c.args) << c.text;
}

TEST(CommandLine, TheProgramNameTakesQuotesButNoBackslashRules) {
  struct Case {
    const char* line;
    std::string program;
    TArgs args;
  };
  const Case cases[] = {
      {"  /opt/z/comp -x \"a b\"", "/opt/z/comp", {"-x", "a b"}},
      {"\"/opt/my tools/comp\" -x", "/opt/my tools/comp", {"-x"}},
      {"/opt/\"my tools\"/comp", "/opt/my tools/comp", {}},
      {"C:\\a\\\"b c\"\\x.exe y", NativePath("C:\\a\\b c\\x.exe"), {"y"}},
      {"", "", {}},
  };
  for (const Case& c : cases) {
    const TProcessCommand command = SplitCommandLine(c.line);
    EXPECT_EQ(command.program, c.program) << c.line;
    EXPECT_EQ(command.arguments, c.args) << c.line;
  }
}

TEST(CommandLine, QuotedValuesComeBackUnchanged) {
  const std::string values[] = {"",         "plain",  "with blank", "C:\\P\\", "\\\\server\\share\\",
                                "a\"b",     "a\\\"b", "\"",         "x\\\\\"", ";$(rm -rf ~)`id`|&",
                                "tab\there"};
  for (const std::string& value : values) {
    EXPECT_EQ(SplitArguments(QuotedArgument(value)), TArgs{value}) << value;
    // Side by side, two quoted values join into one argument.
    EXPECT_EQ(SplitArguments(QuotedArgument(value) + QuotedArgument("x")), TArgs{value + "x"}) << value;
  }
}

TToolTable ChainTools(const std::string& postProc) {
  TToolTable tools;
  ToolOf(tools, TTools::Make).name = "mk %Proj";
  ToolOf(tools, TTools::Compiler).name = "comp %Proj";
  ToolOf(tools, TTools::OptimiserF).name = "optf %Proj";
  ToolOf(tools, TTools::Assemble).name = "asm %Mp\\%Mb.asm";
  ToolOf(tools, TTools::PostProc).name = postProc;
  return tools;
}

TEST(Chain, StepsAreToolReferencesOrPlainCommands) {
  struct Step {
    TTools tool;
    std::string command;
    std::string extra;
    bool bad = false;
  };
  struct Case {
    std::string text;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"|2|8|7",
       {{TTools::Compiler, "comp %Proj", ""},
        {TTools::OptimiserF, "optf %Proj", ""},
        {TTools::Assemble, "asm %Mp\\%Mb.asm", ""}}},
      {" |2 -v|8", {{TTools::Compiler, "comp %Proj", " -v"}, {TTools::OptimiserF, "optf %Proj", ""}}},
      {"pre %Proj |7", {{TTools::PostProc, "pre %Proj", ""}, {TTools::Assemble, "asm %Mp\\%Mb.asm", ""}}},
      // A reference is never expanded again: a tool naming itself is one step, not a loop.
      {"|4", {{TTools::PostProc, "|4", ""}}},
      // RomSim has no digit: "|10" is Make with "0" behind it.
      {"|10", {{TTools::Make, "mk %Proj", "0"}}},
      // Bad digits and empty steps are reported as steps without a program.
      {"|2||7", {{TTools::Compiler, "comp %Proj", ""}, {TTools::PostProc, "", "7", true}}},
      {"|0", {{TTools::PostProc, "", "", true}}},
      {"|x -v", {{TTools::PostProc, "", " -v", true}}},
      {"|2|", {{TTools::Compiler, "comp %Proj", ""}, {TTools::PostProc, "", "", true}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    const std::vector<TChainStep> steps = SplitChain(TTools::PostProc, ChainTools(c.text));
    ASSERT_EQ(steps.size(), c.steps.size()) << c.text;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      EXPECT_EQ(steps[i].tool, c.steps[i].tool) << c.text << " step " << i;
      EXPECT_EQ(steps[i].command, c.steps[i].command) << c.text << " step " << i;
      EXPECT_EQ(steps[i].extra, c.steps[i].extra) << c.text << " step " << i;
      EXPECT_EQ(steps[i].badReference, c.steps[i].bad) << c.text << " step " << i;
    }
  }
}

TEST(Chain, AReferenceAddsItsTextToTheExpandedParameters) {
  const auto steps = SplitChain(TTools::PostProc, ChainTools("|2 -v|x"));
  ASSERT_EQ(steps.size(), 2u);
  const TSplitCommand compile = ExpandStep(steps[0], kLinuxProject);
  EXPECT_EQ(compile.program, "comp");
  EXPECT_EQ(compile.params, "\"/p/a.ppro\" -v");
  // The bad step has nothing to run, which the existence check reports.
  const TSplitCommand bad = ExpandStep(steps[1], kLinuxProject);
  EXPECT_EQ(bad.program, "");
  EXPECT_EQ(MissingToolText("Go", bad.program), "Error\rGo\rnot specified");
}

TEST(ToolCheck, EmptyAndMissingProgramsAreReported) {
  testing::TempFolder folder;
  folder.Write("comp", "#!/bin/sh\n");
  EXPECT_EQ(MissingToolText("Compile", ""), "Error\rCompile\rnot specified");
  EXPECT_EQ(MissingToolText("Compile", folder.File("nothing.exe")), "Error\rnothing.exe\rnot found");
  EXPECT_EQ(MissingToolText("Compile", folder.File("comp")), "");
  EXPECT_EQ(MissingToolText("Compile", folder.Path()), "Error\r\rnot found");  // a folder is no program
}

TEST(ToolLaunch, LetterCaseFollowsThePlatformAndSwitchesComeLast) {
  struct Case {
    TTools tool;
    TToolSwitches switches;
    bool ignoreCase;
    std::string program;
    std::string params;
    TArgs args;
  };
  const std::string params = "\"/P/Main.PAS\" -X";
  const Case cases[] = {
      {TTools::Compiler,
       {false, true, false},
       true,
       "/opt/avr/comp",
       "\"/p/main.pas\" -x",
       {"/p/main.pas", "-x", "-R"}},
      {TTools::Compiler, {false, true, false}, false, "/Opt/AVR/Comp", params, {"/P/Main.PAS", "-X", "-R"}},
      {TTools::Compiler, {false, true, true}, false, "/Opt/AVR/Comp", params, {"/P/Main.PAS", "-X", "-R", "-S"}},
      {TTools::Compiler, {true, false, true}, false, "/Opt/AVR/Comp", params, {"/P/Main.PAS", "-X", "-S"}},
      {TTools::Assemble, {true, false, true}, false, "/Opt/AVR/Comp", params, {"/P/Main.PAS", "-X", "-R"}},
      {TTools::Make, {false, false, true}, false, "/Opt/AVR/Comp", params, {"/P/Main.PAS", "-X"}},
  };
  for (const Case& c : cases) {
    const TToolLaunch launch = PrepareToolLaunch(c.tool, "/Opt/AVR/Comp", params, c.switches, c.ignoreCase);
    EXPECT_EQ(launch.command.program, c.program);
    EXPECT_EQ(launch.params, c.params);
    EXPECT_EQ(launch.command.arguments, c.args);
  }
  // Stored programs may use "\": the process gets the platform's separator.
  EXPECT_EQ(PrepareToolLaunch(TTools::Make, "/opt\\avr\\mk", "", {}, false).command.program, NativePath("/opt/avr/mk"));
}

TEST(ToolLaunch, TheCommandLineIsNotCut) {
  TMacroValues deep = kLinuxProject;
  deep.ProjIniF = "/" + std::string(400, 'd') + "/a.ppro";
  const TSplitCommand command = ExtendString("comp %Proj -x", deep);
  const TToolLaunch launch = PrepareToolLaunch(TTools::Compiler, command.program, command.params, {}, false);
  EXPECT_EQ(launch.command.arguments, (TArgs{deep.ProjIniF, "-x"}));
}

TEST(ToolLaunch, TheWizardGetsTheProjectAndTheApplicationNameQuoted) {
  EXPECT_EQ(WizardCommand("/opt/Wiz/wiz", "/p/My Proj.ppro", "My App", false).arguments,
            (TArgs{"/p/My Proj.ppro", "My App"}));
  EXPECT_EQ(WizardCommand("/opt/Wiz/wiz", "", "My App", false).arguments, TArgs{});
  const TProcessCommand lowered = WizardCommand("/opt/Wiz/wiz -N", "/P/A.ppro", "", true);
  EXPECT_EQ(lowered.program, "/opt/wiz/wiz");
  EXPECT_EQ(lowered.arguments, (TArgs{"-n", "/P/A.ppro"}));
}

}  // namespace
}  // namespace zarvo
