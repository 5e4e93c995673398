#include "core/toolchain/ControlDefinition.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "core/toolchain/Documents.h"
#include "core/toolchain/ToolCommand.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

using testing::TempFolder;

// The file is rewritten on each call, and the editor gets its full path in the file name. Later
// reads and saves in a test work on this same file.
TIniEditor ControlIn(const TempFolder& folder, const std::string& content) {
  folder.Write("VOZeza.Ctrl", content);
  TIniEditor ini;
  ini.SetFileLocation(TFileLocation::PathInFileName);
  ini.SetFileName(folder.File("VOZeza.Ctrl"));
  return ini;
}

TEST(ControlDefinition, ToolCommandsAreAnchoredInTheProgramFolder) {
  TempFolder folder;
  const TIniEditor ini = ControlIn(folder,
                                   "[Controls]\n"
                                   "Make={$i}\\Tools\\make.exe\n"
                                   "Compiler={$i}/Tools/comp %Proj\n"
                                   "MakeOpt=Tools\\mo.exe %Proj\n"
                                   "Simulator=\"{$i}\\sim.exe\" %Proj\n"
                                   "Debugger=|2 -d|7\n"
                                   "Assembler=/opt/avr/asm %Mp\\%Mb.asm\n"
                                   "Optimiser=D:\\avr\\opt.exe\n"
                                   "RomSim=\n");
  struct Case {
    TTools tool;
    std::string home;
    std::string name;
  };
  // A leading marker together with the separator after it is replaced by home, so "{$i}\\Tools"
  // becomes home + "Tools". Relative names get home in front, while absolute Unix and drive paths
  // stay as written. An empty value stays empty.
  const Case cases[] = {
      {TTools::Make, "C:\\Zarvo\\Bin\\", "C:\\Zarvo\\Bin\\Tools\\make.exe"},
      {TTools::Compiler, "/opt/zarvo/bin/", "/opt/zarvo/bin/Tools/comp %Proj"},
      {TTools::MakeOpt, "/opt/zarvo/bin/", "/opt/zarvo/bin/Tools\\mo.exe %Proj"},
      // Quoted commands and chains are not made absolute, and a marker counts only at the start.
      {TTools::Simulator, "/h/", "\"{$i}\\sim.exe\" %Proj"},
      {TTools::Debugger, "/h/", "|2 -d|7"},
      {TTools::Assemble, "/h/", "/opt/avr/asm %Mp\\%Mb.asm"},
      {TTools::Optimiser, "/h/", "D:\\avr\\opt.exe"},
      {TTools::RomSim, "/h/", ""},
      // Missing keys with a start-up default.
      {TTools::PostProc, "/h/", "|2|8|7"},
      {TTools::OptimiserF, "/h/", "/h/..\\Brisko\\Optimiser\\QuillonOptimiser.exe %Proj -s"},
  };
  for (const Case& c : cases) {
    const TControlValues values = ReadControl(ini, c.home);
    // Tname always comes from the tool's role, whatever the file contains.
    EXPECT_EQ(ToolOf(values.Tools, c.tool).name, c.name) << RoleOf(c.tool).key;
    EXPECT_EQ(ToolOf(values.Tools, c.tool).Tname, RoleOf(c.tool).Tname);
  }
}

TEST(ControlDefinition, WaitFlagsAreFixedExceptForTheLongRunningTools) {
  TempFolder folder;
  const TControlValues values = ReadControl(
      ControlIn(folder, "[Waits]\nSimulatorW=False\nDebugW=yes\nDisAsmW=True\nMakeW=False\n"), folder.Path());
  // The flags are indexed by the tool's enum value, and exactly two tools do not wait.
  const bool expected[kToolCount] = {true, true, true, true, false, true, true, false, true, true};
  for (const TToolRole& role : ToolRoles())
    EXPECT_EQ(ToolOf(values.Tools, role.tool).doWait, expected[static_cast<int>(role.tool)]) << role.key;
}

