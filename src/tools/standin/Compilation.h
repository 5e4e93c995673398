#pragma once
// One build's state: the sources read, the messages found, the model of the program and
// the names each scope knows.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Messages.h"
#include "SourceFiles.h"
#include "SourceModel.h"
#include "SystemLibrary.h"

namespace zarvo::standin {

// What a name stands for: a declaration, or a member of an enumeration type.
struct TNameTarget {
  int decl = -1;
  int member = -1;
};
// Keys are names in lower case (ASCII): the dialect ignores letter case.
using TNameMap = std::unordered_map<std::string, TNameTarget>;

std::string NameKey(std::string_view name);

struct TScopes {
  TNameMap system;
  std::vector<TNameMap> module;               // per module: everything declared at module level
  std::vector<TNameMap> interface;            // per module: a unit's interface
  std::unordered_map<int, TNameMap> routine;  // per routine: parameters and locals
};

// How the scanner finds the files a source names.
struct TFileFinder {
  std::function<std::optional<std::string>(std::string_view unitName)> unit;
  std::function<std::optional<std::string>(std::string_view includeName, const std::string& fromFile)> include;
};

struct TCompilation {
  TSourceSet sources;
  TMessages messages{sources};
  TProjectModel model;
  TScopes scopes;
  const TDevice* device = nullptr;
  std::vector<std::string> conditionals;  // the project's conditional symbols
  int systemFile = -1;
  // The byte size of every type, by type index: worked out once the model is complete.
  std::vector<int64_t> typeSizes;

  TCompilation() = default;
  TCompilation(const TCompilation&) = delete;
  TCompilation& operator=(const TCompilation&) = delete;

  // The declaration a name means from inside a routine (-1: module level) of a module,
  // looked for in the routine, the module, the units it uses (the last named first) and
  // the system library.
  std::optional<TNameTarget> Resolve(std::string_view name, int module, int routine) const;
};

// The system library's entries for the device become declarations of the model.
void AddSystemDeclarations(TCompilation& c, const TSystemLibrary& library, const TDevice& device);

}  // namespace zarvo::standin
