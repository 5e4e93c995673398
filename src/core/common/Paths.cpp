/*
 * Builds and inspects paths that may mix "\" and "/", and finds the program, user and runtime
 * folders from environment variables with fallbacks, each returned with a trailing separator.
 * EnvOr supplies the fallback chains, IsWritableFolder probes a folder by creating a file, and
 * ResolveHomeRelative anchors stored paths at a folder such as ProgramFolder returns.
 */
#include "core/common/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace zarvo {
namespace fs = std::filesystem;

namespace {
// A variable that is set but empty counts as unset.
std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return (value && *value) ? std::string(value) : fallback;
}
}  // namespace

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsAbsolutePath(const std::string& path) {
  // Any path whose second character is ":" counts as having a drive, on every platform.
  if (path.size() >= 2 && path[1] == ':') return true;
  return !path.empty() && IsSeparator(path[0]);
}

std::string NativePath(const std::string& path) {
  std::string out = path;
  for (char& c : out)
    if (IsSeparator(c)) c = kPathSeparator;
  return out;
}

std::string WithTrailingSeparator(const std::string& path) {
  if (path.empty() || IsSeparator(path.back())) return path;
  return path + kPathSeparator;
}

std::string FolderOf(const std::string& path) {
  const auto pos = path.find_last_of("\\/");
  // The separator is kept, so FolderOf plus FileNameOf gives the path back: "a/b/" has folder
  // "a/b/" and name "".
  return pos == std::string::npos ? std::string() : path.substr(0, pos + 1);
}

std::string FileNameOf(const std::string& path) {
  const auto pos = path.find_last_of("\\/");
  return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string ExecutableFolder() {
#ifdef _WIN32
  wchar_t buffer[32768];
  const DWORD n = GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(std::size(buffer)));
  return WithTrailingSeparator(fs::path(std::wstring(buffer, n)).parent_path().u8string());
#else
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // When /proc/self/exe cannot be read, the working folder is used instead.
  if (ec) return WithTrailingSeparator(fs::current_path(ec).string());
  return WithTrailingSeparator(exe.parent_path().string());
#endif
}

std::string ProgramFolder() {
  const char* home = std::getenv("ZARVO32_HOME");
  if (home && *home) return WithTrailingSeparator(home);
  return ExecutableFolder();
}

std::string UserConfigFolder() {
  // There is no platform check here: the nested fallbacks give $HOME/.config, or "./.config" when
  // HOME is unset as well.
  return WithTrailingSeparator(EnvOr("XDG_CONFIG_HOME", EnvOr("HOME", ".") + "/.config"));
}

std::string UserDataFolder() {
#ifdef _WIN32
  const std::string base = EnvOr("APPDATA", ".");
#else
  const std::string base = EnvOr("XDG_DATA_HOME", EnvOr("HOME", ".") + "/.local/share");
#endif
  return WithTrailingSeparator(base) + "Zarvo32" + kPathSeparator;
}

bool IsWritableFolder(const std::string& folder) {
  std::error_code ec;
  const fs::path dir(NativePath(folder.empty() ? std::string(".") : folder));
  if (!fs::is_directory(dir, ec)) return false;
  // Mode "wx" only creates a new file, so an existing file is never touched; EEXIST means the
  // probe name is taken and the next of 100 names is tried, while any other error ends the test as
  // not writable.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path probe = dir / (".zarvo-write-probe-" + std::to_string(attempt));
    std::FILE* file = std::fopen(probe.string().c_str(), "wx");
    if (file) {
      std::fclose(file);
      // A failure to remove the probe is ignored, because the folder has already shown it is
      // writable.
      fs::remove(probe, ec);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

std::string UserRuntimeFolder() {
  std::error_code ec;
  const std::string temp = fs::temp_directory_path(ec).string();
  // /tmp is the fallback only when the system's temporary folder cannot be found.
  return WithTrailingSeparator(EnvOr("XDG_RUNTIME_DIR", ec ? std::string("/tmp") : temp));
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  // Only regular files count: a folder or an error gives false.
  return fs::is_regular_file(fs::path(NativePath(path)), ec);
}

std::string WithoutProgramFolderMarker(const std::string& path) {
  if (path.size() < 4 || path[0] != '{' || path[1] != '$' || (path[2] != 'i' && path[2] != 'I') || path[3] != '}')
    return path;
  std::string rest = path.substr(4);
  if (!rest.empty() && IsSeparator(rest[0])) rest.erase(0, 1);
  return rest;
}

std::string ResolveHomeRelative(const std::string& path, const std::string& homePath) {
  const std::string rest = WithoutProgramFolderMarker(path);
  // homePath is joined as given, so it needs its trailing separator: "{$I}\lib\a.pas" with
  // "/opt/z/" gives "/opt/z/lib\a.pas". An empty rest stays empty.
  if (rest.empty() || IsAbsolutePath(rest)) return rest;
  return homePath + rest;
}

}  // namespace zarvo
