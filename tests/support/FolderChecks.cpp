/*
 * Lists the entries directly in a folder by name, without descending into subfolders, sorted so a
 * test can compare them with a fixed list.
 */
#include "support/FolderChecks.h"

#include <algorithm>
#include <filesystem>

namespace zarvo::testing {

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace zarvo::testing
