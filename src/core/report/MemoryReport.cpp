/*
 * Turns a build's flash use and its compiler report into the label texts of the project
 * information dialog. MemoryReportTexts fills TInfoTexts group by group: the flash table through
 * FlashTexts, then the register ranges, then EEPROM and internal and external RAM through Usage.
 * After that it fills either the XMEGA clocks, UARTs and DMA channels or the classic UARTs. The
 * number formats come from the report text helpers.
 */
#include "core/report/MemoryReport.h"

#include <cmath>
#include <cstdio>

#include "core/report/ReportText.h"

namespace zarvo {
namespace {

constexpr double kBaudErrorLimit = 3.0;  // percent

// Rounded half to even: 1536 bytes (1.5) gives "2kB", and 2560 bytes (2.5) gives "2kB" too.
std::string Kilobytes(int64_t bytes) {
  return std::to_string(RoundHalfEven(static_cast<double>(bytes) / 1024.0)) + "kB";
}

TUsageTexts Usage(int64_t avail, int64_t used, int64_t free, int hexWidth) {
  TUsageTexts t;
  t.AvailHex = HexText(avail, hexWidth);
  t.UsedHex = HexText(used, hexWidth);
  t.FreeHex = HexText(free, hexWidth);
  t.Avail = std::to_string(avail);
  t.Used = std::to_string(used);
  t.Free = std::to_string(free);
  t.UsedProz = PercentText(used, avail);
  t.FreeProz = PercentText(free, avail);
  t.UsedPercent = UsagePercent(used, avail);
  return t;
}

// Start 256, end 1279 and user end 512 give 1024 available, 256 used and 768 free.
TUsageTexts DataUsage(int64_t start, int64_t end, int64_t usrEnd) {
  return Usage(end + 1 - start, usrEnd - start, end + 1 - usrEnd, 4);
}

TFlashTexts FlashTexts(const TFlashUse& s) {
  TFlashTexts f;
  const int64_t size = s.FlashSize, used = s.FlashUsed, free = size - used;
  f.Caption = std::string("Flash used ") + (s.BootApp ? "[Boot Application]" : "");
  f.AvailLabel = HexText(size, 5);
  f.UsedLabel = HexText(used, 5);
  f.FreeLabel = HexText(free, 5);
  f.AvailKB = Kilobytes(size);
  f.UsedProz = PercentText(used, size);
  f.UsedKB = Kilobytes(used);
  f.FreeProz = PercentText(free, size);
  // Unlike the other two kB figures, the free one is truncated: 1536 free bytes show as "1kB".
  f.FreeKB = std::to_string(free / 1024) + "kB";
  f.UsedPercent = UsagePercent(used, size);
  // Entries with no bytes or a negative count get no row.
  for (const tUsedRec& entry : s.FlashUsing)
    if (entry.Bytes > 0)
      f.Sections.push_back(
          {entry.Comment, HexText(entry.StartAddr, 5), HexText(entry.EndAddr, 5), std::to_string(entry.Bytes)});
  return f;
}

std::string RegisterRange(int32_t from, int32_t to) { return "R" + std::to_string(from) + "..R" + std::to_string(to); }

TUartTexts UartTexts(const TUartReport& uart) {
  // A rate of 0 or less shows "---" with no error text and no mark.
  if (uart.BaudRate <= 0) return {"---", "", false};
  char err[48];
  // Two decimals, sign kept: -1.234 gives "-1.23%err". Only an error beyond 3.0 either way is
  // marked, so exactly 3.00 is not.
  std::snprintf(err, sizeof err, "%.2f%%err", uart.BaudErr);
  return {std::to_string(uart.BaudRate) + "Bd", err, std::fabs(uart.BaudErr) > kBaudErrorLimit};
}

std::string XMegaUartText(int32_t rate) {
  if (rate < 0) return "---";
  if (rate == 0) return "MSPI";
  return std::to_string(rate) + "Bd";
}

}  // namespace

TFlashUse FlashUseOf(const TSlotSymbols& symbols) {
  return {symbols.FlashUsing, symbols.FlashSize, symbols.FlashUsed, symbols.BootApp};
}

bool HasFlashData(const TFlashUse& flash) { return flash.FlashSize >= 1 && flash.FlashUsed >= 1; }

TInfoTexts MemoryReportTexts(const TFlashUse& flash, const TReportValues& r) {
  TInfoTexts t;
  t.Flash = FlashTexts(flash);

  t.RegLowLabel = "R0..R" + std::to_string(r.SysEnd);
  t.RegHiLabel = "R" + std::to_string(r.DataEnd + 1) + "..R31";
  // A SysEnd above 14 leaves no free registers; SysEnd 10 and DataEnd 15 give "R11..R15".
  t.RegAvailLabel = r.SysEnd > 14 ? "none" : RegisterRange(r.SysEnd + 1, r.DataEnd);
  // With the report's defaults, UsrEnd -1 is below UsrStart 0, so "none" shows.
  t.RegUsedLabel = r.UsrEnd < r.UsrStart ? "none" : RegisterRange(r.UsrStart, r.UsrEnd);

  const int64_t eeStart = r.EEpromStart;
  // A start below 1 (the default -1 or 0) counts from address 0: EEpromEnd 511 gives 512
  // available, and the default UsrEEpromEnd -1 gives 0 used.
  const int64_t eeAvail = eeStart < 1 ? int64_t{r.EEpromEnd} + 1 : r.EEpromEnd - eeStart + 1;
  const int64_t eeUsed = eeStart < 1 ? int64_t{r.UsrEEpromEnd} + 1 : r.UsrEEpromEnd - eeStart + 1;
  t.EEprom = Usage(eeAvail, eeUsed, eeAvail - eeUsed, 4);

  t.iData = DataUsage(r.iDataStart, r.iDataEnd, r.iUsrEnd);
  // An xDataStart of 0 hides the external RAM group and leaves its texts empty.
  t.xDataShown = r.xDataStart != 0;
  if (t.xDataShown) t.xData = DataUsage(r.xDataStart, r.xDataEnd, r.xUsrEnd);

  t.XMega = r.XMega;
  t.Clock = ClockText(r.Clock);
  if (r.XMega) {
    t.PeriphClock2 = ClockText(r.PeriphClock2);
    t.PeriphClock4 = ClockText(r.PeriphClock4);
    for (int i = 0; i < kXMegaUarts; ++i) t.XMegaUarts[i] = XMegaUartText(r.XMegaUarts[i]);
    t.DmaChannels = r.DmaChannels;
  } else {
    for (int i = 0; i < kClassicUarts; ++i) t.Uarts[i] = UartTexts(r.Uarts[i]);
  }
  return t;
}

}  // namespace zarvo
