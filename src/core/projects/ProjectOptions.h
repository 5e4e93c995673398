#pragma once
// The options a project gives the toolchain besides its sources, as the project file
// stores them: the conditional symbols, the unit folders, the output folders and what
// becomes of rebuilt precompiled units; and the system unit folders, which the control
// file holds for every project and each project file carries a copy of.
#include <string>
#include <vector>

#include "core/settings/IniEditor.h"

namespace zarvo {

inline constexpr const char* kConditionalsSection = "Conditionals";  // "0", "1", ...: one symbol each
inline constexpr const char* kUnitPathsSection = "Unit Paths";       // "Path0", "Path1", ...
inline constexpr const char* kOutputPathsSection = "Output Paths";   // "HexPath", "PCUpath", "PCUpathMode"
inline constexpr const char* kSystemPathsSection = "System Paths";   // "Path0" to "Path9"
// Only "Path0" to "Path9" of the system folders are ever read back.
inline constexpr int kSystemPathSlots = 10;

// Where a copy of every rebuilt precompiled unit goes.
enum class TPcuPathMode { NoCopy = 0, SystemDirectory = 1, OtherDirectory = 2 };

struct TProjectOptions {
  std::vector<std::string> conditionals;  // "0" is the symbol the dialog's field shows
  std::vector<std::string> unitPaths;     // as stored: relative to the project's folder where possible
  std::string hexPath;                    // empty: the tools' default folder
  std::string pcuPath;
  TPcuPathMode pcuPathMode = TPcuPathMode::NoCopy;
};

// The values as stored, in file order; an unknown "PCUpathMode" means no copy.
TProjectOptions ReadProjectOptions(const TIniEditor& project);
// Replaces the sections with the options: unit and output folders relative to the
// project's folder (a folder with its trailing separator).
void WriteProjectOptions(TIniBatch& project, const TProjectOptions& options, const std::string& projectFolder);

// A folder as the project file stores it: relative to base, with "../" steps, unless it is
// on another drive; a relative folder is taken as relative to base already. A trailing
// separator stays.
std::string RelativeFolder(const std::string& folder, const std::string& base);

// A path made absolute against the current folder and tidied ("a/./b/../c" is "a/c").
std::string FullPath(const std::string& path);

// The control file's system folders "Path0" to "Path9", empty ones left out; a folder
// stored behind "{$i}" is the full path of that folder in the program folder.
std::vector<std::string> ReadSystemPaths(const TIniEditor& control, const std::string& homePath);
// Replaces the system folders with the given ones, each as a full path: for the control
// file and for a project file's copy alike.
void WriteSystemPaths(TIniBatch& file, const std::vector<std::string>& folders);

}  // namespace zarvo
