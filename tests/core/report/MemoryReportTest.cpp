// The project information's figures: the report's keys with their defaults, and the texts
// each label shows for a build's flash table and report.
#include <gtest/gtest.h>

#include "core/report/MemoryReport.h"
#include "core/report/ReportText.h"
#include "core/settings/IniEditor.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

// Writes the text as Main.rept and reads it through an INI snapshot; the values are taken before
// the temporary folder is removed on return.
TReportValues ReadReport(const std::string& text) {
  zarvo::testing::TempFolder folder;
  folder.Write("Main.rept", text);
  TIniEditor ini;
  ini.SetFileName(folder.File("Main.rept"));
  return ReadReportValues(ini.Snapshot());
}

// Flash figures with every FlashUsing entry left at its default.
TFlashUse Flash(int32_t size, int32_t used, bool bootApp = false) {
  TFlashUse s;
  s.FlashSize = size;
  s.FlashUsed = used;
  s.BootApp = bootApp;
  return s;
}

TEST(ReportText, NumbersAsTheReportShowsThem) {
  // Hex text is zero-padded to the given digits but never cut to them, and a negative value puts
  // its sign before the "$".
  EXPECT_EQ(HexText(0x1F40, 5), "$01F40");
  EXPECT_EQ(HexText(0xABCDEF, 4), "$ABCDEF");
  EXPECT_EQ(HexText(-16, 4), "-$0010");
  const struct {
    double value;
    int64_t rounded;
  } halves[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.5, 0}, {-1.5, -2}};
  // Exact halves go to the even neighbour, 2.5 to 2 and -1.5 to -2, while any value off the half
  // rounds to the nearer side.
  for (const auto& c : halves) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
  EXPECT_EQ(PercentText(1, 8), "12%");  // 12.5 goes to the even 12
  EXPECT_EQ(PercentText(3, 8), "38%");  // 37.5 to 38
  EXPECT_EQ(PercentText(5, 0), kNoShare);
  // A zero total gives -1 as the share, and use above the total is capped at 100.
  EXPECT_EQ(UsagePercent(5, 0), -1);
  EXPECT_EQ(UsagePercent(12, 10), 100);
  const struct {
    int64_t hertz;
    const char* text;
  } clocks[] = {
      {16000000, "16.000MHz"}, {32768, "32.768kHz"}, {999999, "999.999kHz"}, {1000000, "1.000MHz"}, {0, "0.000kHz"}};
  // Below 1 MHz the clock shows in kHz with three decimals and from 1 MHz on in MHz, so 999999 Hz
  // is 999.999kHz and zero is 0.000kHz.
  for (const auto& c : clocks) EXPECT_EQ(ClockText(c.hertz), c.text) << c.hertz;
}

TEST(ReportFile, MissingKeysAndAMissingFileTakeTheirDefaults) {
  // A default snapshot reads like a missing report; the end values checked here and the XMega UART
  // slots then read -1.
  const TReportValues none = ReadReportValues(TIniSnapshot());
  EXPECT_EQ(none.UsrEnd, -1);
  EXPECT_EQ(none.EEpromStart, -1);
  EXPECT_EQ(none.UsrEEpromEnd, -1);
  EXPECT_EQ(none.XMegaUarts[7], -1);
  EXPECT_FALSE(none.XMega);

  const TReportValues r = ReadReport(
      "[RAM]\nSysEnd=5\niDataStart=256\nxDataStart=junk\n[CPU]\nXMega=True\nClock=32000000\n"
      "[UART2]\nBaudRate=9600\nBaudErr=-0.16\n[UARTD1]\nBaudRate=0\n[DMAchan3]\nused=True\n");
  EXPECT_EQ(r.SysEnd, 5);
  EXPECT_EQ(r.iDataStart, 256);
  EXPECT_EQ(r.xDataStart, 0);  // no number: the default
  EXPECT_EQ(r.UsrEnd, -1);
  EXPECT_TRUE(r.XMega);
  EXPECT_EQ(r.Clock, 32000000);
  EXPECT_EQ(r.Uarts[2].BaudRate, 9600);
  EXPECT_DOUBLE_EQ(r.Uarts[2].BaudErr, -0.16);
  // The [UARTD1] section fills slot 3 of XMegaUarts, and a slot with no section, such as 2, keeps
  // -1.
  EXPECT_EQ(r.XMegaUarts[3], 0);
  EXPECT_EQ(r.XMegaUarts[2], -1);
  // [DMAchan3] with used=True marks channel 3 only.
  EXPECT_TRUE(r.DmaChannels[3]);
  EXPECT_FALSE(r.DmaChannels[0]);
}

