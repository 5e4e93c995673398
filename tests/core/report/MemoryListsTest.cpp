// The memory report's lists read from the optimiser's file, the symbol file and the symbol
// list, with the lines each cannot read.
#include <gtest/gtest.h>

#include "core/report/DeviceList.h"
#include "core/report/MemoryLists.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

using Lines = std::vector<std::string>;

TEST(OptimiserList, SizesInColumnsAndTheTotalRemoved) {
  const std::string name40(40, 'n');
  const Lines lines = OptimiserListLines(
      "Main,120,100\r\n"
      "Unused, 64 ,removed\n"
      "Odd,abc,12\n"    // no old size: 0
      "Same,30,junk\n"  // no new size: as before
      "TooFew,10\n"     // two fields: left out
      "\n" +
      name40 + ",1234567890,5\n");
  // The name column is 32 wide, so a 40-character name is cut to 31 plus a space, and the old size
  // is left-aligned in 10 columns. The total is 20 + 64 (for "removed") - 12 (for "abc") + 0 (for
  // "junk") + 1234567885.
  const Lines expected = {
      ">>>>>>> Project Procedures and Functions optimised [bytes] <<<<<<<<",
      "Main                            120       -> 100",
      "Unused                          64        -> removed",
      "Odd                             abc       -> 12",
      "Same                            30        -> junk",
      std::string(31, 'n') + " 1234567890 -> 5",
      ">>>>>>> Optimiser removed total <<<<<<<<",
      "        " + std::to_string(20 + 64 - 12 + 0 + 1234567885) + " bytes",
  };
  EXPECT_EQ(lines, expected);
  // Empty input still ends with the total line, at 0 bytes.
  EXPECT_EQ(OptimiserListLines("").back(), "        0 bytes");
}

TEST(RoutineList, TheCodePartsRoutinesSortedWithTheirSizes) {
  const Lines lines = RoutineListLines(
      "FUNC Before 0 $0002\nENDFUNC Before $0010\n"  // ahead of the code part
      ".CODESTART\n"
      "FUNC zeta 0 $0100\nFRAME 0\nENDFUNC zeta $011E\n"
      "FUNC Lost 0 $0200\n"  // no ENDFUNC before the next routine
      "FUNC Alpha 0 $0034\nLINE 3 $0034 1\nENDFUNC Alpha $0040\n"
      "FUNC Bad 0 xyz\nENDFUNC Bad $0050\n"
      "FUNC Last 0 $0300\nENDFUNC Last $0302\n");
  // Only routines after .CODESTART that have an ENDFUNC and a readable hex start are listed,
  // sorted by name. A size is end - start + 2, so zeta is 0x11E - 0x100 + 2 = 32 and Alpha is 0x40
  // - 0x34 + 2 = 14. Without .CODESTART the header and routine A give two lines, and END adds
  // nothing.
  const Lines expected = {
      ">>>>>>> Project Procedures and Functions [bytes] <<<<<<<<",
      "Alpha                           addr:  000034    size: 14",
      "Last                            addr:  000300    size: 4",
      "zeta                            addr:  000100    size: 32",
  };
  EXPECT_EQ(lines, expected);
  // Without a code part the file is read from its first line.
  EXPECT_EQ(RoutineListLines("FUNC A 0 $10\nENDFUNC A $12\nEND\n").size(), 2u);
}

// Builds a symbol-list line with the name in 31 columns, the memory letter at column 31 and the
// hex address from column 47, the layout VariableListLines reads.
std::string SymLine(const std::string& name, char memory, const std::string& address) {
  std::string line = name;
  line.resize(31, ' ');
  line += memory;
  line += " VAR           ";
  line.resize(47, ' ');
  return line + address + " 1 Main";
}

TEST(VariableList, EEpromThenRamEachByAddressKeepingItemsThatShareOne) {
  const std::string ee1 = SymLine("eeCount", 'E', "0010"), ee0 = SymLine("eeFlag", 'E', "0000");
  const std::string a = SymLine("count", 'I', "0100"), b = SymLine("alias", 'I', "0100");
  const std::string c = SymLine("table", 'F', "00FF"), far = SymLine("big", 'I', "12345");
  const Lines lines = VariableListLines(ee1 + "\n" + a + "\n" + ee0 + "\n" + b + "\n" + a + "\n" + far + "\n" + c +
                                        "\nshort line E 0001\n");
  const Lines expected = {
      ">>>>>>> EEprom vars and const <<<<<<<<", ee0, ee1, "", ">>>>>>> Variables in RAM <<<<<<<<", c, a, b, far};
  EXPECT_EQ(lines, expected);
  // With no input, both headings still appear, split by a blank line.
  EXPECT_EQ(VariableListLines(""),
            (Lines{">>>>>>> EEprom vars and const <<<<<<<<", "", ">>>>>>> Variables in RAM <<<<<<<<"}));
}

TEST(DeviceList, DescriptionFilesOfTheCompilersFolder) {
  zarvo::testing::TempFolder folder;
  folder.Write("pmega88.dsc", "");
  folder.Write("PXMEGA128A1.DSC", "");
  folder.Write("tiny13.dsc", "");
  folder.Write("notes.txt", "");
  const std::string command = folder.File("zarvo-standin") + " %Proj --compile";
  // Device names are the .dsc stems in upper case with a leading P dropped, sorted. notes.txt is
  // ignored, and the folder comes from the program path at the start of the command.
  EXPECT_EQ(SupportedDevices(CompilerFolder(command)), (Lines{"MEGA88", "TINY13", "XMEGA128A1"}));
  EXPECT_EQ(DeviceNameOf("C:\\avr\\Ptiny13.dsc"), "TINY13");
  EXPECT_TRUE(SupportedDevices(folder.File("missing")).empty());
  EXPECT_TRUE(SupportedDevices(CompilerFolder("")).empty());
}

}  // namespace
}  // namespace zarvo
