/*
 * Builds, parses and lists version folder names. A name carries a local date stamp, an optional
 * counter and the main file name, and ParseVersionName is the one reader behind the display names
 * and ListVersions' order.
 */
#include "core/backups/VersionNames.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <tuple>

#include "core/common/Paths.h"

namespace zarvo {
namespace fs = std::filesystem;
namespace {

std::string TwoDigits(int value) {
  char text[8];
  // Only the last two digits are kept, so year 2024 gives "24".
  std::snprintf(text, sizeof text, "%02d", value % 100);
  return text;
}

bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The parts of a version folder name: "sccs_" yymmdd "_" hhmm ["_" counter] "(" main ")".
struct TVersionName {
  std::string date, time, main;
  int counter = 1;
};

std::optional<TVersionName> ParseVersionName(const std::string& name) {
  const std::string prefix = kVersionPrefix;
  // A length of 13 past the prefix fits "yymmdd_hhmm" plus both parentheses.
  if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + 13 || name.back() != ')') return std::nullopt;
  const std::size_t open = name.find('(', prefix.size());
  if (open == std::string::npos) return std::nullopt;
  TVersionName parts;
  const std::string stamp = name.substr(prefix.size(), open - prefix.size());
  parts.date = stamp.substr(0, 6);
  // substr at 0 cannot throw, so the length is tested after taking the date.
  if (stamp.size() < 11 || stamp[6] != '_') return std::nullopt;
  parts.time = stamp.substr(7, 4);
  if (!AllDigits(parts.date) || !AllDigits(parts.time)) return std::nullopt;
  if (stamp.size() > 11) {
    const std::string counter = stamp.substr(12);
    // At most six digits, so stoi cannot overflow. Example: stamp "240315_0930_2" gives date
    // "240315", time "0930" and counter 2.
    if (stamp[11] != '_' || !AllDigits(counter) || counter.size() > 6) return std::nullopt;
    parts.counter = std::stoi(counter);
  }
  // The main name runs from the first '(' after the prefix to the final ')', so it may itself hold
  // parentheses.
  parts.main = name.substr(open + 1, name.size() - open - 2);
  return parts;
}

}  // namespace

TStamp LocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

std::string VersionFolderName(const TStamp& stamp, const std::string& mainName, int counter) {
  std::string name = kVersionPrefix + TwoDigits(stamp.year) + TwoDigits(stamp.month) + TwoDigits(stamp.day) + "_" +
                     TwoDigits(stamp.hour) + TwoDigits(stamp.minute);
  // A counter of 1 is left out, and the parser defaults to 1, so both forms read back the same.
  if (counter > 1) name += "_" + std::to_string(counter);
  return name + "(" + mainName + ")";
}

std::optional<std::string> VersionDisplayName(const std::string& folderName) {
  const auto parts = ParseVersionName(folderName);
  if (!parts) return std::nullopt;
  // The century is taken as 20: "240315", "0930", "Main", counter 2 gives "2024.03.15 09:30 Main
  // [2]".
  std::string shown = "20" + parts->date.substr(0, 2) + "." + parts->date.substr(2, 2) + "." +
                      parts->date.substr(4, 2) + " " + parts->time.substr(0, 2) + ":" + parts->time.substr(2, 2) + " " +
                      parts->main;
  if (parts->counter > 1) shown += " [" + std::to_string(parts->counter) + "]";
  return shown;
}

std::string CommentHeader(const std::string& projectName, const TStamp& stamp) {
  return "Backup of " + projectName + " " + TwoDigits(stamp.year) + "." + TwoDigits(stamp.month) + "." +
         TwoDigits(stamp.day) + " " + TwoDigits(stamp.hour) + ":" + TwoDigits(stamp.minute);
}

std::string VersionContainerPath(const std::string& projectFolder) {
  return WithTrailingSeparator(projectFolder) + kVersionContainer + kPathSeparator;
}

std::string VersionPath(const std::string& projectFolder, const std::string& folderName) {
  return VersionContainerPath(projectFolder) + folderName + kPathSeparator;
}

std::vector<TVersion> ListVersions(const std::string& projectFolder) {
  struct TFound {
    TVersionName parts;
    TVersion version;
  };
  std::vector<TFound> found;
  std::error_code error;
  // Listing stops at the first error. A missing container gives an empty list.
  for (fs::directory_iterator it(fs::path(VersionContainerPath(projectFolder)), error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_directory(error)) continue;
    const std::string name = it->path().filename().string();
    const auto parts = ParseVersionName(name);
    // VersionDisplayName cannot fail here, because the name has just parsed.
    if (parts) found.push_back({*parts, {name, *VersionDisplayName(name)}});
  }
  // The date and time are fixed-width digit strings, so comparing them as text orders oldest
  // first. The counter compares as a number, so 10 follows 9.
  std::sort(found.begin(), found.end(), [](const TFound& a, const TFound& b) {
    return std::tie(a.parts.date, a.parts.time, a.parts.counter, a.parts.main) <
           std::tie(b.parts.date, b.parts.time, b.parts.counter, b.parts.main);
  });
  std::vector<TVersion> versions;
  for (TFound& f : found) versions.push_back(std::move(f.version));
  return versions;
}

}  // namespace zarvo
