#pragma once
// Types as declarations write them: the simple types by their names, declared types by
// theirs, pointers, strings with their length, sets, enumerations, arrays and records.
#include <string>
#include <utility>
#include <vector>

#include "ScanContext.h"

namespace zarvo::standin {

// Types nested deeper than this (records in records, arrays of arrays) are refused.
inline constexpr int kMaxTypeDepth = 32;

class TTypeParser {
 public:
  explicit TTypeParser(TScanContext& scan) : FComp(scan.C), FScan(scan) {}

  // The type at the current token, as an index into the model's types; after a fault a
  // simple type stands in.
  int ParseType(TTokenStream& ts, int depth, int routine);
  // Pointers and sets may name a type declared further down: their names are looked up
  // once the module is read.
  void ResolveLateTypes();
  // A type as it is understood, for texts that show it.
  std::string TypeText(int type) const;

 private:
  int EnumType(TTokenStream& ts, int routine);
  int ArrayType(TTokenStream& ts, int depth, int routine);
  int RecordType(TTokenStream& ts, int depth, int routine);
  void SkipType(TTokenStream& ts);
  int TypeDeclaration(const std::string& name, const TSourcePos& pos, int routine);

  TCompilation& FComp;
  TScanContext& FScan;
  std::vector<std::pair<int, int>> FLateTypes;  // type index, routine
};

}  // namespace zarvo::standin
