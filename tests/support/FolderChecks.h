#pragma once
// Checks on what a test left in a folder.
#include <string>
#include <vector>

namespace zarvo::testing {

// Names of everything in the folder, sorted: shows stray temporary files.
std::vector<std::string> NamesIn(const std::string& folder);

}  // namespace zarvo::testing