TEST(ControlDefinition, OtherValuesAndTheirDefaults) {
  TempFolder folder;
  const std::string home = folder.Path();
  const TControlValues set = ReadControl(ControlIn(folder,
                                                   "[Controls]\n"
                                                   "ErrorFile=%Mp\\%Mb.err\n"
                                                   "Template={$i}\\Templates\\unit.tmpl\n"
                                                   "AppWiz=wiz\\wiz.exe\n"
                                                   "DOSpath=TRUE\n"
                                                   "HelpFile={$i}Help\\comp.hlp\n"
                                                   "[Diverse]\nLanguage=VOZeza.pas\n"
                                                   "[Delimiters]\nTLeftDelim=: \nNLeftDelim=(\nNRightDelim=)\n"
                                                   "TRightDelim=|\nTComDel1L={\nTComDel1R=}}\n"
                                                   "[DOCs]\nDocuComp=/docs/comp.pdf\n"),
                                         home);
  // The error file keeps its macros unchanged, and only the "{$i}" and relative paths are anchored
  // in home.
  EXPECT_EQ(set.FErrorFile, "%Mp\\%Mb.err");
  EXPECT_EQ(set.Template, home + "Templates\\unit.tmpl");
  EXPECT_EQ(set.AppWizzard, home + "wiz\\wiz.exe");
  EXPECT_TRUE(set.DOSpaths);
  EXPECT_EQ(set.AppHelpFile, home + "Help\\comp.hlp");
  // The CHM name is the help file's name with its extension replaced by ".chm".
  EXPECT_EQ(set.AppCHMfile, home + "Help\\comp.chm");
  EXPECT_EQ(set.Language, "VOZeza.pas");
  // The value ": " is trimmed to ":".
  EXPECT_EQ(set.errorDelimiters.TLeftDelim, ":");
  EXPECT_EQ(set.errorDelimiters.NLeftDelim, "(");
  EXPECT_EQ(set.errorDelimiters.NRightDelim, ")");
  EXPECT_EQ(set.errorDelimiters.TRightDelim, "|");
  EXPECT_EQ(set.commentDelimiters.TComDel1L, "{");
  // The file gives "}}" here.
  EXPECT_EQ(set.commentDelimiters.TComDel1R, "}");  // one character
  EXPECT_EQ(set.commentDelimiters.TComDel2L, kNoCommentDelimiter);
  EXPECT_EQ(set.DOCs.at("DocuComp"), "/docs/comp.pdf");

  // When keys are missing, the paths are empty and the error delimiters take their defaults; each
  // document gets its default path in home.
  const TControlValues none = ReadControl(ControlIn(folder, "[Controls]\nDOSpath=yes\n"), home);
  EXPECT_FALSE(none.DOSpaths);  // only "true" in any case counts
  EXPECT_EQ(none.Template, "");
  EXPECT_EQ(none.AppWizzard, "");
  EXPECT_EQ(none.AppHelpFile, "");
  EXPECT_EQ(none.errorDelimiters.TLeftDelim, "# :");
  EXPECT_EQ(none.errorDelimiters.NLeftDelim, "*");
  EXPECT_EQ(none.errorDelimiters.NRightDelim, "#");
  EXPECT_EQ(none.errorDelimiters.TRightDelim, "");
  for (const TDocument& document : Documents())
    EXPECT_EQ(none.DOCs.at(document.key), DefaultDocumentPath(home, document));
}

TEST(ControlDefinition, TheDialogNormalisesEachRowByItsKey) {
  TempFolder folder;
  const std::string home = folder.Path();
  const TControlDialogValues values = ReadControlRows(ControlIn(folder,
                                                                "[Controls]\n"
                                                                "Make=..\\make.exe\n"
                                                                "Compiler=..\\comp.exe %Proj\n"
                                                                "MakeOpt=Tools\\mo.exe\n"
                                                                "Simulator={$i}\\sim.exe\n"
                                                                "Debugger=|2 -d\n"
                                                                "Optimiser={$i}opt.exe\n"
                                                                "RomSim=prog.exe\n"
                                                                "ErrorFile=..\\%Mb.err\n"
                                                                "HelpFile=..\\help.chm\n"
                                                                "AppWiz=/opt/wiz\n"
                                                                "[Diverse]\nLanguage=VOZeza.pas\nFileMasks=A|*.a\n"
                                                                "[Waits]\nDebugW=False\n"),
                                                      home);
  // The normalisation depends on the key. A relative Make or MakeOpt row stays as written, while a
  // relative Compiler, Language or HelpFile row is anchored in home. The sixteen rows follow the
  // order in which SaveControl writes its keys.
  const TControlRows expected = {
      "..\\make.exe",  // Make: only the marker makes it absolute
      home + "..\\comp.exe %Proj",
      "Tools\\mo.exe",
      "",  // PostProc: no default in the dialog
      home + "sim.exe",
      "|2 -d",
      "",  // Assembler
      "",  // DisAsm: no default in the dialog
      home + "opt.exe",
      home + "prog.exe",
      home + "VOZeza.pas",
      "..\\%Mb.err",  // ErrorFile: unchanged
      home + "..\\help.chm",
      "",
      "/opt/wiz",
      "false",
  };
  EXPECT_EQ(values.rows, expected);
  EXPECT_EQ(values.MaskString, "A|*.a");
  // SimulatorW is missing, so the simulator waits, while DebugW=False is read as written.
  EXPECT_TRUE(values.SimWait);
  EXPECT_FALSE(values.DebugWait);
  // Missing delimiter keys stay empty, unlike in ReadControl.
  EXPECT_EQ(values.errorDelimiters.TLeftDelim, "");  // no defaults here
  EXPECT_EQ(values.commentDelimiters.TComDel2R, kNoCommentDelimiter);
}

