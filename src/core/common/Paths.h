#pragma once
// Path helpers shared by every subsystem. Stored paths may use "\" or "/" and may start
// with a drive letter; the paths we build use the platform's separator.
#include <string>

namespace zarvo {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// Either separator a stored path may use: "\" or "/".
bool IsSeparator(char c);

// True for "X:\..." / "X:/..." and for names starting with "/" or "\".
bool IsAbsolutePath(const std::string& path);

// Both separators become the platform's one, so the file system can open the path.
std::string NativePath(const std::string& path);

// The path with one trailing separator ("\" or "/" already there counts).
std::string WithTrailingSeparator(const std::string& path);

// The folder part of a path, with its trailing separator; empty when there is none.
std::string FolderOf(const std::string& path);

// The last component of a path (after the last "\" or "/").
std::string FileNameOf(const std::string& path);

// Folder of the running executable, with a trailing separator.
std::string ExecutableFolder();

// The program folder: $ZARVO32_HOME when set (with a trailing separator), else the
// executable's folder. Every default file of the system is found relative to it.
std::string ProgramFolder();

// The user's configuration folder ($XDG_CONFIG_HOME, else ~/.config), trailing separator.
std::string UserConfigFolder();

// The user's data folder for this program ($XDG_DATA_HOME, else ~/.local/share; %APPDATA%
// on Windows; then "Zarvo32"), trailing separator. It may not exist yet.
std::string UserDataFolder();

// True when a file can be created in the folder (tried, not guessed from permission bits).
bool IsWritableFolder(const std::string& folder);

// The user's runtime folder ($XDG_RUNTIME_DIR, else the temporary folder), trailing separator.
std::string UserRuntimeFolder();

bool FileExists(const std::string& path);

// Drops a leading "{$i}" marker (any letter case) with the separator behind it: the rest
// of such a stored path is relative to the program folder.
std::string WithoutProgramFolderMarker(const std::string& path);

// A path stored relative to the program folder: the marker removed, and a path without a
// drive or leading separator anchored in the program folder.
std::string ResolveHomeRelative(const std::string& path, const std::string& homePath);

}  // namespace zarvo
