// The declaration part of the symbol file, read from hand-written fixtures: every record
// kind, where it is entered, and the forward references that are resolved later.
#include <gtest/gtest.h>

#include <algorithm>

#include "SymbolTestSupport.h"
#include "core/symbols/SymbolValueText.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

using testing::SymbolFixture;
using testing::TSymbolLoad;

TEST(DeclarationPart, SimpleDeclarationsWithTheirMemoryClauses) {
  TSymbolLoad load(SymbolFixture("declarations.u"));
  ASSERT_TRUE(load.found);
  EXPECT_TRUE(load.host.shown.empty());
  // Each row is a global from declarations.u with its type, location, address, size and source
  // line. Banked addresses put the bank number above a 16-bit offset, so bank 2 with offset 0x100
  // gives 0x20100. An immediate written as $ alone reads as -1.
  const struct {
    const char* name;
    TVarType type;
    TVarLoc location;
    int64_t address;
    int32_t bytes;
    int32_t line;
  } cases[] = {
      {"SysWord", dtWord, lcNone, 0, 2, 1},
      {"SysMax", dtByte, lcImm, 18, 1, 2},
      {"Counter", dtWord, lcGData, 0x100, 2, 10},
      {"Setting", dtInteger, lcEEprom, 0x10, 2, 11},
      {"Banked", dtByte, lcBData, 0x20100, 1, 12},   // bank 2
      {"OddBank", dtByte, lcBData, 0x10020, 1, 13},  // no bank number: bank 1
      {"UserVar", dtLongInt, lcUData, 0x40, 4, 14},
      {"Elsewhere", dtByte, lcNone, 0, 1, 15},  // unknown memory word
      {"NoClause", dtChar, lcNone, 0, 1, 16},
      {"Sized", dtLongWord, lcGData, 0x200, 4, 17},  // size word before the address
      {"Limit", dtByte, lcImm, 18, 1, 20},
      {"Negative", dtInteger, lcImm, -5, 2, 21},
      {"NoValue", dtWord, lcImm, -1, 2, 22},  // "$" alone
      {"Table", dtWord, lcRom, 0x1234, 2, 23},
      {"Lost", dtNone, lcNone, -1, 2, 24},  // ROM address "$": no type
      {"Handler", dtPointer, lcImm, 0, 2, 25},
      {"Big", dtInt64, lcImm, -1, 8, 26},
      {"NoLine", dtByte, lcImm, 1, 1, 1},
      {"Fields", dtByte, lcImm, 2, 1, 28},
      {"Garbled", dtWord, lcImm, 0, 2, 30},
  };
  for (const auto& c : cases) {
    // load.Global searches the global table and gives null when the name is absent.
    const pSymbDef r = load.Global(c.name);
    ASSERT_TRUE(r) << c.name;
    EXPECT_EQ(r->vName, c.name);
    EXPECT_EQ(r->vVarType, c.type) << c.name;
    EXPECT_EQ(r->vVarLoc, c.location) << c.name;
    EXPECT_EQ(r->vAdr, c.address) << c.name;
    EXPECT_EQ(r->vBytes, c.bytes) << c.name;
    EXPECT_EQ(r->vLine, c.line) << c.name;
    // Every declaration here comes from file 1.
    EXPECT_EQ(r->vFileNum, 1) << c.name;
  }
  EXPECT_EQ(load.Global("Handler")->vSubType, dtProc);
  EXPECT_EQ(load.Global("Handler")->vString, "DoIt");
  // A pointer to a routine type names its routine once the type is known.
  EXPECT_EQ(load.Global("Handler2")->vSubType, dtProc);
  EXPECT_EQ(load.Global("Handler2")->vString, "DoIt");
  // Setting, an EEPROM integer, gets the decimal display mode.
  EXPECT_EQ(load.Global("Setting")->vVarMode, mtDec);
  // The immediate SysMax is a constant, and Counter in global data is a variable.
  EXPECT_EQ(load.Global("SysMax")->vTypDesc, tdConst);
  EXPECT_EQ(load.Global("Counter")->vTypDesc, tdVar);
  // FormatSymbolValue renders the stored value, which gives 1.5 for Ratio.
  EXPECT_EQ(FormatSymbolValue(*load.Global("Ratio")), "1.5");
  EXPECT_EQ(load.Global("counter"), load.Global("Counter"));  // names ignore letter case
  EXPECT_FALSE(load.Global("Lower"));                         // record keywords do not
}

