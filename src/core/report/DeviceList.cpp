/*
 * Finds the devices a compiler supports by listing the ".dsc" description files in its folder.
 * CompilerFolder turns the compiler command into that folder, SupportedDevices walks the folder's
 * entries, and DeviceNameOf turns each file name into an upper-case device name.
 */
#include "core/report/DeviceList.h"

#include <algorithm>
#include <filesystem>

#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "core/symbols/FunctionList.h"

namespace zarvo {

std::string CompilerFolder(const std::string& compilerCommand) {
  const std::string program = FuncsFileOf(compilerCommand);
  // An empty program name gives an empty folder, which SupportedDevices answers with no devices.
  return program.empty() ? std::string() : FolderOf(NativePath(program));
}

std::string DeviceNameOf(const std::string& descriptionFile) {
  std::string name = FileNameOf(NativePath(descriptionFile));
  // Only the last extension is cut, so "pMega88.v2.dsc" keeps "pMega88.v2".
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  if (!name.empty() && (name[0] == 'P' || name[0] == 'p')) name.erase(0, 1);
  return UpperCaseAscii(name);
}

std::vector<std::string> SupportedDevices(const std::string& folder) {
  std::vector<std::string> devices;
  if (folder.empty()) return devices;
  std::error_code error;
  // A folder that cannot be opened gives no devices; an error while stepping ends the walk with
  // the devices found so far.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::filesystem::path& path = it->path();
    if (EqualsNoCase(path.extension().string(), ".dsc") && it->is_regular_file(error))
      devices.push_back(DeviceNameOf(path.string()));
  }
  // The order is plain byte order: "MEGA128" sorts before "MEGA16".
  std::sort(devices.begin(), devices.end());
  return devices;
}

}  // namespace zarvo
