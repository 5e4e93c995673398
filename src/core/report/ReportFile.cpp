/*
 * Locates a main source's compiler report and reads its values. ReadReportValues takes each key
 * from its section of a TIniSnapshot and falls back on the value a TReportValues holds by default,
 * so the caller gets a complete set even from an empty report.
 */
#include "core/report/ReportFile.h"

#include "core/projects/ProjectRegistry.h"
#include "core/settings/IniEditor.h"

namespace zarvo {

std::string ReportFileOf(const std::string& mainFile) { return ChangeFileExt(mainFile, ".rept"); }

TReportValues ReadReportValues(const TIniSnapshot& report) {
  TReportValues v;
  // The field's current value is the default, so a missing key keeps the TReportValues default;
  // UsrEnd stays -1, for example.
  auto ram = [&](const char* key, int32_t& value) { value = report.ReadInt("RAM", key, value); };
  ram("SysEnd", v.SysEnd);
  ram("DataEnd", v.DataEnd);
  ram("UsrStart", v.UsrStart);
  ram("UsrEnd", v.UsrEnd);
  ram("iDataStart", v.iDataStart);
  ram("iDataEnd", v.iDataEnd);
  ram("iUsrEnd", v.iUsrEnd);
  ram("xDataStart", v.xDataStart);
  ram("xDataEnd", v.xDataEnd);
  ram("xUsrEnd", v.xUsrEnd);
  v.EEpromStart = report.ReadInt("EEprom", "EEpromStart", v.EEpromStart);
  v.UsrEEpromEnd = report.ReadInt("EEprom", "UsrEEpromEnd", v.UsrEEpromEnd);
  v.EEpromEnd = report.ReadInt("EEprom", "EEpromEnd", v.EEpromEnd);
  v.XMega = report.ReadBool("CPU", "XMega", v.XMega);
  v.Clock = report.ReadInt("CPU", "Clock", v.Clock);
  v.PeriphClock2 = report.ReadInt("CPU", "PeriphClock2", v.PeriphClock2);
  v.PeriphClock4 = report.ReadInt("CPU", "PeriphClock4", v.PeriphClock4);
  for (int i = 0; i < kClassicUarts; ++i) {
    const std::string section = "UART" + std::to_string(i);
    // Sections "UART0" to "UART3"; a missing rate reads 0, which means the UART is not in use.
    v.Uarts[i].BaudRate = report.ReadInt(section, "BaudRate", 0);
    v.Uarts[i].BaudErr = report.ReadReal(section, "BaudErr", 0);
  }
  // A missing rate reads -1, which marks the UART as not in use.
  for (int i = 0; i < kXMegaUarts; ++i) v.XMegaUarts[i] = report.ReadInt(kXMegaUartSections[i], "BaudRate", -1);
  for (int i = 0; i < kDmaChannels; ++i)
    v.DmaChannels[i] = report.ReadBool("DMAchan" + std::to_string(i), "used", false);
  return v;
}

}  // namespace zarvo
