// Declarations of every kind the dialect has, written into the symbol file and read back
// by the IDE's reader with the right types, sizes, values and lines.
#include "StandinTestSupport.h"

namespace zarvo::standin::testing {
namespace {

// The trailing numbers are the source lines that the vLine checks below expect, so adding or
// removing a line here shifts every one of those expectations.
const char* kProgram =
    "program Demo;\n"                                     // 1
    "type\n"                                              // 2
    "  TColor = (Red, Green, Blue = 7);\n"                // 3
    "  TPoint = record\n"                                 // 4
    "    x, y : integer;\n"                               // 5
    "    inner : record z : longint; end;\n"              // 6
    "  end;\n"                                            // 7
    "  PPoint = ^TPoint;\n"                               // 8
    "  TName = string[12];\n"                             // 9
    "  TGrid = array[0..3, 1..2] of word;\n"              // 10
    "  TColors = set of TColor;\n"                        // 11
    "const\n"                                             // 12
    "  Limit = 200;\n"                                    // 13
    "  Negative = -5;\n"                                  // 14
    "  Mask : byte = 1 shl 3 or 1;\n"                     // 15
    "  Greeting = 'hello';\n"                             // 16
    "  Favourite : TColor = Blue;\n"                      // 17
    "  Ratio = 1.5;\n"                                    // 18
    "var\n"                                               // 19
    "  origin : TPoint;\n"                                // 20
    "  link : PPoint;\n"                                  // 21
    "  grid : TGrid;\n"                                   // 22
    "  name : TName;\n"                                   // 23
    "  shade : TColor;\n"                                 // 24
    "  colours : TColors;\n"                              // 25
    "  cells : array[1..Limit] of byte;\n"                // 26
    "procedure Later(var p : TPoint); forward;\n"         // 27
    "function Area(const p : TPoint) : longint;\n"        // 28
    "const Scale = 4;\n"                                  // 29
    "var tmp : longint;\n"                                // 30
    "begin\n"                                             // 31
    "  tmp := p.x * p.y * Scale;\n"                       // 32
    "  return(tmp);\n"                                    // 33
    "end;\n"                                              // 34
    "procedure Later(var p : TPoint);\n"                  // 35
    "begin\n"                                             // 36
    "  p.inner.z := Area(p);\n"                           // 37
    "end;\n"                                              // 38
    "process Blink(32, 16 : iData);\n"                    // 39
    "var ticks : word;\n"                                 // 40
    "begin\n"                                             // 41
    "  loop\n"                                            // 42
    "    inc(ticks);\n"                                   // 43
    "  endloop;\n"                                        // 44
    "end;\n"                                              // 45
    "begin\n"                                             // 46
    "  link := nil;\n"                                    // 47
    "  Later(origin);\n"                                  // 48
    "  grid[0, 1] := Mask + Limit + Negative + Ratio;\n"  // 49
    "  name := Greeting;\n"                               // 50
    "  shade := Favourite;\n"                             // 51
    "  colours := [Red];\n"                               // 52
    "  cells[1] := 0;\n"                                  // 53
    "end.\n";

TEST(StandinDeclarations, EveryKindReadsBackWithItsTypeSizeValueAndLine) {
  TStandinFolders f;
  f.Project(kProgram);
  std::string messages;
  // The build must end with kDone; if it does not, the text the compiler wrote to stderr is
  // printed with the failure.
  ASSERT_EQ(f.Run({f.File("Demo.ppro"), "--make"}, &messages), kDone) << messages;
  // The reader gets Demo.pas as the host's main file and fills a fresh slot; found reports what
  // LoadSymbolFiles returned.
  TSymbolLoad s(f.File("Demo.pas"));
  ASSERT_TRUE(s.found);
  // No error box may have been shown; front() feeds only the failure message, which gtest builds
  // only when shown is not empty.
  EXPECT_TRUE(s.host.shown.empty()) << s.host.shown.front();

  const pSymbDef color = s.Global("TColor");
  ASSERT_NE(color, nullptr);
  EXPECT_EQ(color->vVarType, dtEnum);
  ASSERT_NE(color->vEnumDef, nullptr);
  // enMemb holds only the member names in order; Blue's explicit value 7 is checked against the
  // enumeration file at the end.
  EXPECT_EQ(color->vEnumDef->enMemb, (std::vector<std::string>{"Red", "Green", "Blue"}));
  EXPECT_EQ(color->vLine, 3);

  const pSymbDef point = s.Global("TPoint");
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->vVarType, dtRecord);
  EXPECT_EQ(point->vBytes, 8);  // two integers and a record of one longint
  ASSERT_NE(point->vSubDef, nullptr);
  ASSERT_EQ(point->vSubDef->size(), 4u);  // the size entry and three members
  // Index 3 is inner because entry 0 is the size entry, which puts x, y and inner at 1, 2 and 3.
  EXPECT_EQ((*point->vSubDef)[3]->vName, "inner");
  EXPECT_EQ((*point->vSubDef)[3]->vLine, 6);

