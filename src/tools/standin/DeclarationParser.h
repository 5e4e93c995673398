#pragma once
// The const, var and type sections of a module or of a routine: each name declared with
// its type and, for constants, its value.
#include "ScanContext.h"
#include "TypeParser.h"

namespace zarvo::standin {

class TDeclarationParser {
 public:
  TDeclarationParser(TScanContext& scan, TTypeParser& types) : FComp(scan.C), FScan(scan), FTypes(types) {}

  // Each reads its section's declarations, the word that opens it already passed; a
  // routine of -1 means the module's own section.
  void ConstSection(TTokenStream& ts, TSection section, int routine);
  // An "eeprom" section declares its variables in the EEPROM.
  void VarSection(TTokenStream& ts, TSection section, int routine, bool eeprom = false);
  void TypeSection(TTokenStream& ts, TSection section, int routine);

 private:
  TCompilation& FComp;
  TScanContext& FScan;
  TTypeParser& FTypes;
};

}  // namespace zarvo::standin
