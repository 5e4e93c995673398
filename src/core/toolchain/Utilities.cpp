/*
 * Keeps a fixed table of the companion utilities, indexed by TUtility, and the lookups built on
 * it. UtilityInfo checks that the row found carries the requested id, so the table must follow the
 * enum's order. LocateUtility and ShownLocation prefer the "Tools" entry when its file exists and
 * otherwise fall back to a default path under the program folder; only LocateUtility writes that
 * default back, and only into an empty entry. UtilityArguments turns the project's places into at
 * most one argument, chosen by the row's argument kind.
 */
#include "core/toolchain/Utilities.h"

#include <filesystem>
#include <stdexcept>

#include "core/common/Paths.h"

namespace zarvo {
namespace {

#ifdef _WIN32
// The default file names get the platform's executable suffix, ".exe" on Windows and none
// elsewhere, joined by string literal concatenation.
#define ZARVO_EXE ".exe"
#else
#define ZARVO_EXE ""
#endif

using A = TUtilityArgument;
using U = TUtility;

// In the order of TUtility.
const TUtilityInfo kUtilities[] = {
    {U::PixelCharEditor, "PixelCharEditor", "Pixel Char Editor", "PixelCharEditor" ZARVO_EXE, A::ProjectFolder},
    {U::LcdCharEditor, "LcdCharEditor", "LCD Char Editor", "LcdCharEditor" ZARVO_EXE, A::ProjectFolder},
    {U::BitmapDesigner, "BitmapDesigner", "Bitmap Editor", "BitmapDesigner" ZARVO_EXE, A::ProjectFolder},
    {U::CurveEditor, "CurveEditor", "Curve Generator", "CurveEditor" ZARVO_EXE, A::ProjectFolder},
    {U::HexFileEditor, "HexFileEditor", "HexEdit", "HexFileEditor" ZARVO_EXE, A::HexFile},
    {U::WaveConverter, "WaveConverter", "WAV-Converter", "WaveConverter" ZARVO_EXE, A::ProjectFolder},
    {U::ModbusTester, "ModbusTester", "ModBUS Tester", "ModbusTester" ZARVO_EXE, A::ProjectFolder},
    {U::UsbDriverBuilder, "UsbDriverBuilder", "USB INF + SYS Builder", "UsbDriverBuilder" ZARVO_EXE, A::ProjectFolder},
    {U::UsbPortTester, "UsbPortTester", "USB Tester", "UsbPortTester" ZARVO_EXE, A::ProjectFolder},
    {U::UsbDeviceViewer, "UsbDeviceViewer", "USB Viewer", "UsbDeviceViewer" ZARVO_EXE, A::ProjectFolder},
    {U::FlashDownloader, "FlashDownloader", "Flash Loader", "FlashDownloader" ZARVO_EXE, A::ProjectFile},
    {U::CardFormatter, "CardFormatter", "Disk-Formatter", "CardFormatter" ZARVO_EXE, A::ProjectFolder},
    {U::SerialTerminal, "SerialTerminal", "Serial Terminal", "SerialTerminal" ZARVO_EXE, A::ProjectName},
    {U::PictureEditor, "PictureEditor", "EVE/FT800 Picture Editor", "PictureEditor" ZARVO_EXE, A::ProjectFolder},
    {U::LansetConfigurator, "LansetConfigurator", "Lanset Stack Configurator", "../Lanset/LansetConfigurator" ZARVO_EXE,
     A::None},
    {U::LansetMapper, "LansetMapper", "Lanset Stack Mapper", "../Lanset/LansetMapper" ZARVO_EXE, A::None},
    {U::LansetChecker, "LansetChecker", "Lanset Stack Checker", "../Lanset/LansetChecker" ZARVO_EXE, A::None},
    {U::LansetTelnet, "LansetTelnet", "Lanset Telnet", "../Lanset/LansetTelnet" ZARVO_EXE, A::None},
    {U::LansetUdpCheck, "LansetUdpCheck", "Lanset-Lanset Check", "../Lanset/LansetUdpCheck" ZARVO_EXE, A::None},
    {U::TcpConfigurator, "TcpConfigurator", "TCP/IP Stack Configurator", "../TcpIp/TcpConfigurator" ZARVO_EXE, A::None},
    {U::TcpLinkChecker, "TcpLinkChecker", "TCP/IP Stack Checker", "../TcpIp/TcpLinkChecker" ZARVO_EXE, A::None},
    {U::TcpConsole, "TcpConsole", "TCP/IP Telnet Client", "../TcpIp/TcpConsole" ZARVO_EXE, A::None},
};

}  // namespace

// The enum value is the row index; a row holding another id (one inserted out of enum order)
// throws logic_error naming that row's entry.
const TUtilityInfo& UtilityInfo(TUtility id) {
  const TUtilityInfo& info = kUtilities[static_cast<std::size_t>(id)];
  if (info.id != id) throw std::logic_error(std::string("utility out of order: ") + info.entry);
  return info;
}

// Built once on first call and reused; the order is the dialog's rows, not the enum's.
const std::vector<TUtility>& LocatedUtilities() {
  static const std::vector<TUtility> rows{U::BitmapDesigner,  U::PixelCharEditor, U::LcdCharEditor, U::CurveEditor,
                                          U::FlashDownloader, U::SerialTerminal,  U::HexFileEditor, U::CardFormatter,
                                          U::WaveConverter,   U::ModbusTester};
  return rows;
}

const std::vector<TEthernetGroup>& EthernetGroups() {
  static const std::vector<TEthernetGroup> groups{
      {"Lanset Tools", {U::LansetConfigurator, U::LansetMapper, U::LansetChecker, U::LansetTelnet, U::LansetUdpCheck}},
      {"TCP/IP Tools", {U::TcpConfigurator, U::TcpLinkChecker, U::TcpConsole}},
  };
  return groups;
}

std::string DefaultUtilityPath(TUtility id, const std::string& homePath) {
  // homePath is joined to the default file without a separator, so it has to end in one.
  // lexically_normal folds ".." without touching the disk: "/opt/zarvo/" plus
  // "../Lanset/LansetMapper" becomes "/opt/Lanset/LansetMapper".
  const std::filesystem::path path = std::filesystem::path(NativePath(homePath + UtilityInfo(id).defaultFile));
  return path.lexically_normal().string();
}

TUtilityLocation LocateUtility(TIniEditor& ini, TUtility id, const std::string& homePath) {
  const char* entry = UtilityInfo(id).entry;
  const std::string configured = ini.ReadStr(kToolsSection, entry, "");
  // An existing configured file wins and the entry is left untouched.
  if (!configured.empty() && FileExists(configured)) return {configured, true};
  const std::string fallback = DefaultUtilityPath(id, homePath);
  // When the default is missing too, its path comes back with found false so the caller can show
  // where it looked.
  if (!FileExists(fallback)) return {fallback, false};
  // Only an empty entry takes the default; a configured file that is missing keeps its entry.
  if (configured.empty()) ini.WriteStr(kToolsSection, entry, fallback);
  return {fallback, true};
}

std::string ShownLocation(const TIniEditor& ini, TUtility id, const std::string& homePath) {
  const std::string configured = ini.ReadStr(kToolsSection, UtilityInfo(id).entry, "");
  // The same choice as LocateUtility, but nothing is written and the default is shown whether it
  // exists or not.
  return !configured.empty() && FileExists(configured) ? configured : DefaultUtilityPath(id, homePath);
}

std::string WithExtension(const std::string& path, const std::string& extension) {
  // name is the index just past the last "/" or "\"; a dot before it belongs to a folder.
  // "src/main.asm" gives "src/main.hex", while for "/a.b/main" the dot (2) lies before name (5),
  // so ".hex" is only appended.
  const std::size_t name = path.find_last_of("/\\") == std::string::npos ? 0 : path.find_last_of("/\\") + 1;
  const std::size_t dot = path.rfind('.');
  return (dot == std::string::npos || dot < name ? path : path.substr(0, dot)) + extension;
}

std::vector<std::string> UtilityArguments(TUtility id, const TProjectPlaces& project) {
  std::string value;
  switch (UtilityInfo(id).argument) {
    case A::ProjectFolder: value = project.folder; break;
    // Without a main file there is no hex file to hand over, so the value stays empty.
    case A::HexFile: value = project.mainFile.empty() ? "" : WithExtension(project.mainFile, ".hex"); break;
    case A::ProjectFile: value = project.projectFile; break;
    case A::ProjectName: value = project.name; break;
    case A::None: break;
  }
  // An empty value gives no argument at all rather than an empty one; any other value is a single
  // argument, blanks included.
  if (value.empty()) return {};
  return {value};
}

}  // namespace zarvo
