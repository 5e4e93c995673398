#pragma once
// The files a build reads for its modules: units found by the names the uses clauses
// give, include files found from the file that names them, the order in which the
// modules are compiled, and the faults the lexer saw in each file, reported the first
// time the file is read.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Compilation.h"

namespace zarvo::standin {

class TModuleFiles {
 public:
  TModuleFiles(TCompilation& c, const TFileFinder& finder) : FComp(c), FFinder(finder) {}

  // Every unit before the modules that use it; the main file last.
  std::vector<int> CompileOrder(int mainFile);
  // A unit's file by its name as written; nothing when it is not found.
  std::optional<int> UnitFile(std::string_view name);
  // The file an include directive names; nothing, with a message, when there is none.
  std::optional<int> FindInclude(const std::string& name, int fromFile, const TSourcePos& at);
  // Faults of a file that the lexer saw: reported once, when the file is first read.
  void EnterFile(int file);

 private:
  std::vector<std::string> UsesNames(int file) const;

  TCompilation& FComp;
  const TFileFinder& FFinder;
  std::unordered_map<std::string, std::optional<int>> FUnitFiles;  // by the name as written
  std::unordered_set<int> FEntered;
};

}  // namespace zarvo::standin