TEST(DeclarationPart, EnumerationsAndBitSets) {
  TSymbolLoad load(SymbolFixture("structures.u"));
  ASSERT_TRUE(load.host.shown.empty()) << load.Texts()[0];
  const pSymbDef color = load.Global("TColor");
  ASSERT_TRUE(color->vEnumDef);
  EXPECT_EQ(color->vEnumDef->enName, "TColor");
  EXPECT_EQ(color->vEnumDef->enMemb, (std::vector<std::string>{"Red", "Green", "Blue"}));
  EXPECT_EQ(color->vLine, 30);
  // An enumeration takes 1 byte unless its values need more: TWider takes 2 bytes and THuge 4.
  // TMany, declared with 300 members, is 1 byte.
  const struct {
    const char* name;
    int32_t bytes;
  } sizes[] = {{"TColor", 1}, {"TWide", 1}, {"TWider", 2}, {"THuge", 4}, {"TMany", 1}};
  for (const auto& s : sizes) EXPECT_EQ(load.Global(s.name)->vBytes, s.bytes) << s.name;
  // Members with explicit values keep consecutive positions.
  EXPECT_EQ(load.Global("TWide")->vEnumDef->enMemb, (std::vector<std::string>{"Low", "Mid", "High"}));
  // A member count of 300 reads 256 members.
  const auto& many = load.Global("TMany")->vEnumDef->enMemb;
  ASSERT_EQ(many.size(), 256u);
  EXPECT_EQ(many.front(), "M0");
  EXPECT_EQ(many.back(), "M255");

  // The variable Color, the set type TFlags and the set variable Flags all share TColor's
  // definition object rather than a copy of it.
  for (const char* name : {"Color", "TFlags", "Flags"}) EXPECT_EQ(load.Global(name)->vEnumDef, color->vEnumDef) << name;
  EXPECT_EQ(load.Global("Color")->vAdr, 0x10);
  EXPECT_EQ(load.Global("TFlags")->vBytes, 1);
  // The set variable is 2 bytes even though its set type is 1 byte.
  EXPECT_EQ(load.Global("Flags")->vBytes, 2);
}

// Collects the non-empty texts of aString, one per declared dimension, so unused dimension slots
// drop out of the comparison.
std::vector<std::string> Dimensions(const tSymbDef& r) {
  std::vector<std::string> present;
  for (const std::string& d : r.vArrDef->aString)
    if (!d.empty()) present.push_back(d);
  return present;
}

