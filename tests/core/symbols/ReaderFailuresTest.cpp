// What the reader reports and how far it reads when a file is faulty or exceeds the
// tables, and the load as a whole: a missing file, a reload, the controller kind.
#include <gtest/gtest.h>

#include <functional>

#include "SymbolTestSupport.h"
#include "core/settings/IniEditor.h"
#include "core/symbols/SymbolMessages.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

using testing::SymbolFixture;
using testing::TempFolder;
using testing::TShownMessage;
using testing::TSymbolLoad;

// Box text for a file the reader reports as faulty: the quoted program name, then lines joined by
// \r.
const std::string kErrorsFound = "\"Demo\"\rErrors found\rrecompile project!";

// One faulty fixture: the boxes expected in order, each a text with its button, the expected beep
// count, and further checks on the loaded tables.
struct TFailureCase {
  const char* fixture;
  std::vector<TShownMessage> shown;
  int beeps;
  std::function<void(const TSymbolLoad&)> check;
};

// Each fixture loads with the default host; its boxes and beeps are compared first, then its own
// check runs.
TEST(ReaderFailures, EachFaultIsReportedAndReadingGoesOnAsFarAsItCan) {
  const TFailureCase cases[] = {
      {"no_codestart.u",
       {{kErrorsFound, TSymbolButton::Ok}},
       1,
       [](const TSymbolLoad& load) {
         EXPECT_TRUE(load.found);
         EXPECT_FALSE(load.slot->DictArr[0].varDict);  // no identifiers at all
         // Without a code start, neither a flash entry nor a flash size is taken.
         EXPECT_EQ(load.slot->FlashUsing[1].Bytes, 0);
         EXPECT_EQ(load.slot->FlashSize, 0);
       }},
      {"duplicate_type.u",
       {{"Error adding\rtword\rto identifier list!", TSymbolButton::Ignore},
        // a type that copied a variable is still a TYPE record
        {"Error adding\rSHARED\rto identifier list!", TSymbolButton::Ignore}},
       0,
       [](const TSymbolLoad& load) {
         EXPECT_EQ(load.Global("TWord")->vVarType, dtWord);  // the first one stays
         EXPECT_TRUE(load.host.InProjectTree("tword"));      // and the second in its tree
         EXPECT_TRUE(load.Global("After"));
       }},
      {"duplicate_in_unit.u",
       {{"Attempt to add duplicate identifier\rSEND", TSymbolButton::Ignore},
        {"Attempt to add duplicate identifier\rTLOCAL", TSymbolButton::Ignore},
        {"Attempt to add duplicate identifier\rhelper", TSymbolButton::Ignore}},
       0,
       [](const TSymbolLoad& load) {
         // After each duplicate is answered with Ignore, Send, TLocal and Helper still resolve and
         // reading reaches After.
         EXPECT_EQ(load.Export(1, "Send")->vLine, 2);
         EXPECT_EQ(load.Local(1, "TLocal")->vVarType, dtByte);
         EXPECT_EQ(load.Local(1, "Helper")->vLine, 6);
         EXPECT_TRUE(load.Local(1, "After"));
       }},
      {"func_not_entered.u",
       {{kErrorsFound, TSymbolButton::Ok}},
       1,
       [](const TSymbolLoad& load) {
         // The declaration part ends at once, without a last retry; the code part is read.
         EXPECT_FALSE(load.Global("TLater"));
         EXPECT_FALSE(load.Global("NotRead"));
         EXPECT_EQ(load.Global("TAlias")->vVarType, dtNone);
         // A line index of 1 in the first file shows that the code part was read.
         EXPECT_EQ(load.slot->FileNameArr[1].fLineIdx, 1);
         EXPECT_EQ(load.Global("Compute")->vAdr, 0x40);
       }},
      {"code_func_unknown.u",
       {{kErrorsFound, TSymbolButton::Ok}},
       1,
       [](const TSymbolLoad& load) {
         EXPECT_EQ(load.slot->FileNameArr[1].fLineIdx, 1);  // the code part ends there
         EXPECT_EQ(load.Global("Known")->vAdr, 0);
       }},
      {"too_many_files.u",
       {{"max 128 Files possible!", TSymbolButton::Abort}},
       0,
       [](const TSymbolLoad& load) {
         // The program goes on; reading this file stops.
         EXPECT_EQ(load.slot->FileNum, kMaxSourceFiles);
         // Files count from 1, so index kMaxSourceFiles holds the last file taken; the file after
         // it raises the Abort box.
         EXPECT_EQ(load.slot->FileNameArr[kMaxSourceFiles].fName, "Include128.inc");
         EXPECT_TRUE(load.Global("First"));
         EXPECT_FALSE(load.Global("NotRead"));
         // A line index of 0 shows the code part was never reached.
         EXPECT_EQ(load.slot->FileNameArr[1].fLineIdx, 0);
       }},
  };
  for (const TFailureCase& c : cases) {
    SCOPED_TRACE(c.fixture);
    TSymbolLoad load(SymbolFixture(c.fixture));
    EXPECT_EQ(load.host.shown, c.shown);
    EXPECT_EQ(load.host.beeps, c.beeps);
    c.check(load);
  }
}