TEST(MemoryReport, FlashFiguresAndOnlyTheEntriesWithBytesInTheirOrder) {
  TFlashUse s = Flash(8192, 1000, true);
  s.FlashUsing[0] = {0, 0x33, 52, "Vectors"};
  s.FlashUsing[1] = {0x34, 0x34, 0, "Empty"};
  s.FlashUsing[2] = {0x34, 0x3E7, 948, "Code"};
  s.FlashUsing[25] = {0x1F00, 0x1FFF, 256, "Boot"};  // beyond the first 18 entries
  EXPECT_TRUE(HasFlashData(s));
  const TFlashTexts f = MemoryReportTexts(s, {}).Flash;
  EXPECT_EQ(f.Caption, "Flash used [Boot Application]");
  EXPECT_EQ(f.AvailLabel, "$02000");
  EXPECT_EQ(f.UsedLabel, "$003E8");
  // Free is 8192 - 1000 = 7192 bytes, shown as $01C18.
  EXPECT_EQ(f.FreeLabel, "$01C18");
  EXPECT_EQ(f.AvailKB, "8kB");
  EXPECT_EQ(f.UsedProz, "12%");  // 12.207
  EXPECT_EQ(f.UsedKB, "1kB");    // 0.977
  EXPECT_EQ(f.FreeProz, "88%");
  EXPECT_EQ(f.FreeKB, "7kB");  // 7.02, cut
  EXPECT_EQ(f.UsedPercent, 12);
  // Only entries with a non-zero byte count are listed, in index order, so "Empty" is dropped and
  // entry 25 comes third.
  ASSERT_EQ(f.Sections.size(), 3u);
  EXPECT_EQ(f.Sections[0], (std::array<std::string, 4>{"Vectors", "$00000", "$00033", "52"}));
  EXPECT_EQ(f.Sections[1][0], "Code");
  EXPECT_EQ(f.Sections[2], (std::array<std::string, 4>{"Boot", "$01F00", "$01FFF", "256"}));
  // 1536 free bytes are 1.5kB and show as 1kB, so the free figure is cut rather than rounded.
  EXPECT_EQ(MemoryReportTexts(Flash(8192, 8192 - 1536), {}).Flash.FreeKB, "1kB");
  // The caption gets its suffix only when BootApp is set.
  EXPECT_EQ(MemoryReportTexts(Flash(8192, 0), {}).Flash.Caption, "Flash used ");

  // There is no flash data when the size is not positive or nothing is used.
  for (const TFlashUse& empty : {Flash(0, 10), Flash(8192, 0), Flash(-1, -1)}) EXPECT_FALSE(HasFlashData(empty));
}