TEST(DeclarationPart, ArrayDimensionsAndElements) {
  TSymbolLoad load(SymbolFixture("structures.u"));
  // aMembers is the product of the ranges. For example, Matrix [1..4][0..2][2..3] gives 4 × 3 × 2
  // = 24. Huge's four ranges of 65536 multiply to 2^64, which reads as 0 in the 32-bit count.
  // vBytes holds the element size, not the whole array.
  const struct {
    const char* name;
    std::vector<std::string> dimensions;
    int32_t members;
    int32_t bytes;  // element size
    TVarType element;
    int32_t line;
  } cases[] = {
      {"TBuf", {"[0..9]"}, 10, 1, dtByte, 40},  // no second dimension: the rest is ignored
      {"Matrix", {"[1..4]", "[0..2]", "[2..3]"}, 24, 2, dtWord, 41},
      {"Names", {"[0..3]"}, 4, 8, dtString, 42},
      {"Colors", {"[0..2]"}, 3, 1, dtEnum, 43},
      {"Links", {"[0..1]"}, 2, 2, dtPointer, 44},
      {"Points", {"[0..2]"}, 3, 4, dtRecord, 45},
      {"Huge", {"[0..65535]", "[0..65535]", "[0..65535]", "[0..65535]"}, 0, 4, dtLongInt, 46},
  };
  for (const auto& c : cases) {
    const pSymbDef r = load.Global(c.name);
    ASSERT_TRUE(r) << c.name;
    EXPECT_EQ(r->vVarType, dtArray);
    EXPECT_EQ(Dimensions(*r), c.dimensions) << c.name;
    EXPECT_EQ(r->vArrDef->aMembers, c.members) << c.name;
    EXPECT_EQ(r->vBytes, c.bytes) << c.name;
    // The expected total is computed through uint32_t, so the product wraps the same way as a
    // 32-bit multiply.
    EXPECT_EQ(r->vArrDef->aBytes, static_cast<int32_t>(static_cast<uint32_t>(c.members) * c.bytes)) << c.name;
    EXPECT_EQ(r->vSubType, c.element) << c.name;
    EXPECT_EQ(r->vLine, c.line) << c.name;
    ASSERT_TRUE(r->vArrDef->aSymbDef) << c.name;
    EXPECT_EQ(r->vArrDef->aSymbDef->vBytes, c.bytes) << c.name;
  }
  const tArrDef& matrix = *load.Global("Matrix")->vArrDef;
  EXPECT_EQ(matrix.aLevE4, 0);
  EXPECT_EQ(matrix.aLevS4, 7);
  // Matrix's element record takes the location, descriptor and hex display mode of the array
  // variable.
  EXPECT_EQ(matrix.aSymbDef->vVarLoc, lcGData);
  EXPECT_EQ(matrix.aSymbDef->vTypDesc, tdVar);
  EXPECT_EQ(matrix.aSymbDef->vVarMode, mtHex);
  // An array of an enumeration shares the enumeration's definition.
  EXPECT_EQ(load.Global("Colors")->vArrDef->aSymbDef->vEnumDef, load.Global("TColor")->vEnumDef);
  // Pointer and record elements take the named type's fields; the type stays as it was.
  const pSymbDef point = load.Global("TPoint");
  for (const char* name : {"Links", "Points"}) {
    const pSymbDef element = load.Global(name)->vArrDef->aSymbDef;
    EXPECT_EQ(element->vVarType, dtRecord) << name;
    ASSERT_TRUE(element->vSubDef) << name;
    // Each element has its own copy of TPoint's member list, never the type's list itself.
    EXPECT_NE(element->vSubDef, point->vSubDef) << name;
    EXPECT_EQ(element->vSubDef->size(), 3u) << name;
  }
  EXPECT_EQ(point->vBytes, 4);
}

