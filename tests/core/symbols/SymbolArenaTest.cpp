/*
 * Exercises the symbol arena and the helpers built on it. CloneSymbol deep-copies a symbol record
 * with its members and array element, giving each copy the location and descriptor passed in. It
 * rebuilds cycles among the copies and stops each list at its first null entry. The arena's limit
 * makes allocation throw std::bad_alloc until Free releases the blocks. FreeSymbolTables empties
 * every unit table and the arena, while file names, flash size and the user list stay.
 */
#include "core/symbols/SymbolArena.h"

#include <gtest/gtest.h>

#include <new>

#include "core/symbols/SymbolTables.h"

namespace zarvo {
namespace {

// A record type with two members, one of them an array with its element.
pSymbDef PointType(TSymbolArena& arena) {
  pSymbDef point = arena.NewSymbol();
  point->vName = "TPoint";
  point->vVarType = dtRecord;
  point->vSubDef = arena.NewSubDef();
  // An unnamed first entry carrying vBytes 6 heads the member list, before X and Row.
  pSymbDef head = arena.NewSymbol();
  head->vBytes = 6;
  pSymbDef x = arena.NewSymbol();
  x->vName = "X";
  x->vVarType = dtInteger;
  x->vBytes = 2;
  pSymbDef row = arena.NewSymbol();
  row->vName = "Row";
  row->vVarType = dtArray;
  row->vArrDef = arena.NewArrDef();
  row->vArrDef->aSymbDef = arena.NewSymbol();
  row->vArrDef->aSymbDef->vVarType = dtByte;
  row->vArrDef->aString[0] = "[0..3]";
  *point->vSubDef = {head, x, row};
  return point;
}

TEST(CloneSymbol, CopiesEveryMemberAndLeavesTheSourceAlone) {
  TSymbolArena arena;
  const pSymbDef point = PointType(arena);
  const pSymbDef copy = CloneSymbol(arena, point, lcGData, tdVar);
  ASSERT_NE(copy, point);
  EXPECT_EQ(copy->vName, "TPoint");
  EXPECT_EQ(copy->vVarLoc, lcGData);
  EXPECT_EQ(copy->vTypDesc, tdVar);
  // The member list is a new list, and each member below is a new record.
  ASSERT_NE(copy->vSubDef, point->vSubDef);
  ASSERT_EQ(copy->vSubDef->size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const pSymbDef member = (*copy->vSubDef)[i];
    EXPECT_NE(member, (*point->vSubDef)[i]);
    EXPECT_EQ(member->vName, (*point->vSubDef)[i]->vName);
    EXPECT_EQ(member->vVarLoc, lcGData);
    EXPECT_EQ(member->vTypDesc, tdVar);
  }
  const pSymbDef row = (*copy->vSubDef)[2];
  // The array's element record is copied as well, and its bounds text comes along.
  EXPECT_NE(row->vArrDef->aSymbDef, (*point->vSubDef)[2]->vArrDef->aSymbDef);
  EXPECT_EQ(row->vArrDef->aString[0], "[0..3]");

  // Changes to the copy must not reach the source.
  copy->vVarLoc = lcEEprom;
  (*copy->vSubDef)[1]->vAdr = 0x100;
  // PointType never set these, so they are the defaults of a fresh record.
  EXPECT_EQ(point->vVarLoc, lcNone);
  EXPECT_EQ(point->vTypDesc, tdType);
  EXPECT_EQ((*point->vSubDef)[1]->vAdr, 0);
  EXPECT_EQ((*point->vSubDef)[1]->vTypDesc, tdType);
}

TEST(CloneSymbol, ARecordThatLeadsBackToItselfGivesAFiniteCopy) {
  TSymbolArena arena;
  // TLoop = record Self: TLoop end, with the member sharing its record's list; and a
  // pointer that is its own target.
  pSymbDef loop = arena.NewSymbol();
  loop->vVarType = dtRecord;
  loop->vSubDef = arena.NewSubDef();
  pSymbDef self = arena.NewSymbol();
  self->vVarType = dtRecord;
  self->vSubDef = loop->vSubDef;
  *loop->vSubDef = {arena.NewSymbol(), self};
  pSymbDef ring = arena.NewSymbol();
  ring->vVarType = dtPointer;
  ring->vSymbDef = ring;

  const pSymbDef copy = CloneSymbol(arena, loop, lcGData, tdVar);
  const pSymbDef selfCopy = (*copy->vSubDef)[1];
  EXPECT_NE(selfCopy, self);
  EXPECT_EQ(selfCopy->vSubDef, copy->vSubDef);  // the same cycle, among the copies
  const pSymbDef ringCopy = CloneSymbol(arena, ring, lcNone, tdType);
  // The copy of the self-targeting pointer targets itself, not the source.
  EXPECT_EQ(ringCopy->vSymbDef, ringCopy);
  // Cloning the shared list alone also ends, with its two entries.
  EXPECT_EQ(CloneSubDef(arena, loop->vSubDef, lcGData, tdVar)->size(), 2u);
}

TEST(CloneSymbol, ListsStopAtTheFirstEmptyEntry) {
  TSymbolArena arena;
  pSymbDef record = arena.NewSymbol();
  record->vSubDef = arena.NewSubDef();
  *record->vSubDef = {arena.NewSymbol(), arena.NewSymbol(), nullptr, arena.NewSymbol()};
  // The null third entry ends the copy, so the entry after it is lost; a null source gives null.
  EXPECT_EQ(CloneSymbol(arena, record, lcNone, tdType)->vSubDef->size(), 2u);
  EXPECT_EQ(CloneSymbol(arena, nullptr, lcNone, tdType), nullptr);
}

TEST(SymbolArena, ALimitFailsLikeAnExhaustedHeapAndFreeingLiftsIt) {
  TSymbolArena arena;
  arena.NewSymbol();
  // The limit leaves room for the symbol and enum definition that follow it; the next allocation
  // throws.
  arena.SetLimit(sizeof(tSymbDef) + sizeof(tEnumDef));
  arena.NewSymbol();
  arena.NewEnumDef();
  EXPECT_THROW(arena.NewSubDef(), std::bad_alloc);
  EXPECT_THROW(CloneSymbol(arena, PointType(arena), lcNone, tdVar), std::bad_alloc);
  // Neither failed call adds a block, so the count stays at the three made.
  EXPECT_EQ(arena.Blocks(), 3u);
  // Free drops every block and lifts the limit, so a thousand symbols then fit.
  arena.Free();
  EXPECT_EQ(arena.Blocks(), 0u);
  for (int i = 0; i < 1000; ++i) arena.NewSymbol();
  EXPECT_EQ(arena.Blocks(), 1000u);
}

TEST(FreeSymbolTables, EmptiesTheTablesAndKeepsFilesFlashAndFunctions) {
  TSlotSymbols slot;
  slot.DictArr[0].CreateContainers();
  slot.DictArr[0].uName = "Demo";
  const pSymbDef record = slot.Garbage.NewSymbol();
  slot.DictArr[0].varDict->Add("X", record);
  slot.DictArr[0].varList.push_back("X");
  slot.DictArr[7].CreateContainers();
  slot.DictArr[7].dName = "Uart.pas";
  slot.FileNum = 1;
  slot.FileNameArr[1].fName = "Main.pas";
  slot.FlashSize = 0x8000;
  slot.UserList = {"PROJECT Demo"};

  FreeSymbolTables(slot);
  // Every table, including those never filled, ends without containers, names or identifiers.
  for (const TDict& table : slot.DictArr) {
    EXPECT_FALSE(table.varDict);
    EXPECT_FALSE(table.expDict);
    EXPECT_TRUE(table.varList.empty());
    EXPECT_TRUE(table.dName.empty() && table.uName.empty());
  }
  EXPECT_EQ(slot.Garbage.Blocks(), 0u);
  EXPECT_EQ(slot.FileNameArr[1].fName, "Main.pas");
  EXPECT_EQ(slot.FlashSize, 0x8000);
  EXPECT_EQ(slot.UserList.size(), 1u);
}

}  // namespace
}  // namespace zarvo