TEST(ReaderFailures, BoxesWaitForTheMainWindowAndBeepsForTheOption) {
  // showing and visible set the main window's state and msgBeep the beep option; boxes and beeps
  // are the counts expected.
  const struct {
    const char* fixture;
    bool showing;
    bool visible;
    bool msgBeep;
    std::size_t boxes;
    int beeps;
  } cases[] = {
      {"no_codestart.u", true, true, true, 0, 1},       {"no_codestart.u", false, false, false, 1, 0},
      {"func_not_entered.u", false, false, true, 0, 1},  // only while visible
      {"func_not_entered.u", true, true, true, 0, 1},   {"code_func_unknown.u", true, true, false, 0, 0},
      {"duplicate_type.u", true, true, true, 0, 0},     {"duplicate_in_unit.u", true, true, true, 0, 0},
  };
  // In these rows a box appears only for the hidden window without the beep option. A beep comes
  // only with the option set, and only for the fixtures reported with Errors found.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    // A default-built load reads nothing until Load, so the host settings below take effect first.
    TSymbolLoad load;
    load.host.showing = c.showing;
    load.host.visible = c.visible;
    load.host.msgBeep = c.msgBeep;
    load.Load(SymbolFixture(c.fixture));
    EXPECT_EQ(load.host.shown.size(), c.boxes);
    EXPECT_EQ(load.host.beeps, c.beeps);
  }
}

// The duplicate variable throws ESymbolTableError, whose text holds the name in capitals. No box
// is shown, and what was read before it stays in the tables.
TEST(ReaderFailures, ADuplicateVariableEndsTheLoadWithAnError) {
  TSymbolLoad load;
  try {
    load.Load(SymbolFixture("duplicate_var.u"));
    // Reached only when Load returns without throwing.
    FAIL() << "no error";
  } catch (const ESymbolTableError& e) {
    EXPECT_NE(std::string(e.what()).find("COUNTER"), std::string::npos);
  }
  EXPECT_TRUE(load.Global("Counter"));
  EXPECT_FALSE(load.Global("NotRead"));
  EXPECT_TRUE(load.host.shown.empty());
}

// A small program whose body is the given lines.
std::string Program(const std::string& body, const std::string& codePart = "") {
  // The body goes between the program header and .CODESTART, and codePart after it; Program("")
  // gives the three header lines and the marker alone.
  return "FILE Main.pas\nPROGRAM Demo\nIMPLEMENT Demo\n" + body + ".CODESTART\n" + codePart;
}

// Joins line(1) to line(count); a count below 1 gives an empty string.
std::string Repeat(int count, const std::function<std::string(int)>& line) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += line(i);
  return text;
}

