// The installed sample projects built with every role the control file gives the stand-in,
// and what they leave behind read back with the IDE's own readers.
#include <algorithm>
#include <fstream>
#include <regex>

#include "StandinTestSupport.h"
#include "core/settings/IniEditor.h"

namespace zarvo::standin::testing {
namespace {

struct TRole {
  const char* name;
  std::vector<std::string> switches;
  bool optimises;
};

const std::vector<TRole> kRoles = {
    {"Make", {"--make"}, false},
    {"Compiler", {"--compile", "-R"}, false},
    {"MakeOpt", {"--make", "--optimise"}, true},
    {"OptimiserF", {"--optimise-fast"}, true},
    {"Optimiser", {"--optimise"}, true},
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Every line record of a file leads to the listing's comment line of that very source line.
void ExpectLinesLandInListing(const TSymbolLoad& symbols, const std::vector<std::string>& listing,
                              const std::string& file, std::size_t atLeast) {
  const tFileDesc* desc = symbols.File(file);
  ASSERT_NE(desc, nullptr) << file;
  EXPECT_GE(static_cast<std::size_t>(desc->fLineIdx), atLeast) << file;
  for (int32_t i = 0; i < desc->fLineIdx; ++i) {
    const tLineDesc& line = desc->fLineArr[static_cast<std::size_t>(i)];
    ASSERT_GE(line.lASM, 1);
    ASSERT_LE(static_cast<std::size_t>(line.lASM), listing.size());
    EXPECT_TRUE(listing[static_cast<std::size_t>(line.lASM) - 1].starts_with("; " + file + " " +
                                                                             std::to_string(line.lNum) + ":"))
        << listing[static_cast<std::size_t>(line.lASM) - 1];
  }
}

void PrintTo(const TRole& role, std::ostream* out) { *out << role.name; }

class SampleBuild : public ::testing::TestWithParam<TRole> {};

TEST_P(SampleBuild, BlinkyBuildsCleanAndItsSymbolsReadBack) {
  const TRole& role = GetParam();
  TStandinFolders f;
  f.Sample("Blinky");
  std::vector<std::string> args{f.File("Blinky.ppro")};
  args.insert(args.end(), role.switches.begin(), role.switches.end());
  std::string messages;
  ASSERT_EQ(f.Run(args, &messages), kDone) << messages;
  EXPECT_FALSE(f.Exists("Blinky.err"));
  EXPECT_FALSE(f.Exists("Blinky.unuv"));  // every declaration of the sample is used
  for (const char* file : {"Blinky.u", "Blinky.enu", "Blinky.rept", "Blinky.asm", "Blinky.sym", "Blinky.pdpro"})
    EXPECT_TRUE(f.Exists(file)) << file;
  EXPECT_EQ(f.Exists("Blinky.opt"), role.optimises);

  TSymbolLoad s(f.File("Blinky.pas"));
  ASSERT_TRUE(s.found);
  EXPECT_TRUE(s.host.shown.empty()) << s.host.shown.front();

  const pSymbDef flashes = s.Global("flashes");
  ASSERT_NE(flashes, nullptr);
  EXPECT_EQ(flashes->vTypDesc, tdVar);
  EXPECT_EQ(flashes->vVarType, dtByte);
  EXPECT_EQ(flashes->vLine, 10);
  EXPECT_EQ(flashes->vUnit, "Global");
  EXPECT_EQ(flashes->vVarLoc, lcGData);
  EXPECT_GE(flashes->vAdr, 0x100);

  // A constant of the include file keeps the include file's line.
  const pSymbDef half = s.Global("HalfPeriod");
  ASSERT_NE(half, nullptr);
  EXPECT_EQ(half->vTypDesc, tdConst);
  EXPECT_EQ(half->vVarType, dtWord);
  EXPECT_EQ(half->vAdr, 250);
  EXPECT_EQ(half->vLine, 3);
  EXPECT_EQ(s.slot->FileNameArr[half->vFileNum].fName, "Timing.inc");

  const int unit = s.Unit("LedPort");
  ASSERT_GT(unit, 0);
  // Exported in the interface's line; its body in the implementation's line, with the
  // same entry address in both tables.
  const pSymbDef exported = s.Export(unit, "LedInit");
  const pSymbDef body = s.Local(unit, "LedInit");
  ASSERT_NE(exported, nullptr);
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(exported->vExported);
  EXPECT_EQ(exported->vTypDesc, tdProc);
  EXPECT_EQ(exported->vLine, 6);
  EXPECT_EQ(body->vLine, 18);
  EXPECT_GT(body->vAdr, 0);
  EXPECT_EQ(exported->vAdr, body->vAdr);
  EXPECT_EQ(s.Global("LedInit"), exported);

  // The implementation's own names stay in the unit.
  const pSymbDef ledOn = s.Local(unit, "LedOn");
  ASSERT_NE(ledOn, nullptr);
  EXPECT_FALSE(ledOn->vExported);
  EXPECT_EQ(ledOn->vVarType, dtBoolean);
  EXPECT_EQ(ledOn->vLine, 16);
  EXPECT_EQ(s.Global("LedOn"), nullptr);
  const pSymbDef loops = s.Local(unit, "LoopsPerMs");
  ASSERT_NE(loops, nullptr);
  EXPECT_EQ(loops->vAdr, 1000);

  // The parameter and the locals of WaitMs, in their order.
  const pSymbDef waitMs = s.Local(unit, "WaitMs");
  ASSERT_NE(waitMs, nullptr);
  ASSERT_NE(waitMs->vSubDef, nullptr);
  std::vector<std::string> locals;
  for (pSymbDef l : *waitMs->vSubDef) locals.push_back(l->vName);
  EXPECT_EQ(locals, (std::vector<std::string>{"ms", "i", "n"}));
  EXPECT_EQ(waitMs->vDecl, "procedure WaitMs(ms : word)");

  const pSymbDef portB = s.Global("PORTB");
  ASSERT_NE(portB, nullptr);
  EXPECT_EQ(portB->vUnit, "SYSTEM");
  EXPECT_EQ(portB->vAdr, 0x25);

  // The code part: the program's and the unit's lines land on their listing lines.
  const std::vector<std::string> listing = Lines(f.Read("Blinky.asm"));
  ExpectLinesLandInListing(s, listing, "Blinky.pas", 10);
  ExpectLinesLandInListing(s, listing, "LedPort.pas", 8);
  EXPECT_EQ(s.slot->FlashSize, 8192);
  EXPECT_GT(s.slot->FlashUsed, 0x34);  // more than the vector table
  EXPECT_EQ(s.slot->FlashUsing[0].Comment, "Vector Table");
  // The project function list: the unit and its routines, then the program.
  const std::vector<std::string>& funcs = s.host.projectFuncs;
  const auto unitLine = std::find(funcs.begin(), funcs.end(), "UNIT LedPort");
  ASSERT_NE(unitLine, funcs.end());
  EXPECT_EQ(*(unitLine + 1), "procedure LedInit");
  EXPECT_NE(std::find(unitLine, funcs.end(), "MAIN"), funcs.end());
}

TEST_P(SampleBuild, CounterListsItsInterruptAndItsUnitWithTheIncludedPins) {
  const TRole& role = GetParam();
  TStandinFolders f;
  f.Sample("Counter");
  std::vector<std::string> args{f.File("Counter.ppro")};
  args.insert(args.end(), role.switches.begin(), role.switches.end());
  std::string messages;
  ASSERT_EQ(f.Run(args, &messages), kDone) << messages;
  EXPECT_FALSE(f.Exists("Counter.err"));

  TIniEditor ini;
  ini.SetFileLocation(TFileLocation::PathInFileName);
  ini.SetFileName(f.File("Counter.ppro"));
  EXPECT_EQ(ini.ReadInt("Interrupts", "count", 0), 1);
  EXPECT_EQ(ini.ReadStr("Interrupts", "1", ""), "TIMER0_OVF");
  EXPECT_GT(ini.ReadReal("MainParams", "LastCompile", 0), 40000.0);
  EXPECT_EQ(ini.ReadStr("MainParams", "MainFile", ""), "Counter.pas");  // the rest untouched

  TSymbolLoad s(f.File("Counter.pas"));
  ASSERT_TRUE(s.found);
  EXPECT_TRUE(s.host.shown.empty());
  const pSymbDef handler = s.Global("TIMER0_OVF");
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->vTypDesc, tdProc);
  EXPECT_GT(handler->vAdr, 0);  // interrupts run without being called: never removed

  const int unit = s.Unit("Keys");
  ASSERT_GT(unit, 0);
  const pSymbDef countKey = s.Export(unit, "CountKey");
  ASSERT_NE(countKey, nullptr);
  EXPECT_EQ(countKey->vAdr, 2);
  EXPECT_EQ(countKey->vLine, 3);
  EXPECT_EQ(s.slot->FileNameArr[countKey->vFileNum].fName, "Pins.inc");
  const pSymbDef pressed = s.Local(unit, "Pressed");
  ASSERT_NE(pressed, nullptr);
  EXPECT_EQ(pressed->vTypDesc, tdFunc);
  EXPECT_EQ(pressed->vLine, 16);
  EXPECT_GT(pressed->vAdr, 0);
  EXPECT_EQ(s.Global("Pressed"), nullptr);
  // The library routine the program calls keeps its address under every role.
  ASSERT_NE(s.Global("EnableInts"), nullptr);
  EXPECT_GT(s.Global("EnableInts")->vAdr, 0);
  ASSERT_NE(s.Global("DelayUs"), nullptr);
  EXPECT_EQ(s.Global("DelayUs")->vAdr == 0, role.optimises);

  // The assembler role turns the listing into a hex file.
  ASSERT_EQ(f.Run({f.File("Counter.asm"), "--assemble"}), kDone);
  const std::vector<std::string> hex = Lines(f.Read("Counter.hex"));
  ASSERT_GE(hex.size(), 3u);
  EXPECT_TRUE(hex.front().starts_with(":10000000"));
  EXPECT_EQ(hex.back(), ":00000001FF");
}

INSTANTIATE_TEST_SUITE_P(Roles, SampleBuild, ::testing::ValuesIn(kRoles),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A routine nothing calls: built, it has an address; optimised, it is removed and the
// optimiser report says so.
TEST(StandinOptimiser, RemovesOnlyWhatTheProgramNeverReaches) {
  TStandinFolders f;
  f.Project(
      "program Demo;\n"
      "var x : byte;\n"
      "procedure Helper;\n"
      "begin\n"
      "  x := 1;\n"
      "end;\n"
      "procedure Spare;\n"
      "begin\n"
      "  Helper;\n"
      "end;\n"
      "procedure Used;\n"
      "begin\n"
      "  Helper;\n"
      "end;\n"
      "begin\n"
      "  Used;\n"
      "end.\n");
  ASSERT_EQ(f.Run({f.File("Demo.ppro"), "--make"}), kDone);
  {
    TSymbolLoad s(f.File("Demo.pas"));
    ASSERT_NE(s.Global("Spare"), nullptr);
    EXPECT_GT(s.Global("Spare")->vAdr, 0);
  }
  ASSERT_EQ(f.Run({f.File("Demo.ppro"), "--optimise"}), kDone);
  TSymbolLoad s(f.File("Demo.pas"));
  EXPECT_TRUE(s.host.shown.empty());
  EXPECT_EQ(s.Global("Spare")->vAdr, 0);
  EXPECT_GT(s.Global("Used")->vAdr, 0);
  EXPECT_GT(s.Global("Helper")->vAdr, 0);  // reached through Used
  const std::string opt = f.Read("Demo.opt");
  EXPECT_TRUE(std::regex_search(opt, std::regex("(^|\n)Spare,[0-9]+,REMOVED\r\n"))) << opt;
  EXPECT_TRUE(std::regex_search(opt, std::regex("(^|\n)Used,([0-9]+),\\2\r\n"))) << opt;
}

}  // namespace
}  // namespace zarvo::standin::testing