TEST(DeclarationPart, RecordsAddUpTheirMembers) {
  TSymbolLoad load(SymbolFixture("structures.u"));
  const pSymbDef point = load.Global("TPoint");
  ASSERT_TRUE(point->vSubDef);
  ASSERT_EQ(point->vSubDef->size(), 3u);
  // The first entry of a member list carries the record's own size and line, so the named members
  // start at index 1.
  EXPECT_EQ(point->vBytes, 4);
  EXPECT_EQ(point->vLine, 50);
  EXPECT_EQ((*point->vSubDef)[0]->vBytes, 4);
  EXPECT_EQ((*point->vSubDef)[0]->vLine, 50);
  EXPECT_EQ((*point->vSubDef)[1]->vName, "X");
  EXPECT_EQ((*point->vSubDef)[2]->vLine, 52);

  // A record without members still has that first entry, with size 0.
  const pSymbDef empty = load.Global("TEmpty");
  ASSERT_EQ(empty->vSubDef->size(), 1u);
  EXPECT_EQ(empty->vBytes, 0);
  EXPECT_EQ((*empty->vSubDef)[0]->vBytes, 0);

  // Origin (a TPoint) 4 + Corners 4 + Next (a pointer) 2 + Inner (a record) 4 + Kind 1.
  const pSymbDef shape = load.Global("TShape");
  // Six entries: the leading record entry plus five members.
  ASSERT_EQ(shape->vSubDef->size(), 6u);
  EXPECT_EQ(shape->vBytes, 15);
  const pSymbDef origin = (*shape->vSubDef)[1];
  EXPECT_EQ(origin->vName, "Origin");
  EXPECT_EQ(origin->vVarType, dtRecord);
  EXPECT_EQ(origin->vSubDef, point->vSubDef);  // a type's member shares the type's list
  EXPECT_EQ(origin->vLine, 55);
  const pSymbDef inner = (*shape->vSubDef)[4];
  // Inner, a nested record, has its own list: the record entry and then its members, Z being
  // second.
  ASSERT_EQ(inner->vSubDef->size(), 2u);
  EXPECT_EQ((*inner->vSubDef)[1]->vName, "Z");
  EXPECT_EQ((*shape->vSubDef)[5]->vName, "Kind");  // the line after the inner END

  // A variable of a record type has its own members at its location.
  const pSymbDef var = load.Global("Origin");
  EXPECT_EQ(var->vAdr, 0xE00);
  EXPECT_EQ(var->vVarLoc, lcGData);
  EXPECT_EQ(var->vTypDesc, tdVar);
  EXPECT_EQ(var->vLine, 77);
  // The variable gets its own copy of the list. The copy's members are variables in the same data
  // location, while the type's members stay tdType.
  EXPECT_NE(var->vSubDef, point->vSubDef);
  EXPECT_EQ((*var->vSubDef)[1]->vVarLoc, lcGData);
  EXPECT_EQ((*var->vSubDef)[1]->vTypDesc, tdVar);
  EXPECT_EQ((*point->vSubDef)[1]->vTypDesc, tdType);
}

