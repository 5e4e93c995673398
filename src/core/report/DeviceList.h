#pragma once
// The supported devices: one device description file ("*.dsc") per controller in the
// compiler's folder.
#include <string>
#include <vector>

namespace zarvo {

// The folder of the compiler program a command text names (the text before the first "%").
std::string CompilerFolder(const std::string& compilerCommand);

// A description file's device: the upper-case name without folder, extension and a
// leading "P" ("pMega88.dsc" is "MEGA88").
std::string DeviceNameOf(const std::string& descriptionFile);

// The devices of the description files in a folder, sorted; none when it cannot be read.
std::vector<std::string> SupportedDevices(const std::string& folder);

}  // namespace zarvo