// Each case goes past one table's limit by one or more entries; exactly one box must name the
// limit, and what fits stays usable.
TEST(ReaderLimits, TheExcessIsIgnoredAndReportedOnce) {
  const struct {
    const char* what;
    std::string text;
    const char* message;
    std::function<void(const TSymbolLoad&)> check;
  } cases[] = {
      {"101 units",
       "FILE Main.pas\nPROGRAM Demo\n" +
           Repeat(101,
                  [](int i) {
                    const std::string n = std::to_string(i);
                    // Each unit has its own FILE line, an exported X before IMPLEMENT and a local
                    // Y after it; 101 units are one past the limit the message names.
                    return "FILE U" + n + ".pas UNIT\nUNIT U" + n + "\nVAR X" + n + ", BYTE, RAM, " + n +
                           ";1\nIMPLEMENT U" + n + "\nVAR Y" + n + ", BYTE, RAM, " + n + ";2\nEND_UNIT\n";
                  }) +
           "IMPLEMENT Demo\nVAR Z, BYTE, RAM, 0;3\n.CODESTART\n",
       "max 100 Units possible!",
       [](const TSymbolLoad& load) {
         // Index 0 holds the program, so index kMaxUnits is the last unit kept, U100.
         EXPECT_EQ(load.slot->DictArr[kMaxUnits].uName, "U100");
         EXPECT_TRUE(load.Local(kMaxUnits, "Y100"));
         EXPECT_FALSE(load.Local(kMaxUnits, "Y101"));
         // The 101st unit's exports reach no table, yet the program's own part after the units is
         // read.
         EXPECT_FALSE(load.Global("X101"));
         EXPECT_TRUE(load.Global("Z"));
         EXPECT_EQ(load.host.projectFuncs.size(), 101u);  // 100 UNIT lines and MAIN
       }},
      {"34 flash entries",
       Program("", ".ROMSTART $0000\n" + Repeat(35,
                                                [](int i) {
                                                  // Sections S1 to S35, each 16 bytes, with section i
                                                  // starting at i * 16.
                                                  return ".SECTION S" + std::to_string(i) + " " +
                                                         std::to_string(i * 16) + " 16\n";
                                                })),
       "max 33 Flash entries possible!",
       [](const TSymbolLoad& load) {
         // The last slot kept, kFlashEntries - 1, holds S32 at 32 * 16 = 512, and the flash used
         // equals that 512.
         EXPECT_EQ(load.slot->FlashUsing[kFlashEntries - 1].StartAddr, 32 * 16);
         EXPECT_EQ(load.slot->FlashUsed, 32 * 16);
       }},
      {"1002 pending types",
       Program(Repeat(1002, [](int i) { return "VAR P" + std::to_string(i) + ", TMissing, RAM, 0;1\n"; }) +
               "TYPE TMissing, WORD;2\n"),
       "max 1001 pending Types possible!",
       [](const TSymbolLoad& load) {
         // P1 to P1002 all name TMissing before it is declared. The 1001 that fit the waiting list
         // become WORD when the type arrives, while P1002 stays dtNone.
         EXPECT_EQ(load.Global("P1001")->vVarType, dtWord);
         EXPECT_EQ(load.Global("P1002")->vVarType, dtNone);
       }},
      {"129 record members",
       Program("TYPE TWide, RECORD;1\n" + Repeat(130, [](int i) { return "F M" + std::to_string(i) + ", BYTE;1\n"; }) +
               "END\nVAR After, BYTE;2\n"),
       "max 128 Record members possible!",
       [](const TSymbolLoad& load) {
         const pSymbDef wide = load.Global("TWide");
         // Of 130 members the list keeps kMaxSubDefEntries entries, ending at M128; the record's
         // size of 128 counts only the kept one-byte members.
         ASSERT_EQ(wide->vSubDef->size(), static_cast<std::size_t>(kMaxSubDefEntries));
         EXPECT_EQ(wide->vBytes, 128);
         EXPECT_EQ(wide->vSubDef->back()->vName, "M128");
         EXPECT_TRUE(load.Global("After"));
       }},
      {"130 locals",
       Program("PROC Many;1\nCOMMENT   procedure Many;1;;\n" +
               Repeat(131, [](int i) { return "LOCALV L" + std::to_string(i) + ", BYTE, 1;1\n"; }) +
               "END\nVAR After, BYTE;2\n"),
       "max 129 Locals possible!",
       [](const TSymbolLoad& load) {
         const pSymbDef many = load.Global("Many");
         ASSERT_EQ(many->vSubDef->size(), static_cast<std::size_t>(kMaxSubDefEntries));
         // Locals past L129 are dropped, yet the END still closes the procedure and After is read.
         EXPECT_EQ(many->vSubDef->back()->vName, "L129");
         EXPECT_TRUE(load.Global("After"));
       }},
  };
  // One folder serves every case; p.u is overwritten before each load.
  TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folder.Write("p.u", c.text);
    TSymbolLoad load(folder.File("p.u"));
    // Texts lists the box texts shown: one text, even though several entries overflow.
    EXPECT_EQ(load.Texts(), std::vector<std::string>{c.message});
    c.check(load);
  }
}

