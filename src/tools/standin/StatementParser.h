#pragma once
// Statement parts: the blocks each opens and closes ("begin" … "end", "if" … "endif",
// "asm" … "endasm", …), and line by line the names the code mentions, whether it assigns
// and whether it jumps.
#include <vector>

#include "ScanContext.h"

namespace zarvo::standin {

class TStatementParser {
 public:
  explicit TStatementParser(TScanContext& scan) : FComp(scan.C), FScan(scan) {}

  // A statement part from its "begin" to the "end" that closes it. Blocks are counted on
  // a stack of their own, so any depth of nesting costs no recursion. False when the part
  // was not closed.
  bool Statements(TTokenStream& ts, std::vector<TCodeLine>& code, int routine, bool programPart, TSourcePos& end);

 private:
  struct TOpenBlock {
    int pair;
    TSourcePos pos;
  };
  void Unclosed(const TOpenBlock& block);

  TCompilation& FComp;
  TScanContext& FScan;
};

}  // namespace zarvo::standin
