// What a build reports about the controller: the UART baud rates with the errors the
// clock gives them, the XMEGA UARTs and DMA channels, the EEPROM variables in the report,
// the symbol file and the symbol list, and a device description for every device.
#include <filesystem>

#include "StandinTestSupport.h"
#include "SystemLibrary.h"
#include "core/common/AtomicFile.h"
#include "core/settings/IniEditor.h"

namespace zarvo::standin::testing {
namespace {

// Reads Demo.rept, written by the build, as an INI file so the tests can query it by section and
// key.
TIniSnapshot Report(const TStandinFolders& f) {
  TIniEditor report;
  report.SetFileName(f.File("Demo.rept"));
  return report.Snapshot();
}

TEST(StandinReport, ClassicUartsTakeTheirRatesFromTheProgramAndTheirErrorsFromTheClock) {
  TStandinFolders f;
  f.Project(
      "program Demo;\nconst\n  UART0_BAUD = 9600;\n  UART2_BAUD = 57600;\n  UART3_BAUD = 250000;\n"
      "eeprom\n  runs : word;\n  flag : byte;\nvar x : byte;\n"
      "begin\n  inc(runs);\n  x := flag;\nend.\n");
  ASSERT_EQ(f.Run({f.File("Demo.ppro"), "--make"}), kDone);
  const TIniSnapshot report = Report(f);
  // 8 MHz: 9600 Bd runs at 9615 (divider 52), 57600 at 55556 (9), 250000 exactly (2).
  const struct {
    const char* uart;
    int32_t rate;
    const char* error;
  } uarts[] = {{"UART0", 9600, "0.16"}, {"UART1", 0, "0"}, {"UART2", 57600, "-3.55"}, {"UART3", 250000, "0.00"}};
  for (const auto& u : uarts) {
    // Defaults of -9 and "?" match no expected value, so a missing key fails the check.
    EXPECT_EQ(report.ReadInt(u.uart, "BaudRate", -9), u.rate) << u.uart;
    EXPECT_EQ(report.ReadStr(u.uart, "BaudErr", "?"), u.error) << u.uart;
  }
  EXPECT_FALSE(report.ReadBool("CPU", "XMega", true));
  EXPECT_EQ(report.ReadInt("EEprom", "EEpromStart", -9), 0);
  // runs takes EEPROM bytes 0 and 1 and flag byte 2; EEpromEnd 511 is the device's last EEPROM
  // address.
  EXPECT_EQ(report.ReadInt("EEprom", "UsrEEpromEnd", -9), 2);  // a word and a byte
  EXPECT_EQ(report.ReadInt("EEprom", "EEpromEnd", -9), 511);
  EXPECT_EQ(report.ReadInt("RAM", "iUsrEnd", -9), 0x101);  // x alone in RAM

  const std::string sym = f.Read("Demo.sym");
  EXPECT_NE(sym.find("runs                           E VAR           0000 2 Demo"), std::string::npos) << sym;
  EXPECT_NE(sym.find("flag                           E VAR           0002 1 Demo"), std::string::npos) << sym;
  EXPECT_NE(sym.find("x                              I VAR           0100 1 Demo"), std::string::npos) << sym;
  // The symbol file must agree with the list: flag in EEPROM at 2, x in global data.
  TSymbolLoad s(f.File("Demo.pas"));
  ASSERT_NE(s.Global("flag"), nullptr);
  EXPECT_EQ(s.Global("flag")->vVarLoc, lcEEprom);
  EXPECT_EQ(s.Global("flag")->vAdr, 2);
  EXPECT_EQ(s.Global("x")->vVarLoc, lcGData);
}

TEST(StandinReport, XMegaUartsAndDmaChannelsComeFromTheProgram) {
  TStandinFolders f;
  // %1001 is binary, so DMA channels 0 and 3 are set and 1 and 2 are not, as used[] below expects.
  f.Project("program Demo;\nconst\n  UARTC0_BAUD = 0;\n  UARTF1_BAUD = 19200;\n  DMA_CHANNELS = %1001;\nbegin\nend.\n",
            {}, "xmega128a1");
  ASSERT_EQ(f.Run({f.File("Demo.ppro"), "--make"}), kDone);
  const TIniSnapshot report = Report(f);
  EXPECT_TRUE(report.ReadBool("CPU", "XMega", false));
  EXPECT_EQ(report.ReadInt("CPU", "PeriphClock4", 0), 32000000);
  EXPECT_EQ(report.ReadInt("UARTC0", "BaudRate", -9), 0);  // master SPI
  EXPECT_EQ(report.ReadInt("UARTF1", "BaudRate", -9), 19200);
  // A UART with no constant reports -1 here, where the unset classic UART1 above reported 0.
  EXPECT_EQ(report.ReadInt("UARTD0", "BaudRate", -9), -1);
  const bool used[] = {true, false, false, true};
  for (int channel = 0; channel < 4; ++channel)
    EXPECT_EQ(report.ReadBool("DMAchan" + std::to_string(channel), "used", !used[channel]), used[channel]) << channel;
  // An XMEGA report has no classic UART0 section at all.
  EXPECT_EQ(report.ReadStr("UART0", "BaudRate", "none"), "none");
  EXPECT_EQ(report.ReadInt("EEprom", "UsrEEpromEnd", -9), -1);  // no EEPROM variables
}

// Every device in the system library needs P<name>.dsc in the install folder, whose Device section
// gives the same name, flash, EEPROM size and XMEGA flag.
TEST(StandinInstallation, EveryDeviceHasADescriptionFile) {
  const TSystemLibrary library = ParseSystemLibrary(ReadWholeFile(kInstall + "/zarvo-standin.system").value_or(""));
  ASSERT_FALSE(library.devices.empty());
  for (const TDevice& device : library.devices) {
    const std::string file = kInstall + "/P" + device.name + ".dsc";
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    TIniEditor description;
    description.SetFileName(file);
    EXPECT_EQ(description.ReadStr("Device", "Name", ""), device.name);
    EXPECT_EQ(description.ReadInt("Device", "Flash", 0), device.flash) << device.name;
    EXPECT_EQ(description.ReadInt("Device", "EEprom", 0), device.eeprom) << device.name;
    EXPECT_EQ(description.ReadBool("Device", "XMega", !device.xmega), device.xmega) << device.name;
  }
}

}  // namespace
}  // namespace zarvo::standin::testing
