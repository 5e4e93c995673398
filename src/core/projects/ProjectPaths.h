#pragma once
// Where the paths stored for projects point: paths relative to a project file's folder,
// and the sample folder.
#include <string>

namespace zarvo {

// A sample's project file: the marker removed; when a samples folder is configured, the
// first 15 characters of the rest give way to it; then anchored as above.
std::string ResolveSamplePath(const std::string& path, const std::string& samplesFolder, const std::string& homePath);

// A path stored in a project file: relative to the project file's folder unless absolute.
std::string ExpandProjectPath(const std::string& path, const std::string& projectFolder);
// The path as a project file stores it: relative to its folder when inside it.
std::string RelativeProjectPath(const std::string& path, const std::string& projectFolder);

// Example projects live below a demos folder of the toolchain.
bool IsExampleProjectPath(const std::string& path);

}  // namespace zarvo