TEST(DeclarationPart, PointersPipesAndFiles) {
  TSymbolLoad load(SymbolFixture("structures.u"));
  const pSymbDef point = load.Global("TPoint");
  // A pointer keeps its target's type as subtype. PByte takes 2 bytes.
  EXPECT_EQ(load.Global("PByte")->vSubType, dtByte);
  EXPECT_EQ(load.Global("PByte")->vBytes, 2);
  EXPECT_EQ(load.Global("PText")->vSubType, dtString);
  EXPECT_EQ(load.Global("PText")->vBytes, 20);
  EXPECT_EQ(load.Global("PText")->vAdr, 0x700);
  // A pointer to an enumeration shares the enumeration's definition.
  EXPECT_EQ(load.Global("PColor")->vEnumDef, load.Global("TColor")->vEnumDef);

  // A pointer to a record carries a copy of the record and of its members.
  const pSymbDef pPoint = load.Global("PPoint");
  EXPECT_EQ(pPoint->vSubType, dtRecord);
  EXPECT_EQ(pPoint->vBytes, 2);
  EXPECT_EQ(pPoint->vAdr, 0x704);
  EXPECT_EQ(pPoint->vVarLoc, lcGData);
  ASSERT_TRUE(pPoint->vSymbDef);
  // vSymbDef and vSubDef are new objects, so changes to the pointer's copy leave TPoint and its
  // members untouched.
  EXPECT_NE(pPoint->vSymbDef, point);
  EXPECT_EQ(pPoint->vSymbDef->vName, "TPoint");
  ASSERT_TRUE(pPoint->vSubDef);
  EXPECT_NE(pPoint->vSubDef, point->vSubDef);
  EXPECT_EQ(pPoint->vSubDef->size(), 3u);

  // A pointer to a pointer type is a copy of it under its own name.
  const pSymbDef pp = load.Global("PP");
  EXPECT_EQ(pp->vVarType, dtPointer);
  EXPECT_EQ(pp->vSubType, dtByte);

  // A pipe records its element type, element size and element count. Rows, a pipe of arrays, holds
  // ten elements like TBuf.
  const struct {
    const char* name;
    TVarType element;
    int32_t bytes;
    int32_t count;
  } pipes[] = {
      {"Queue", dtByte, 1, 8}, {"Frames", dtRecord, 4, 4}, {"Lines", dtString, 16, 3}, {"Rows", dtArray, 1, 2}};
  for (const auto& p : pipes) {
    const pSymbDef r = load.Global(p.name);
    EXPECT_EQ(r->vVarType, dtPipe) << p.name;
    EXPECT_EQ(r->vSubType, p.element) << p.name;
    EXPECT_EQ(r->vBytes, p.bytes) << p.name;
    EXPECT_EQ(r->vPipeCnt, p.count) << p.name;
  }
  // A pipe of records copies the member list, just as a pointer does.
  EXPECT_NE(load.Global("Frames")->vSubDef, point->vSubDef);
  EXPECT_EQ(load.Global("Frames")->vSubDef->size(), 3u);
  const tArrDef& rows = *load.Global("Rows")->vArrDef;
  EXPECT_EQ(rows.aMembers, 10);
  // The array element is a separate object placed in global data, not TBuf's own element.
  EXPECT_NE(rows.aSymbDef, load.Global("TBuf")->vArrDef->aSymbDef);
  EXPECT_EQ(rows.aSymbDef->vVarLoc, lcGData);

  // File variables are laid out one after another from 0xC00: Log takes 2 bytes, so Shapes starts
  // at 0xC02.
  EXPECT_EQ(load.Global("Log")->vSubType, dtByte);
  EXPECT_EQ(load.Global("Log")->vBytes, 2);
  EXPECT_EQ(load.Global("Log")->vAdr, 0xC00);
  EXPECT_EQ(load.Global("Shapes")->vBytes, 4);
  EXPECT_EQ(load.Global("Shapes")->vAdr, 0xC02);
  EXPECT_EQ(load.Global("Name")->vBytes, 16);
}

