#pragma once
// The companion utilities and the Ethernet stack tools: their entries in the IDE
// configuration's "Tools" section, where each is looked for when none is configured, and
// what each is handed of the current project.
#include <string>
#include <vector>

#include "core/settings/IniEditor.h"

namespace zarvo {

inline constexpr const char* kToolsSection = "Tools";

enum class TUtility {
  PixelCharEditor,
  LcdCharEditor,
  BitmapDesigner,
  CurveEditor,
  HexFileEditor,
  WaveConverter,
  ModbusTester,
  UsbDriverBuilder,
  UsbPortTester,
  UsbDeviceViewer,
  FlashDownloader,
  CardFormatter,
  SerialTerminal,
  PictureEditor,
  LansetConfigurator,
  LansetMapper,
  LansetChecker,
  LansetTelnet,
  LansetUdpCheck,
  TcpConfigurator,
  TcpLinkChecker,
  TcpConsole,
};

// What a utility is started with.
enum class TUtilityArgument { ProjectFolder, HexFile, ProjectFile, ProjectName, None };

struct TUtilityInfo {
  TUtility id;
  const char* entry;        // its key in "Tools"
  const char* name;         // what the location choosers and the Ethernet window call it
  const char* defaultFile;  // relative to the program folder
  TUtilityArgument argument;
};

const TUtilityInfo& UtilityInfo(TUtility id);
// The rows of the locations dialog, in its order.
const std::vector<TUtility>& LocatedUtilities();
struct TEthernetGroup {
  const char* caption;
  std::vector<TUtility> tools;
};
// The Ethernet window's two groups.
const std::vector<TEthernetGroup>& EthernetGroups();

// Where the utility is looked for when its entry names nothing usable: a file in the
// program folder, or in a sibling folder of it for the Ethernet tools, made absolute.
std::string DefaultUtilityPath(TUtility id, const std::string& homePath);

struct TUtilityLocation {
  std::string path;  // the file to start, or the default looked for in vain
  bool found = false;
};

// The utility's file: the configured one when it exists, else the default when that exists.
// Only an empty entry takes the default into the configuration; a configured file that is
// missing right now (an unmounted drive) keeps its entry until the user changes it.
TUtilityLocation LocateUtility(TIniEditor& ini, TUtility id, const std::string& homePath);

// What a locations field shows: the configured file when it exists, else the default.
std::string ShownLocation(const TIniEditor& ini, TUtility id, const std::string& homePath);

// The current project as the utilities see it.
struct TProjectPlaces {
  std::string folder;
  std::string mainFile;
  std::string projectFile;
  std::string name;
};

// The utility's arguments: each value is one argument as it is, blanks and all; a value the
// project does not have is left out.
std::vector<std::string> UtilityArguments(TUtility id, const TProjectPlaces& project);

// The file with its last extension (if any) replaced.
std::string WithExtension(const std::string& path, const std::string& extension);

}  // namespace zarvo