// Past these sizes reading stops with one message. Nothing after the fault is read, nor the code
// part, yet the file counts as found.
TEST(ReaderLimits, OverlongInputStopsReadingWithAMessage) {
  const struct {
    const char* what;
    std::string text;
    const char* message;
  } cases[] = {
      // Records inside records beyond any real program: the stack stays safe.
      {"nested records",
       Program("TYPE TDeep, RECORD;1\n" +
                   Repeat(300, [](int i) { return "F R" + std::to_string(i) + ", RECORD;1\n"; }) +
                   Repeat(301, [](int) { return "END\n"; }) + "VAR After, BYTE;2\n",
               "FILE Main.pas\nLINE 1 0 1\n"),
       "Records nested too deeply!"},
      // Every variable copies the large record types: more records than the file may take.
      {"memory",
       Program("TYPE TMid, RECORD;1\n" + Repeat(128, [](int i) { return "F M" + std::to_string(i) + ", BYTE;1\n"; }) +
                   "END\nTYPE TBig, RECORD;1\n" +
                   Repeat(128, [](int i) { return "F B" + std::to_string(i) + ", TMid;1\n"; }) + "END\n" +
                   Repeat(3000, [](int i) { return "VAR V" + std::to_string(i) + ", TBig\n"; }) + "VAR After, BYTE;2\n",
               "FILE Main.pas\nLINE 1 0 1\n"),
       "not enough memory"},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folder.Write("p.u", c.text);
    // The loaded arena is then held to 8 << 20 = 8,388,608 bytes plus ten per byte of the file.
    TSymbolLoad load(folder.File("p.u"));
    EXPECT_TRUE(load.found);
    EXPECT_EQ(load.Texts(), std::vector<std::string>{c.message});
    EXPECT_FALSE(load.Global("After"));
    EXPECT_EQ(load.slot->FileNameArr[1].fLineIdx, 0);  // nor the code part
    // Past a fixed allowance, records never cost ten bytes per byte of the file.
    EXPECT_LE(load.slot->Garbage.Bytes(), (std::size_t{8} << 20) + 10 * c.text.size());
  }
}

// A first load fills the tables, then a load of a missing file clears them and frees the arena.
// The file count, flash size and user list are left as they were.
TEST(LoadSymbolFiles, WithoutAFileTheTablesAreEmptyAndTheRestStays) {
  TSymbolLoad load(SymbolFixture("scopes.u"));
  // Set by hand so the failing load can be seen to leave it.
  load.slot->FlashSize = 1234;
  load.Load(SymbolFixture("missing.u"));
  EXPECT_FALSE(load.found);
  EXPECT_EQ(load.host.resets, 2);
  EXPECT_FALSE(load.slot->DictArr[0].varDict);
  EXPECT_EQ(load.slot->Garbage.Blocks(), 0u);
  EXPECT_EQ(load.slot->FileNum, 2);
  EXPECT_EQ(load.slot->FlashSize, 1234);
  EXPECT_EQ(load.slot->UserList.front(), "PROJECT Demo");
}

TEST(LoadSymbolFiles, AReloadClearsTheTreesBeforeFreeingTheRecords) {
  // Notes the arena's block count at the moment the trees are reset, then passes the reset on.
  struct THost : testing::TSymbolHost {
    TSlotSymbols* slot = nullptr;
    std::size_t blocksAtReset = 0;
    void ResetSymbolTrees() override {
      blocksAtReset = slot->Garbage.Blocks();
      TSymbolHost::ResetSymbolTrees();
    }
  };
  TSlotSymbols slot;
  THost host;
  host.slot = &slot;
  host.mainFile = SymbolFixture("structures.pas");
  TSymbolFileReader reader;
  ASSERT_TRUE(reader.LoadSymbolFiles(slot, host));
  const std::size_t blocks = slot.Garbage.Blocks();
  const std::size_t names = slot.DictArr[0].varList.size();
  ASSERT_TRUE(reader.LoadSymbolFiles(slot, host));
  // The trees are reset while all of the first load's records are still allocated.
  EXPECT_EQ(host.blocksAtReset, blocks);
  // The reload frees the old records rather than adding to them: the block and name counts match
  // the first load.
  EXPECT_EQ(slot.Garbage.Blocks(), blocks);
  EXPECT_EQ(slot.DictArr[0].varList.size(), names);
}

// The controller kind comes from CPUname in the project's MainParams section. XMega128A1 and
// xmega32a4 count as XMega; ATmega128 and an empty name do not.
TEST(LoadSymbolFiles, TheProjectFileTellsAnXmegaController) {
  TempFolder folder;
  folder.Write("p.u", Program(""));
  TIniEditor project;
  project.SetFileLocation(TFileLocation::PathInFileName);
  project.SetFileName(folder.File("p.ppro"));
  const struct {
    const char* cpu;
    bool xmega;
  } cases[] = {{"XMega128A1", true}, {"xmega32a4", true}, {"ATmega128", false}, {"", false}};
  for (const auto& c : cases) {
    project.WriteStr("MainParams", "CPUname", c.cpu);
    TSymbolLoad load;
    load.host.projectIni = &project;
    load.Load(folder.File("p.u"));
    EXPECT_EQ(load.reader.IsXMegaProject, c.xmega) << c.cpu;
  }
  // The extension becomes .u, or .u is appended when the name has none; the dot in demo.v1 belongs
  // to a folder, not an extension.
  EXPECT_EQ(SymbolFileName("C:\\Demo\\Main.pas"), "C:\\Demo\\Main.u");
  EXPECT_EQ(SymbolFileName("/home/u/demo.v1/Main"), "/home/u/demo.v1/Main.u");
}

}  // namespace
}  // namespace zarvo