TEST(DeclarationPart, RoutinesWithCommentsAndLocals) {
  TSymbolLoad load(SymbolFixture("routines.u"));
  ASSERT_TRUE(load.host.shown.empty());
  // SysInit belongs to the system part. Its unit is SYSTEM, and it appears in the system tree.
  const pSymbDef init = load.Global("SysInit");
  EXPECT_EQ(init->vVarType, dtProc);
  EXPECT_EQ(init->vTypDesc, tdProc);
  EXPECT_EQ(init->vUnit, "SYSTEM");
  EXPECT_EQ(init->vLine, 5);
  EXPECT_EQ(init->vDecl, "procedure SysInit");
  EXPECT_TRUE(load.host.InSystemTree("SysInit"));

  const pSymbDef read = load.Global("SysRead");
  EXPECT_EQ(read->vVarType, dtFunc);
  EXPECT_EQ(read->vDecl, "function SysRead(port: byte; wait: boolean): byte");
  ASSERT_TRUE(read->vSubDef);
  // Locals are read into the routine's own vSubDef list in file order, and each kind has its own
  // location. The tdLocalV entry is in local data, the tdLocalP entry goes through a local
  // pointer, a local type has no location, and a local constant is immediate.
  const struct {
    const char* name;
    tTypDesc kind;
    TVarLoc location;
    int64_t address;
  } locals[] = {{"port", tdLocalV, lcLData, 2},
                {"buffer", tdLocalP, lcLDataPtr, 4},
                {"TLocal", tdLocalT, lcNone, 0},
                {"KLocal", tdLocalC, lcImm, 0}};
  ASSERT_EQ(read->vSubDef->size(), std::size(locals));
  for (std::size_t i = 0; i < std::size(locals); ++i) {
    const pSymbDef local = (*read->vSubDef)[i];
    EXPECT_EQ(local->vName, locals[i].name);
    EXPECT_EQ(local->vTypDesc, locals[i].kind) << locals[i].name;
    EXPECT_EQ(local->vVarLoc, locals[i].location) << locals[i].name;
    EXPECT_EQ(local->vAdr, locals[i].address) << locals[i].name;
    EXPECT_EQ(load.Global(locals[i].name), nullptr) << "locals stand in no table";
  }

  // A routine without COMMENT and locals consumes the line after it; an exported one not.
  EXPECT_TRUE(load.Global("Bare"));
  EXPECT_FALSE(load.Global("Swallowed"));
  EXPECT_TRUE(load.Global("Kept"));

  // The exported routine is flagged and appears in the project tree. Its entry in dictionary 0's
  // export table is the same object as in the global table.
  const pSymbDef exported = load.Global("Exported");
  EXPECT_TRUE(exported->vExported);
  EXPECT_EQ(load.Export(0, "Exported"), exported);
  EXPECT_TRUE(load.host.InProjectTree("Exported"));
  EXPECT_EQ(load.Export(0, "Shown")->vDecl, "function Shown: byte");

  // A process gets its own type and descriptor. Its block holds a variable in global data at
  // 0x300, a type, and a constant with value 7.
  const pSymbDef blink = load.Global("Blink");
  EXPECT_EQ(blink->vVarType, dtProcess);
  EXPECT_EQ(blink->vTypDesc, tdProcess);
  EXPECT_TRUE(load.host.InProjectTree("Blink"));
  ASSERT_EQ(blink->vSubDef->size(), 3u);
  EXPECT_EQ((*blink->vSubDef)[0]->vTypDesc, tdVar);
  EXPECT_EQ((*blink->vSubDef)[0]->vVarLoc, lcGData);
  EXPECT_EQ((*blink->vSubDef)[0]->vAdr, 0x300);
  EXPECT_EQ((*blink->vSubDef)[1]->vTypDesc, tdType);
  EXPECT_EQ((*blink->vSubDef)[2]->vTypDesc, tdConst);
  EXPECT_EQ((*blink->vSubDef)[2]->vAdr, 7);

  // A comment with nothing after the declaration; an empty local block.
  EXPECT_EQ(load.Global("Busy")->vDecl, "procedure Busy(count: word)");
  EXPECT_TRUE(load.Global("Busy")->vSubDef->empty());
  EXPECT_TRUE(load.Global("AfterBlock"));

  // Global routines stand in the global dictionary, not in its list.
  const auto& names = load.slot->DictArr[0].varList;
  EXPECT_EQ(std::count(names.begin(), names.end(), "SysInit"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Exported"), 1);
  // Routine declarations in the order read, with a MAIN entry before the program's own routines.
  EXPECT_EQ(load.host.projectFuncs,
            (std::vector<std::string>{"procedure SysInit", "function SysRead(port: byte; wait: boolean): byte",
                                      "function Shown: byte", "MAIN", "procedure Busy(count: word)"}));
  // The user list starts with the project heading followed by a line of 34 dashes.
  EXPECT_EQ(load.slot->UserList, (std::vector<std::string>{"PROJECT Demo", std::string(34, '-')}));
}

TEST(DeclarationPart, ScopesChooseTablesTreesAndUnits) {
  TSymbolLoad load(SymbolFixture("scopes.u"));
  ASSERT_TRUE(load.host.shown.empty());
  const TSlotSymbols& slot = *load.slot;
  // DictArr[0] is the program's dictionary and DictArr[1] the unit's, each naming its unit and
  // file. DictArr[2] is unused and has no varDict.
  EXPECT_EQ(slot.DictArr[0].uName, "Demo");
  EXPECT_EQ(slot.DictArr[0].dName, "C:\\Demo\\Main.pas");
  EXPECT_EQ(slot.DictArr[1].uName, "Uart");
  EXPECT_EQ(slot.DictArr[1].dName, "C:\\Demo\\Uart.pas");
  EXPECT_FALSE(slot.DictArr[2].varDict);

  // Each row gives where a name is found, whether it is exported, which tree shows it, and its
  // vUnit and file. System names are global with unit SYSTEM. A unit's exports are global and in
  // its export list, its private names are only in its own table, and program names have the unit
  // Global.
  const struct {
    const char* name;
    bool global;
    bool unitTable;
    bool exported;
    bool systemTree;
    bool projectTree;
    const char* unit;
    int32_t file;
  } cases[] = {
      {"SysType", true, false, false, true, false, "SYSTEM", 1},
      {"SysProc", true, false, false, true, false, "SYSTEM", 1},
      {"TBaud", true, false, true, false, true, "C:\\Demo\\Uart.pas", 2},
      {"UartInit", true, false, true, false, true, "C:\\Demo\\Uart.pas", 2},
      {"RxCount", false, true, false, false, false, "C:\\Demo\\Uart.pas", 2},
      {"UartIsr", false, true, false, false, false, "C:\\Demo\\Uart.pas", 2},
      {"Counter", true, false, false, false, true, "Global", 1},
      {"Compute", true, false, false, false, true, "Global", 1},
  };
  for (const auto& c : cases) {
    const pSymbDef r = c.global ? load.Global(c.name) : load.Local(1, c.name);
    ASSERT_TRUE(r) << c.name;
    EXPECT_EQ(load.Global(c.name) != nullptr, c.global) << c.name;
    EXPECT_EQ(load.Local(1, c.name) != nullptr, c.unitTable) << c.name;
    EXPECT_EQ(load.Export(1, c.name) != nullptr, c.exported) << c.name;
    EXPECT_EQ(r->vExported, c.exported) << c.name;
    EXPECT_EQ(load.host.InSystemTree(c.name), c.systemTree) << c.name;
    EXPECT_EQ(load.host.InProjectTree(c.name), c.projectTree) << c.name;
    EXPECT_EQ(r->vUnit, c.unit) << c.name;
    EXPECT_EQ(r->vFileNum, c.file) << c.name;
  }
  // Both lists keep the unit's names in declaration order.
  EXPECT_EQ(slot.DictArr[1].varList, (std::vector<std::string>{"RxCount", "UartIsr"}));
  EXPECT_EQ(slot.DictArr[1].expList, (std::vector<std::string>{"TBaud", "UartInit"}));
  EXPECT_EQ(load.host.projectFuncs,
            (std::vector<std::string>{"procedure SysProc", "UNIT Uart;", "procedure UartInit(baud: TBaud)", "MAIN",
                                      "function Compute: word"}));

  // The same file in another letter case is one entry; a unit's file knows its table.
  EXPECT_EQ(slot.FileNum, 2);
  EXPECT_EQ(slot.FileNameArr[1].fName, "C:\\Demo\\Main.pas");
  EXPECT_EQ(slot.FileNameArr[1].FileTyp, ftMain);
  EXPECT_EQ(slot.FileNameArr[2].fName, "C:\\Demo\\Uart.pas");
  EXPECT_EQ(slot.FileNameArr[2].FileTyp, ftUnit);
  // A unit's file entry points to the unit's dictionary, 1 for Uart.
  EXPECT_EQ(slot.FileNameArr[2].UnitIdx, 1);
}

TEST(DeclarationPart, PendingTypesAreResolvedWhenTheirTypeArrives) {
  TSymbolLoad load(SymbolFixture("pending.u"));
  ASSERT_TRUE(load.host.shown.empty());
  // TAlias was declared before its type. Once resolved it takes the word type and size but keeps
  // its own line, 1.
  const pSymbDef alias = load.Global("TAlias");
  EXPECT_EQ(alias->vVarType, dtWord);
  EXPECT_EQ(alias->vBytes, 2);
  EXPECT_EQ(alias->vLine, 1);
  EXPECT_EQ(load.Global("PLater")->vSubType, dtWord);
  // Early is a variable of a type declared later. It receives its address, location and descriptor
  // when it is resolved.
  const pSymbDef early = load.Global("Early");
  EXPECT_EQ(early->vVarType, dtWord);
  EXPECT_EQ(early->vAdr, 0x100);
  EXPECT_EQ(early->vVarLoc, lcGData);
  EXPECT_EQ(early->vTypDesc, tdVar);
  // Never declared: no type.
  EXPECT_EQ(load.Global("TOrphan")->vVarType, dtNone);
  EXPECT_EQ(load.Global("TOrphan")->vBytes, 0);
  // Resolved by the last retry, after the declaration part.
  EXPECT_EQ(load.Global("Late")->vVarType, dtByte);
  EXPECT_EQ(load.Global("Late")->vAdr, 0x400);
}

TEST(DeclarationPart, PendingTypesAreRetriedNewestFirst) {
  testing::TempFolder folder;
  // At the last retry TB is resolved before VC, which then copies the resolved TB.
  folder.Write("p.u",
               "FILE Main.pas\nPROGRAM Demo\nIMPLEMENT Demo\nVAR VC, TB;1\nVAR TB, TA;2\nVAR TA, WORD;3\n"
               ".CODESTART\n");
  // VC depends on TB, which depends on TA. Retrying the newest first lets each declaration copy a
  // type that is already resolved.
  TSymbolLoad load(folder.File("p.u"));
  EXPECT_EQ(load.Global("TB")->vVarType, dtWord);
  EXPECT_EQ(load.Global("VC")->vVarType, dtWord);
}

TEST(DeclarationPart, ARetriedDeclarationTakesTheFileOfItsRetry) {
  testing::TempFolder folder;
  // File 1 is Main.pas, 2 is Other.inc and 3 is Third.inc, in the order the FILE records appear.
  folder.Write("p.u",
               "FILE Main.pas\nPROGRAM Demo\nIMPLEMENT Demo\nTYPE TOrphan, TNever;1\nTYPE TEarly, TLate;2\n"
               "FILE Other.inc\nTYPE TLate, WORD;3\nFILE Third.inc\nVAR X, BYTE;4\n.CODESTART\n");
  TSymbolLoad load(folder.File("p.u"));
  EXPECT_EQ(load.Global("TEarly")->vFileNum, 2);   // resolved after TLate, in Other.inc
  EXPECT_EQ(load.Global("TOrphan")->vFileNum, 3);  // parsed again by the last retry
  EXPECT_EQ(load.Global("TLate")->vFileNum, 2);
}

TEST(DeclarationPart, ARecordWithAMemberOfItsOwnTypeIsCopiedWithoutEnd) {
  TSymbolLoad load(SymbolFixture("pending.u"));
  const pSymbDef loop = load.Global("TLoop");
  const pSymbDef self = (*loop->vSubDef)[1];
  EXPECT_EQ(self->vName, "Self");
  EXPECT_EQ(self->vSubDef, loop->vSubDef);  // the member leads back to its record

  // A variable of TLoop copies the member list, and the copy's Self member leads back to the copy
  // rather than to the type's list.
  const pSymbDef var = load.Global("Loop");
  EXPECT_EQ(var->vAdr, 0x200);
  EXPECT_NE(var->vSubDef, loop->vSubDef);
  EXPECT_EQ((*var->vSubDef)[1]->vSubDef, var->vSubDef);
  // A pointer to TLoop holds its own record copy with the full three-entry list.
  const pSymbDef pointer = load.Global("PLoop");
  EXPECT_EQ(pointer->vSubType, dtRecord);
  ASSERT_TRUE(pointer->vSymbDef);
  EXPECT_EQ(pointer->vSubDef->size(), 3u);
}

}  // namespace
}  // namespace zarvo
