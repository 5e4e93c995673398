// The parts of the symbol file after the declarations: SYM records that give ROM
// constants their addresses, the memory map with the flash table, and the code part with
// line maps and routine addresses.
#include <gtest/gtest.h>

#include "SymbolTestSupport.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

using testing::SymbolFixture;
using testing::TempFolder;
using testing::TSymbolLoad;

TEST(RomAddresses, ASymRecordRewritesTheFirstMatchingLineOfItsUnit) {
  // An empty host.shown is required before the checks below.
  TSymbolLoad load(SymbolFixture("romsym.u"));
  ASSERT_TRUE(load.host.shown.empty());
  const auto& lines = load.reader.UnitFileLines();
  // Each index is a line of the unit file after loading. A matching SYM record replaces the $
  // field with the address, written with at least six hex digits, for example $12 becomes $000012.
  const struct {
    std::size_t index;
    const char* text;
  } cases[] = {
      {2, "CONST SysTab, WORD, ROM, $001234;1"},  // the system part is unit SYSTEM
      {5, "CONST Tab, WORD, ROM, $ABCDEF;2"},     // the first line of the unit only
      {7, "CONST TAB, WORD, ROM, $0;3"},
      {10, "CONST MAINTAB, WORD, ROM, $000010;4"},
      {11, "CONST MAINTAB2, WORD, ROM, $FFFFFFFF;5"},  // "$" alone
      {12, "CONST Mixed, WORD, ROM, $0;6"},            // names match the upper-case line
  };
  for (const auto& c : cases) EXPECT_EQ(lines.at(c.index), c.text);

  // The parsed records receive the same addresses, and SysTab keeps its ROM location.
  EXPECT_EQ(load.Global("SysTab")->vAdr, 0x1234);
  EXPECT_EQ(load.Global("SysTab")->vVarLoc, lcRom);
  EXPECT_EQ(load.Export(1, "Tab")->vAdr, 0xABCDEF);
  // Only the unit's first matching line was rewritten, so the exported Tab gets the address and
  // the local TAB keeps 0.
  EXPECT_EQ(load.Local(1, "TAB")->vAdr, 0);
  EXPECT_EQ(load.Global("MAINTAB")->vAdr, 0x10);
  EXPECT_EQ(load.Global("MAINTAB2")->vAdr, 0xFFFFFFFF);
  EXPECT_EQ(load.Global("Mixed")->vAdr, 0);
}

TEST(RomAddresses, OnlyLinesThatStillMatchInTheDeclarationPartAreRewritten) {
  // The first case shows that a SYM record before .CODESTART is not applied, and that a constant
  // line after that point is never rewritten. The second shows that the match is textual: after
  // A's line is rewritten, the first line that still holds B is the next one.
  const struct {
    const char* what;
    const char* text;
    std::vector<std::pair<std::size_t, std::string>> lines;
  } cases[] = {
      {"a SYM record before the code part, a constant after its start",
       "FILE Main.pas\nPROGRAM Demo\nSYM SYSTEM.A, $12\nCONST A, WORD, ROM, $0;1\n.CODESTART\n"
       "CONST B, WORD, ROM, $0;2\nSYM SYSTEM.B, $34\n",
       {{3, "CONST A, WORD, ROM, $0;1"}, {5, "CONST B, WORD, ROM, $0;2"}}},
      {"writing A's address removes \" B, \" from the first line, so B's goes to the second",
       "FILE Main.pas\nPROGRAM Demo\nCONST A, WORD, ROM, $0, B, x;1\nCONST B, WORD, ROM, $0;2\n.CODESTART\n"
       "SYM SYSTEM.A, $12\nSYM SYSTEM.B, $34\n",
       {{2, "CONST A, WORD, ROM, $000012;1"}, {3, "CONST B, WORD, ROM, $000034;2"}}},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folder.Write("p.u", c.text);
    TSymbolLoad load(folder.File("p.u"));
    for (const auto& [index, text] : c.lines) EXPECT_EQ(load.reader.UnitFileLines().at(index), text);
  }
}

