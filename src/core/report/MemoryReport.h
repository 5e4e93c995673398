#pragma once
// The texts of the project information dialog: what each label shows for the flash table
// of the last build and its report, which groups are shown, and the usage bars' shares.
#include <array>
#include <string>
#include <vector>

#include "core/report/ReportFile.h"
#include "core/symbols/SymbolTables.h"

namespace zarvo {

// The eight figures of a memory: available, used and free as hexadecimal and decimal, used
// and free as shares of the available, and the used share for a bar (-1: nothing available).
struct TUsageTexts {
  std::string AvailHex, UsedHex, FreeHex;
  std::string Avail, Used, Free;
  std::string UsedProz, FreeProz;
  int UsedPercent = -1;
};

struct TFlashTexts {
  std::string Caption;  // "Flash used " with "[Boot Application]"
  std::string AvailLabel, UsedLabel, FreeLabel;
  std::string AvailKB, UsedProz, UsedKB, FreeProz, FreeKB;
  int UsedPercent = -1;
  // One row per flash entry with bytes: section, start, end, bytes.
  std::vector<std::array<std::string, 4>> Sections;
};

struct TUartTexts {
  std::string Baud;
  std::string Err;
  bool OverLimit = false;  // an error beyond 3 % is marked
};

struct TInfoTexts {
  TFlashTexts Flash;
  std::string RegLowLabel, RegHiLabel, RegAvailLabel, RegUsedLabel;
  TUsageTexts EEprom, iData, xData;
  bool xDataShown = false;
  bool XMega = false;  // the peripheral clocks, XMEGA UARTs and DMA channels instead of UART0..3
  std::string Clock, PeriphClock2, PeriphClock4;
  std::array<TUartTexts, kClassicUarts> Uarts;
  std::array<std::string, kXMegaUarts> XMegaUarts;
  std::array<bool, kDmaChannels> DmaChannels{};
};

// The flash usage of a build, as the symbol file gave it.
struct TFlashUse {
  tUsedArr FlashUsing{};
  int32_t FlashSize = 0;
  int32_t FlashUsed = 0;
  bool BootApp = false;
};
TFlashUse FlashUseOf(const TSlotSymbols& symbols);

// A build without flash data has nothing to report.
bool HasFlashData(const TFlashUse& flash);

TInfoTexts MemoryReportTexts(const TFlashUse& flash, const TReportValues& report);

}  // namespace zarvo
