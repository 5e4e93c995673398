#pragma once
// The reader's messages: their texts and when the host's box shows them.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "core/symbols/SymbolLoadHost.h"

namespace zarvo {

// A name that a table refused where reading cannot go on (a VAR, CONST or PROCESS record,
// a global PROC): the load stops, and the error is left to the application's general
// error handling.
class ESymbolTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Limits of the tables beyond which input is ignored; each is reported once per load.
enum class TSymbolLimit { Units, FlashEntries, PendingTypes, RecordMembers, Locals, Nesting, Count };

class TSymbolMessages {
 public:
  TSymbolMessages(TSymbolLoadHost& host, std::string projName) : FHost(host), FProjName(std::move(projName)) {}

  // The file is unusable ("recompile project!"): beep, and the box unless the main window
  // is being shown; OnlyWhenVisible also holds it back while the window is hidden.
  void ErrorsFound(bool onlyWhenVisible = false);
  void ErrorAdding(std::string_view name);
  void DuplicateIdentifier(std::string_view name);
  void TooManyFiles();
  void NotEnoughMemory();
  void LimitReached(TSymbolLimit limit);

 private:
  void ShowUnlessShowing(const std::string& text, TSymbolButton button);

  TSymbolLoadHost& FHost;
  std::string FProjName;
  std::array<bool, static_cast<std::size_t>(TSymbolLimit::Count)> FReported{};
};

}  // namespace zarvo