  const pSymbDef origin = s.Global("origin");
  ASSERT_NE(origin, nullptr);
  EXPECT_EQ(origin->vVarType, dtRecord);
  EXPECT_EQ(origin->vLine, 20);
  const pSymbDef link = s.Global("link");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->vVarType, dtPointer);
  EXPECT_EQ(link->vSubType, dtRecord);  // a pointer to a record carries its members
  const pSymbDef grid = s.Global("grid");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->vVarType, dtArray);
  // Each dimension keeps its own bound text, and aBytes is the whole array: 4 rows times 2 columns
  // times 2 bytes per word gives 16.
  EXPECT_EQ(grid->vArrDef->aString[0], "[0..3]");
  EXPECT_EQ(grid->vArrDef->aString[1], "[1..2]");
  EXPECT_EQ(grid->vArrDef->aBytes, 16);
  const pSymbDef cells = s.Global("cells");
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->vArrDef->aString[0], "[1..200]");  // the bound is the constant's value
  // A string[12] is expected to report 12 bytes, the declared length.
  EXPECT_EQ(s.Global("name")->vBytes, 12);
  EXPECT_EQ(s.Global("shade")->vVarType, dtEnum);
  // The set of TColor, whose largest member value is 7, is expected as an 8-bit set.
  EXPECT_EQ(s.Global("colours")->vVarType, dtBitSet8);
  // Variables lie one behind the other in RAM.
  EXPECT_EQ(s.Global("link")->vAdr, origin->vAdr + 8);

  // For a constant, vAdr holds the value instead of an address; 200 is expected as dtByte.
  EXPECT_EQ(s.Global("Limit")->vAdr, 200);
  EXPECT_EQ(s.Global("Limit")->vVarType, dtByte);
  // The negative value is expected as dtInteger instead of a byte type.
  EXPECT_EQ(s.Global("Negative")->vAdr, -5);
  EXPECT_EQ(s.Global("Negative")->vVarType, dtInteger);
  // The expression is folded at compile time: 1 shl 3 is 8, and 8 or 1 is 9.
  EXPECT_EQ(s.Global("Mask")->vAdr, 9);
  // The typed enum constant keeps Blue's value 7, not its position 2.
  EXPECT_EQ(s.Global("Favourite")->vAdr, 7);
  EXPECT_EQ(s.Global("Ratio")->vVarType, dtFloat);
  const pSymbDef greeting = s.Global("Greeting");
  ASSERT_NE(greeting, nullptr);
  // A string constant lies in ROM, so its vAdr is a flash address and not the string's value.
  EXPECT_EQ(greeting->vVarLoc, lcRom);
  EXPECT_GT(greeting->vAdr, 0);  // in flash behind the code
  // The address must be at or past the slot's ROMCONST.
  EXPECT_GE(greeting->vAdr, s.slot->ROMCONST);

  // The forward routine once, with its body's line; locals and parameters of each kind.
  const pSymbDef later = s.Global("Later");
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->vLine, 35);
  EXPECT_GT(later->vAdr, 0);
  ASSERT_NE(later->vSubDef, nullptr);
  // Entry 0 is the var parameter p, which must come back as tdLocalP.
  EXPECT_EQ((*later->vSubDef)[0]->vTypDesc, tdLocalP);  // by reference
  const pSymbDef area = s.Global("Area");
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->vTypDesc, tdFunc);
  // vDecl is the heading as written in the source, without its closing semicolon.
  EXPECT_EQ(area->vDecl, "function Area(const p : TPoint) : longint");
  ASSERT_NE(area->vSubDef, nullptr);
  std::vector<tTypDesc> kinds;
  for (pSymbDef l : *area->vSubDef) kinds.push_back(l->vTypDesc);
  // The three entries stand for Area's declarations p, Scale and tmp; this exact order of kinds is
  // required, so any change to how locals are listed breaks the check.
  EXPECT_EQ(kinds, (std::vector<tTypDesc>{tdLocalV, tdLocalC, tdLocalV}));
  const pSymbDef blink = s.Global("Blink");
  ASSERT_NE(blink, nullptr);
  // Blink is declared with the process keyword and must read back as tdProcess.
  EXPECT_EQ(blink->vTypDesc, tdProcess);
  ASSERT_NE(blink->vSubDef, nullptr);
  EXPECT_EQ((*blink->vSubDef)[0]->vVarLoc, lcGData);  // a process keeps its locals in RAM

  // The enumeration file gives the members their values.
  TIniEditor enu;
  enu.SetFileLocation(TFileLocation::PathInFileName);
  enu.SetFileName(f.File("Demo.enu"));
  // 0xFFFF is returned only when the key is missing, so a missing member cannot pass; Green,
  // unnumbered after Red, gets 1, and Blue keeps its explicit 7.
  EXPECT_EQ(enu.ReadInt("Demo", "Green", 0xFFFF), 1);
  EXPECT_EQ(enu.ReadInt("Demo", "Blue", 0xFFFF), 7);
}

}  // namespace
}  // namespace zarvo::standin::testing
