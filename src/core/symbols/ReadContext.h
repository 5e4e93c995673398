#pragma once
// What the parts of the symbol file reader share while one file is read.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/symbols/SymbolFileLines.h"
#include "core/symbols/SymbolLoadHost.h"
#include "core/symbols/SymbolMessages.h"
#include "core/symbols/SymbolTables.h"

namespace zarvo {

// A declaration whose type was not declared yet, retried after every TYPE record.
struct tPendingType {
  int32_t PendUnit;  // DictArr index current when it was made
  int32_t PendLine;  // its line
  tTypDesc PendKind;
  pSymbDef PendSymbol;
  bool PendResolved;
  std::string Target;      // the type name it waits for
  uint32_t RetriesBefore;  // retry runs made before it
};
inline constexpr std::size_t kMaxPendingTypes = 1001;
// Records inside records, at most this deep: each level costs stack.
inline constexpr int kMaxRecordNesting = 256;

// Thrown once a message has been given: the rest of the file is not read.
struct TReadAborted {};

struct TReadContext {
  TReadContext(TSlotSymbols& tables, TSymbolLoadHost& loadHost, TSymbolMessages& messageSink,
               const TSymbolFileLines& fileLines, int32_t firstCodeLine)
      : slot(tables), host(loadHost), messages(messageSink), lines(fileLines), codeStart(firstCodeLine) {}

  TSlotSymbols& slot;
  TSymbolLoadHost& host;
  TSymbolMessages& messages;
  const TSymbolFileLines& lines;
  int32_t codeStart;

  // The declaration part's state.
  bool InSystem = true;
  bool InGlobal = true;
  bool InInterface = false;
  bool IgnoringUnit = false;  // a unit beyond the last table: nothing of it is entered
  int32_t u = 0;              // current unit
  TDict* T = nullptr;         // current table
  int32_t f = 0;              // current source file
  tFileType kind = ftMain;
  std::string lastFile;  // name of the last FILE record
  std::vector<tPendingType> PendingTypes;
  // A retry parses only the entries that are new or wait for a name added since the last
  // one: any other entry would fail as before.
  std::unordered_multimap<std::string, std::size_t, TNameHash, TNameEqual> PendingByTarget;
  std::vector<std::size_t> FreshPending;
  std::vector<std::string> AddedNames;
  uint32_t RetryRuns = 0;
  int32_t RetryFile = 0;  // the file current at the last retry run
  bool Retrying = false;
  int nesting = 0;

  // A line of the declaration part; past it, an empty line.
  std::string_view Line(int32_t index) const {
    return index >= 0 && index < codeStart ? std::string_view(lines[index]) : std::string_view();
  }
  pSymbDef NewSymbol() { return slot.Garbage.NewSymbol(); }
};

}  // namespace zarvo