TEST(MemoryReport, RegistersEEpromAndRam) {
  TReportValues r;
  r.SysEnd = 5;
  r.DataEnd = 25;
  r.UsrStart = 6;
  r.UsrEnd = 15;
  r.iDataStart = 0x100;
  r.iDataEnd = 0x4FF;
  r.iUsrEnd = 0x140;
  r.EEpromStart = 0;
  r.EEpromEnd = 511;
  r.UsrEEpromEnd = 15;
  // With SysEnd 5 the low registers are R0..R5. The registers above DataEnd 25 are the high ones,
  // available runs from UsrStart to DataEnd, and used runs from UsrStart to UsrEnd.
  TInfoTexts t = MemoryReportTexts(Flash(8192, 100), r);
  EXPECT_EQ(t.RegLowLabel, "R0..R5");
  EXPECT_EQ(t.RegHiLabel, "R26..R31");
  EXPECT_EQ(t.RegAvailLabel, "R6..R25");
  EXPECT_EQ(t.RegUsedLabel, "R6..R15");
  // EEPROM counts both ends: 511 - 0 + 1 = 512 ($0200) available and 15 - 0 + 1 = 16 used, leaving
  // 496 ($01F0), shown as 3% and 97%.
  EXPECT_EQ(t.EEprom.AvailHex, "$0200");
  EXPECT_EQ(t.EEprom.Used, "16");
  EXPECT_EQ(t.EEprom.FreeHex, "$01F0");
  EXPECT_EQ(t.EEprom.UsedProz, "3%");
  EXPECT_EQ(t.EEprom.FreeProz, "97%");
  // Internal RAM is 0x4FF - 0x100 + 1 = 1024 bytes, but its used part has no extra one: 0x140 -
  // 0x100 = 64, so 960 bytes are free.
  EXPECT_EQ(t.iData.Avail, "1024");
  EXPECT_EQ(t.iData.UsedHex, "$0040");
  EXPECT_EQ(t.iData.Free, "960");
  EXPECT_EQ(t.iData.UsedProz, "6%");  // 6.25
  EXPECT_FALSE(t.xDataShown);

  // EEPROM counted from its start; SysEnd beyond R14 leaves no register; none used.
  r.EEpromStart = 0x100;
  r.EEpromEnd = 0x1FF;
  r.UsrEEpromEnd = 0x13F;
  r.SysEnd = 15;
  r.UsrEnd = 5;
  r.xDataStart = 0x8000;
  r.xDataEnd = 0xFFFF;
  r.xUsrEnd = 0x8000;
  t = MemoryReportTexts(Flash(8192, 100), r);
  // 0x1FF - 0x100 + 1 = 256 available and 0x13F - 0x100 + 1 = 64 used, which is 25%.
  EXPECT_EQ(t.EEprom.Avail, "256");
  EXPECT_EQ(t.EEprom.Used, "64");
  EXPECT_EQ(t.EEprom.UsedProz, "25%");
  EXPECT_EQ(t.RegAvailLabel, "none");
  // UsrEnd 5 lies below UsrStart 6, so no register counts as used.
  EXPECT_EQ(t.RegUsedLabel, "none");
  // With xDataStart set, xData is shown: 0xFFFF - 0x8000 + 1 gives $8000 available, and a user end
  // equal to the start means nothing is used.
  EXPECT_TRUE(t.xDataShown);
  EXPECT_EQ(t.xData.AvailHex, "$8000");
  EXPECT_EQ(t.xData.UsedProz, "0%");

  // A memory with nothing available shows no share rather than dividing by zero.
  TReportValues none;
  none.EEpromStart = 0x10;
  none.EEpromEnd = 0x0F;
  none.UsrEEpromEnd = 0x0F;
  t = MemoryReportTexts(Flash(8192, 100), none);
  // 0x0F - 0x10 + 1 leaves 0 bytes available.
  EXPECT_EQ(t.EEprom.Avail, "0");
  EXPECT_EQ(t.EEprom.UsedProz, kNoShare);
  EXPECT_EQ(t.EEprom.UsedPercent, -1);
  EXPECT_EQ(t.iData.Avail, "1");
}

TEST(MemoryReport, ClocksUartsAndDmaOfBothDeviceKinds) {
  TReportValues r;
  r.Clock = 16000000;
  r.PeriphClock2 = 32768;
  r.Uarts[0] = {19200, -3.5};
  r.Uarts[1] = {9600, 3.0};
  r.Uarts[2] = {0, 7.0};
  r.Uarts[3] = {115200, 3.01};
  TInfoTexts t = MemoryReportTexts(Flash(8192, 100), r);
  EXPECT_FALSE(t.XMega);
  EXPECT_EQ(t.Clock, "16.000MHz");
  EXPECT_EQ(t.PeriphClock2, "");  // hidden on a classic device
  const struct {
    const char* baud;
    const char* err;
    bool overLimit;
  } uarts[] = {{"19200Bd", "-3.50%err", true},
               {"9600Bd", "3.00%err", false},
               {"---", "", false},
               {"115200Bd", "3.01%err", true}};
  // An error beyond 3.0% either way is over the limit, so 3.00 is not while 3.01 and -3.50 are; a
  // zero baud rate shows "---" with no error text.
  for (int i = 0; i < kClassicUarts; ++i) {
    EXPECT_EQ(t.Uarts[i].Baud, uarts[i].baud) << i;
    EXPECT_EQ(t.Uarts[i].Err, uarts[i].err) << i;
    EXPECT_EQ(t.Uarts[i].OverLimit, uarts[i].overLimit) << i;
  }

  r.XMega = true;
  r.XMegaUarts = {-1, 0, 9600, -1, 115200, -1, -1, -1};
  r.DmaChannels = {true, false, false, true};
  t = MemoryReportTexts(Flash(8192, 100), r);
  // On an XMega device the peripheral clocks are shown, and the unset PeriphClock4 shows as
  // 0.000kHz.
  EXPECT_EQ(t.PeriphClock2, "32.768kHz");
  EXPECT_EQ(t.PeriphClock4, "0.000kHz");
  // An XMega UART slot shows "---" for -1, "MSPI" for 0 and the baud rate otherwise.
  EXPECT_EQ(t.XMegaUarts,
            (std::array<std::string, kXMegaUarts>{"---", "MSPI", "9600Bd", "---", "115200Bd", "---", "---", "---"}));
  EXPECT_EQ(t.DmaChannels, (std::array<bool, kDmaChannels>{true, false, false, true}));
}

}  // namespace
}  // namespace zarvo
