#include "support/SymbolFileGenerator.h"

#include <gtest/gtest.h>

#include "SymbolTestSupport.h"
#include "core/common/Text.h"
#include "core/symbols/SymbolTokens.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

// The benchmarks measure this file: it must load cleanly and fill the tables as a real
// project of its shape would.
TEST(SymbolFileGenerator, TheLargeFileLoadsCleanlyWithItsShape) {
  const std::string text = GenerateSymbolFile();
  EXPECT_EQ(SplitLines(text).size(), 200000u);
  EXPECT_EQ(GenerateSymbolFile(), text);

  testing::TempFolder folder;
  folder.Write("big.u", text);
  testing::TSymbolLoad load(folder.File("big.u"));
  ASSERT_TRUE(load.found);
  EXPECT_TRUE(load.host.shown.empty()) << load.Texts().front();
  const TSlotSymbols& slot = *load.slot;
  std::size_t identifiers = slot.DictArr[0].varDict->Count();
  for (int u = 1; u <= kMaxUnits; ++u) {
    ASSERT_TRUE(slot.DictArr[u].varDict) << u;
    EXPECT_EQ(slot.DictArr[u].uName, "Unit" + std::to_string(u));
    identifiers += slot.DictArr[u].varDict->Count();
  }
  EXPECT_EQ(identifiers, 20000u);
  EXPECT_EQ(slot.FileNum, 102);
  EXPECT_GT(slot.FileNameArr[50].fLineIdx, 500);
  EXPECT_NE(load.Global("S_TAB1")->vAdr, 0);               // patched by its SYM record
  EXPECT_NE(load.Local(7, "U7I_P0")->vAdr, 0);             // has its FUNC record
  EXPECT_EQ(load.Global("U3_PNext")->vSubType, dtRecord);  // a resolved forward pointer
  EXPECT_GT(slot.FlashUsed, 0);
}

}  // namespace
}  // namespace zarvo