TEST(ControlDefinition, SaveControlWritesRelativeRowsInTheFileOrder) {
  TempFolder folder;
  const std::string home = folder.Path();
  TIniEditor ini = ControlIn(folder, "");
  TControlDialogValues values;
  // Rows inside home lose the home prefix when written, and absolute rows are written unchanged.
  // Row 6 is the Assembler row.
  values.rows = {home + "Tools\\make.exe %Proj",
                 "/opt/comp %Proj",
                 "",
                 "",
                 "",
                 "",
                 "|2|7",
                 "",
                 "",
                 "",
                 home + "VOZeza.pas",
                 "%Mp\\%Mb.err",
                 home + "help.chm",
                 "",
                 "",
                 "false"};
  values.MaskString = "A|*.a";
  values.DebugWait = false;
  values.errorDelimiters = {"# :", "*", "", "#"};
  // "(*" is saved as "(", since each comment delimiter keeps one character.
  values.commentDelimiters = {"{", "}", "(*", ")"};
  SaveControl(ini, home, values);
  // The sections are separated by blank lines. The wait keys that were not set are written as
  // True, and the delimiter keys have their own fixed order.
  EXPECT_EQ(folder.Read("VOZeza.Ctrl"),
            "[Controls]\n"
            "Make=Tools\\make.exe %Proj\nCompiler=/opt/comp %Proj\nMakeOpt=\nPostProc=\nSimulator=\n"
            "Debugger=\nAssembler=|2|7\nDisAsm=\nOptimiser=\nRomSim=\n"
            "ErrorFile=%Mp\\%Mb.err\nHelpFile=help.chm\nTemplate=\nAppWiz=\nDOSpath=false\n"
            "\n[Diverse]\nLanguage=VOZeza.pas\nFileMasks=A|*.a\n"
            "\n[Waits]\nSimulatorW=True\nDebugW=False\nRomSimW=True\n"
            "\n[Delimiters]\nTLeftDelim=# :\nTRightDelim=\nNLeftDelim=*\nNRightDelim=#\n"
            "TComDel1R=}\nTComDel2R=)\nTComDel1L={\nTComDel2L=(\n");
}

TEST(ControlDefinition, AMissingPostProcIsTheDefaultChainOnlyUntilTheDialogSaves) {
  TempFolder folder;
  const std::string home = folder.Path();
  TIniEditor ini = ControlIn(folder, "[Controls]\nCompiler={$i}comp %Proj\n");
  // The chain "|2|8|7" is the default that ReadControl puts in while the key is missing.
  EXPECT_EQ(ToolOf(ReadControl(ini, home).Tools, TTools::PostProc).name, "|2|8|7");
  const TControlDialogValues rows = ReadControlRows(ini, home);
  EXPECT_EQ(rows.rows[3], "");
  // Saving writes an empty "PostProc=", so the key exists from then on and the default no longer
  // applies.
  SaveControl(ini, home, rows);
  const TControlValues reread = ReadControl(ini, home);
  EXPECT_EQ(ToolOf(reread.Tools, TTools::PostProc).name, "");
  // The compiler went through the dialog unchanged: written relative, read back absolute.
  EXPECT_EQ(ToolOf(reread.Tools, TTools::Compiler).name, home + "comp %Proj");
}

TEST(ControlDefinition, TheShippedControlRunsTheStandInForEveryBuildStep) {
  // The control file is found relative to this source file, in the install folder.
  const auto file = std::filesystem::path(__FILE__).parent_path() / "../../../install/VOZeza.Ctrl";
  TIniEditor ini;
  ini.SetFileLocation(TFileLocation::PathInFileName);
  ini.SetFileName(file.string());
  const TControlValues control = ReadControl(ini, "/z/");
  const TMacroValues project{"/p/a.ppro", "/p/", "/p/main.pas", ""};
  for (const TTools owner : {TTools::Make, TTools::Compiler, TTools::MakeOpt, TTools::PostProc, TTools::Assemble,
                             TTools::OptimiserF, TTools::Optimiser}) {
    const std::vector<TChainStep> steps = SplitChain(owner, control.Tools);
    ASSERT_FALSE(steps.empty()) << RoleOf(owner).key;
    for (const TChainStep& step : steps)
      EXPECT_EQ(ExpandStep(step, project).program, "/z/zarvo-standin") << RoleOf(owner).key;
  }
  // ExtendFName fills the error file's macros with the project's values, which gives
  // "/p/main.err".
  EXPECT_EQ(ExtendFName(control.FErrorFile, project), "/p/main.err");
  EXPECT_EQ(control.Language, "VOZeza.pas");
}

}  // namespace
}  // namespace zarvo