TEST(MemoryMap, FlashEntriesFromTheSections) {
  TSymbolLoad load(SymbolFixture("memorymap.u"));
  ASSERT_TRUE(load.host.shown.empty());
  const TSlotSymbols& slot = *load.slot;
  // The rows of FlashUsing in order, each with start, end, byte count and comment.
  const tUsedRec expected[] = {
      {0x0000, 0x007F, 0x80, "Vector Table"}, {0x0080, 0x0FFF, 0xF80, "Code"},   // the vector table is carved out of it
      {0x7000, 0x703F, 0x40, "Boot Vectors"}, {0x1000, 0x11FF, 0x200, "Code"},   // below the ROM constants
      {0x6000, 0x60FF, 0x100, "ROMconst"},    {0x6100, 0x617F, 0x80, "USRCON"},  // six characters of the section name
      {0x6200, 0x623F, 0x40, "Constants"},    {0x7800, 0x8000, 0x800, "Boot"},   // the boot area ends one byte later
  };
  // Bytes is EndAddr - StartAddr + 1 for every row but the boot area. For example, 0x0080 to
  // 0x0FFF gives 0xF80.
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(slot.FlashUsing[i].StartAddr, expected[i].StartAddr) << i;
    EXPECT_EQ(slot.FlashUsing[i].EndAddr, expected[i].EndAddr) << i;
    EXPECT_EQ(slot.FlashUsing[i].Bytes, expected[i].Bytes) << i;
    EXPECT_EQ(slot.FlashUsing[i].Comment, expected[i].Comment) << i;
  }
  // The slot after the eight rows has no bytes.
  EXPECT_EQ(slot.FlashUsing[8].Bytes, 0);
  // The sum is 0x1000 + 0x200 + 0x100 + 0x80 + 0x40 + 0x800 = 0x1BC0. The boot vector row is not
  // counted.
  EXPECT_EQ(slot.FlashUsed, 0x1000 + 0x200 + 0x100 + 0x80 + 0x40 + 0x800);  // no vectors
  EXPECT_EQ(slot.FlashSize, 0x8000);
  // ROMCONST takes the start address of the ROMconst row.
  EXPECT_EQ(slot.ROMCONST, 0x6000);
  EXPECT_FALSE(slot.BootApp);
}

TEST(MemoryMap, ABootApplicationStartsAboveZero) {
  TempFolder folder;
  // .ROMSTART $7000 to .ROMEND $7FFF gives a flash size of 0x1000. A ROM start above zero sets
  // BootApp.
  folder.Write("p.u", "PROGRAM Demo\n.CODESTART\n.ROMSTART $7000\n.ROMEND $7FFF\n.SECTION CODE $7000 $0100\n");
  TSymbolLoad load(folder.File("p.u"));
  EXPECT_TRUE(load.slot->BootApp);
  EXPECT_EQ(load.slot->FlashSize, 0x1000);
  EXPECT_EQ(load.slot->FlashUsed, 0x100);
  // The code section is reported at index 1 here as well.
  EXPECT_EQ(load.slot->FlashUsing[1].Comment, "Code");
}

TEST(CodePart, LineMapsAndRoutineAddresses) {
  TSymbolLoad load(SymbolFixture("codepart.u"));
  ASSERT_TRUE(load.host.shown.empty());
  const TSlotSymbols& slot = *load.slot;
  // The file entries in use are 1 and 2.
  ASSERT_EQ(slot.FileNum, 2);
  const tFileDesc& main = slot.FileNameArr[1];
  EXPECT_EQ(main.fName, "Main.pas");
  ASSERT_EQ(main.fLineIdx, 2);  // the LINE before any FILE record is ignored
  EXPECT_EQ(main.fLineArr[0].lNum, 5);
  EXPECT_EQ(main.fLineArr[0].lASM, 0x40);
  EXPECT_EQ(main.fLineArr[1].lNum, 6);
  EXPECT_EQ(main.fLineArr[1].lASM, 0x44);
  const tFileDesc& other = slot.FileNameArr[2];
  EXPECT_EQ(other.fName, "Other.pas");
  EXPECT_EQ(other.FileTyp, ftIncl);  // first named in the code part
  EXPECT_EQ(other.UnitIdx, 0);
  ASSERT_EQ(other.fLineIdx, 1);
  EXPECT_EQ(other.fLineArr[0].lNum, 3);

  EXPECT_EQ(load.Global("Compute")->vAdr, 0x91A);  // byte address 0x1235 halved
  EXPECT_EQ(load.Global("Compute")->vValue, 0x91A);
  EXPECT_EQ(load.Global("Removed")->vAdr, 0);  // no FUNC record: removed
  EXPECT_FALSE(load.Global("Late"));           // past the code start: no declaration
}

