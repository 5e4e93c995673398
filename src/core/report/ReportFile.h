#pragma once
// The compiler's report of a build (".rept" beside the main source): register, EEPROM and
// RAM use, the clocks, the UART baud rates and the XMEGA DMA channels, each key with the
// value a report without it stands for.
#include <array>
#include <cstdint>
#include <string>

namespace zarvo {

class TIniSnapshot;

inline constexpr int kClassicUarts = 4;
inline constexpr int kXMegaUarts = 8;
inline constexpr int kDmaChannels = 4;

// The report's sections of the XMEGA UARTs, in the order the dialog shows them.
inline constexpr std::array<const char*, kXMegaUarts> kXMegaUartSections = {"UARTC0", "UARTC1", "UARTD0", "UARTD1",
                                                                            "UARTE0", "UARTE1", "UARTF0", "UARTF1"};

struct TUartReport {
  int32_t BaudRate = 0;  // 0: not in use
  double BaudErr = 0;    // percent
};

struct TReportValues {
  int32_t SysEnd = 0, DataEnd = 0, UsrStart = 0, UsrEnd = -1;
  int32_t iDataStart = 0, iDataEnd = 0, iUsrEnd = 0;
  int32_t xDataStart = 0, xDataEnd = 0, xUsrEnd = 0;  // xDataStart 0: no external RAM
  int32_t EEpromStart = -1, UsrEEpromEnd = -1, EEpromEnd = 0;
  bool XMega = false;
  int32_t Clock = 0, PeriphClock2 = 0, PeriphClock4 = 0;  // hertz
  std::array<TUartReport, kClassicUarts> Uarts{};
  // -1: not in use, 0: used as master SPI, else the baud rate.
  std::array<int32_t, kXMegaUarts> XMegaUarts{-1, -1, -1, -1, -1, -1, -1, -1};
  std::array<bool, kDmaChannels> DmaChannels{};
};

// The report of a main source: its name with the extension ".rept".
std::string ReportFileOf(const std::string& mainFile);

// Every key read from the report as it is now; a missing file or key gives its default.
TReportValues ReadReportValues(const TIniSnapshot& report);

}  // namespace zarvo
