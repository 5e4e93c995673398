// The assembler step on listings a user may have edited: each line it cannot take is a
// fault at that line, and no address or word is taken beyond what the hex file holds.
#include <gtest/gtest.h>

#include "Assembler.h"
#include "StandinTestSupport.h"

namespace zarvo::standin::testing {
namespace {

struct TListingCase {
  const char* name;
  std::string listing;
  std::map<int64_t, uint16_t> words;  // what is kept
  std::vector<std::pair<int, std::string>> faults;
};

void PrintTo(const TListingCase& c, std::ostream* out) { *out << c.name; }

const std::vector<TListingCase> kListingCases = {
    {"TwoWords", "        CALL Go ; $0010: 940E 0020\n", {{0x10, 0x940E}, {0x12, 0x0020}}, {}},
    {"SourceLineQuotingAWordComment", "; Demo.pas 4: x := 1; $0001: 0000\n        NOP ; $0000: 0000\n", {{0, 0}}, {}},
    {"OddAddress", "        NOP ; $0011: 0000\n", {}, {{1, "bad code address"}}},
    {"AddressBeyondTheHexFile", "        NOP ; $100000000: 0000\n", {}, {{1, "bad code address"}}},
    {"AddressAtTheEndOfTheNumbers", "        NOP ; $7FFFFFFFFFFFFFFE: 0000 0000\n", {}, {{1, "bad code address"}}},
    {"WordsRunningPastTheHexFile",
     "        NOP ; $FFFFFFFE: 1111 2222\n",
     {{0xFFFFFFFE, 0x1111}},
     {{1, "bad code address"}}},
    {"WordOfSixtyFourBits", "        NOP ; $0000: FFFFFFFFFFFFFFFF\n", {}, {{1, "bad code word"}}},
    {"WordOfSeventeenBits", "        NOP ; $0000: 0001 10000\n", {{0, 1}}, {{1, "bad code word"}}},
};

class StandinAssembler : public ::testing::TestWithParam<TListingCase> {};

TEST_P(StandinAssembler, TakesWhatTheHexFileHoldsAndNamesTheRest) {
  const TListingCase& c = GetParam();
  const TAssembly assembly = AssembleListing(c.listing);
  EXPECT_EQ(assembly.words, c.words);
  EXPECT_EQ(assembly.faults, c.faults);
}

INSTANTIATE_TEST_SUITE_P(Listings, StandinAssembler, ::testing::ValuesIn(kListingCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(StandinAssembleStep, AFaultyListingLeavesTheLastGoodHexFile) {
  TStandinFolders f;
  f.Write("Demo.asm", "        RET ; $0000: 9508\n");
  ASSERT_EQ(f.Run({f.File("Demo.asm"), "--assemble"}), kDone);
  const std::string good = f.Read("Demo.hex");
  ASSERT_NE(good.find("0895"), std::string::npos) << good;
  EXPECT_FALSE(f.Exists("Demo.err"));

  // The first line alone would make a hex file of its own.
  f.Write("Demo.asm", "        NOP ; $0000: 0000\n        NOP ; $0011: 0000\n");
  ASSERT_EQ(f.Run({f.File("Demo.asm"), "--assemble"}), kFaults);
  EXPECT_EQ(f.Read("Demo.hex"), good);
  const std::vector<TCompilerMessage> messages = ReadMessages(f.File("Demo.err"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Line, 1);
  EXPECT_NE(messages[0].ErrStr.find("bad code address"), std::string::npos) << messages[0].ErrStr;
}

}  // namespace
}  // namespace zarvo::standin::testing