TEST(CodePart, RoutineAddressesGoToTheUnitThatTheCodePartNames) {
  TSymbolLoad load(SymbolFixture("scopes.u"));
  const struct {
    const char* name;
    bool global;
    int64_t address;
  } cases[] = {
      {"Compute", true, 0x91A},
      {"UartIsr", false, 0x100},
      {"UartInit", true, 0x180},  // exports are found in the global table; 0x301 / 2
      {"SysProc", true, 0x200},
  };
  for (const auto& c : cases) {
    // Unit-local names are looked up in table 1, and global names and exports in the global table.
    // Address and value both receive the FUNC address halved.
    const pSymbDef r = c.global ? load.Global(c.name) : load.Local(1, c.name);
    EXPECT_EQ(r->vAdr, c.address) << c.name;
    EXPECT_EQ(r->vValue, c.address) << c.name;
  }
  // LINE records in the code part reach file 2 as well.
  EXPECT_EQ(load.slot->FileNameArr[2].fLineArr.at(0).lNum, 10);
}

TEST(CodePart, AnAddressReachesTheGlobalRecordOnlyOfTheSameUnit) {
  TempFolder folder;
  // Uart and the program each define an Isr, and Uart exports Send. FUNC records after UNIT Uart
  // update only Uart's records, halving $0100 to 0x80 and $0200 to 0x100. The program's Isr gets
  // $0300 / 2 = 0x180.
  folder.Write("p.u",
               "FILE Main.pas\nPROGRAM Demo\nFILE Uart.pas UNIT\nUNIT Uart\nX_PROC Send;1\n"
               "COMMENT   procedure Send;1;;\nIMPLEMENT Uart\nPROC Send;2\nCOMMENT   procedure Send;2;;\nEND\n"
               "PROC Isr;3\nCOMMENT   procedure Isr;3;;\nEND\nEND_UNIT\nFILE Main.pas\nIMPLEMENT Demo\n"
               "PROC Isr;4\nCOMMENT   procedure Isr;4;;\nEND\n.CODESTART\n"
               "UNIT Demo\nFUNC Isr 0 $0300\nUNIT Uart\nFUNC Send 0 $0100\nFUNC Isr 0 $0200\n");
  TSymbolLoad load(folder.File("p.u"));
  ASSERT_TRUE(load.host.shown.empty());
  EXPECT_EQ(load.Local(1, "Send")->vAdr, 0x80);
  EXPECT_EQ(load.Global("Send")->vAdr, 0x80);  // the exported entry of the same unit
  EXPECT_EQ(load.Local(1, "Isr")->vAdr, 0x100);
  EXPECT_EQ(load.Global("Isr")->vAdr, 0x180);  // the program's own Isr
}

TEST(CodePart, LineRecordsBeyondTheLastEntryOverwriteIt) {
  TempFolder folder;
  // The FILE record after .CODESTART selects Main.pas for the LINE records that follow.
  std::string text = "FILE Main.pas\nPROGRAM Demo\n.CODESTART\nFILE Main.pas\n";
  // Writes five more LINE records than the map has slots up to kMaxLineIndex. Each record's
  // address is twice its line number.
  for (int i = 1; i <= kMaxLineIndex + 5; ++i)
    text += "LINE " + std::to_string(i) + " 0 " + std::to_string(2 * i) + "\n";
  folder.Write("p.u", text);
  TSymbolLoad load(folder.File("p.u"));
  const tFileDesc& main = load.slot->FileNameArr[1];
  // fLineIdx stops at kMaxLineIndex, and the array holds kMaxLineIndex + 1 entries. The extra
  // records all land in the last slot, so it ends with record kMaxLineIndex + 5 and address 2 ×
  // (kMaxLineIndex + 5).
  EXPECT_EQ(main.fLineIdx, kMaxLineIndex);
  ASSERT_EQ(main.fLineArr.size(), static_cast<std::size_t>(kMaxLineIndex) + 1);
  EXPECT_EQ(main.fLineArr[kMaxLineIndex - 1].lNum, kMaxLineIndex);
  EXPECT_EQ(main.fLineArr[kMaxLineIndex].lNum, kMaxLineIndex + 5);
  EXPECT_EQ(main.fLineArr[kMaxLineIndex].lASM, 2 * (kMaxLineIndex + 5));
}

}  // namespace
}  // namespace zarvo
