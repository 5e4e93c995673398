/*
 * Builds the text of a synthetic symbol file from a TSymbolFileShape; the same seed always gives
 * the same text. Run first writes the declaration part: a system scope, an interface and an
 * implementation scope for each unit, then the main program. While doing so it collects each
 * scope's routines and a SYM record for each ROM constant. CodePart then writes routine and line
 * records, sized so that the total comes to the requested line count when there is room, followed
 * by the SYM records and a fixed memory map.
 */
#include "support/SymbolFileGenerator.h"

#include <array>
#include <cstdio>
#include <random>
#include <vector>

namespace zarvo {

namespace {

constexpr std::array<const char*, 9> kSimpleTypes = {"BYTE", "WORD",  "INTEGER",  "LONGINT", "BOOLEAN",
                                                     "CHAR", "FLOAT", "LONGWORD", "INT8"};
// What each run of twenty declarations holds: types, constants, variables, routines.
constexpr std::string_view kPattern = "TKVVRRVKRRVTRRVVRRVR";
// The number of memory-map lines CodePart writes at the end, counted into its line budget.
constexpr int kMemoryMapLines = 9;

enum class TScope { System, Interface, Implementation, Program };

// The routines of one source file, for the code part.
struct TCodeFile {
  std::string file;
  std::string unit;  // the code part's UNIT name
  std::vector<std::string> routines;
};

class TGenerator {
 public:
  // FShape is kept by reference, so the shape must outlive the generator.
  explicit TGenerator(const TSymbolFileShape& shape) : FShape(shape), FRandom(shape.Seed) {}

  std::string Run() {
    Line("FILE Main.pas");
    Line("PROGRAM Main");
    Line("FILE System.pas");
    // A twentieth of the identifiers goes to the system scope and up to 100 to the program. The
    // rest is split evenly over at least one unit, and Unit1 takes the remainder. For example,
    // 1000 identifiers over 3 units give 50 and 100, which leaves 850: 283 per unit, with 284 for
    // Unit1.
    const int32_t system = FShape.Identifiers / 20;
    const int32_t program = std::min<int32_t>(100, FShape.Identifiers - system);
    const int32_t units = std::max<int32_t>(FShape.Units, 1);
    const int32_t perUnit = (FShape.Identifiers - system - program) / units;
    int32_t leftOver = FShape.Identifiers - system - program - perUnit * units;
    Scope(TScope::System, "S", system, "System.pas", "Main", "SYSTEM");
    for (int32_t k = 1; k <= units; ++k) {
      const std::string unit = "Unit" + std::to_string(k);
      const std::string file = unit + ".pas";
      const int32_t count = perUnit + (k == 1 ? leftOver : 0);
      Line("FILE " + file + " UNIT");
      Line("UNIT " + unit);
      // A third of a unit's count goes to its interface and the rest to its implementation, so 284
      // becomes 94 and 190.
      Scope(TScope::Interface, "U" + std::to_string(k), count / 3, file, unit, unit);
      Line("IMPLEMENT " + unit);
      Scope(TScope::Implementation, "U" + std::to_string(k) + "I", count - count / 3, file, unit, unit);
      Line("END_UNIT");
    }
    leftOver = 0;
    Line("FILE Main.pas");
    Line("IMPLEMENT Main");
    Scope(TScope::Program, "M", program, "Main.pas", "Main", "Main");
    Line("END_PROG");
    CodePart();
    return std::move(FText);
  }

 private:
  // Every line ends in CR LF and is counted in FLines, from which CodePart works out its padding.
  void Line(const std::string& text) {
    FText += text;
    FText += "\r\n";
    ++FLines;
  }
  // Gives a value from 0 to n-1, so n must be positive.
  int Random(int n) { return static_cast<int>(FRandom() % static_cast<unsigned>(n)); }
  // The trailing source line of a declaration.
  std::string Src() { return ";" + std::to_string(++FSourceLine); }
  // Addresses only rise, each one 2 to 9 above the previous, and are written as "$" followed by at
  // least four hex digits.
  std::string Address() {
    char text[16];
    std::snprintf(text, sizeof text, "$%04X", FAddress);
    FAddress += 2 + Random(8);
    return text;
  }
  const char* Simple() { return kSimpleTypes[Random(static_cast<int>(kSimpleTypes.size()))]; }

  // Each scope opens a new code-file entry for its routines and restarts the source lines and the
  // remembered record and enumeration. With a count of at least 20, a pointer line and its record
  // at the end use two of the count, so a count of 20 gives the pointer, 18 declarations and the
  // record.
  void Scope(TScope scope, const std::string& prefix, int32_t count, const std::string& file,
             const std::string& codeUnit, const std::string& symUnit) {
    FCode.push_back({file, codeUnit, {}});
    FSourceLine = 0;
    FRecord = FEnum = "";
    int32_t types = 0, consts = 0, vars = 0, routines = 0;
    // A pointer to a record declared further down waits for it.
    const bool forward = count >= 20;
    if (forward) Line("TYPE " + prefix + "_PNext, POINTER, " + prefix + "_TNext" + Src());
    for (int32_t i = 0; i < count - (forward ? 2 : 0); ++i) {
      // The position in kPattern decides the kind of declaration. Each kind keeps its own counter,
      // which picks the variant in Type, Const, Var and Routine.
      switch (kPattern[i % kPattern.size()]) {
        case 'T': Type(prefix, types++); break;
        case 'K': Const(prefix, consts++, symUnit); break;
        case 'V': Var(prefix, vars++); break;
        default: Routine(scope, prefix, routines++); break;
      }
    }
    if (forward) Record(prefix + "_TNext");
  }

  // A record has 3 to 8 simple fields, plus a Kind field of the scope's last enumeration once one
  // exists.
  void Record(const std::string& name) {
    Line("TYPE " + name + ", RECORD" + Src());
    const int members = 3 + Random(6);
    for (int m = 0; m < members; ++m) Line("FIELD F" + std::to_string(m) + ", " + Simple() + Src());
    if (!FEnum.empty()) Line("FIELD Kind, " + FEnum + Src());
    Line("END");
  }

  // The six type kinds come in turn. Within a scope, types 0 and 1 set the last record and
  // enumeration before the pointer (3) and the bit set (5) name them.
  void Type(const std::string& prefix, int32_t t) {
    const std::string name = prefix + "_T" + std::to_string(t);
    switch (t % 6) {
      case 0:
        Record(name);
        FRecord = name;
        break;
      case 1: {
        Line("TYPE " + name + ", ENUM" + Src());
        const int highest = 2 + Random(8);
        std::string members = std::to_string(highest);
        for (int m = 0; m <= highest; ++m) members += ", " + name + "_" + std::to_string(m);
        // The member line starts with the highest ordinal and ends with the declaration's own
        // source line, which is not raised again.
        Line(members + ";" + std::to_string(FSourceLine));
        FEnum = name;
        break;
      }
      case 2:
        Line("TYPE " + name + ", ARRAY" + Src());
        Line(std::string(Simple()) + ", 0, " + std::to_string(4 + Random(60)) + ", 0, 0, 0, 0, 0, 0;" +
             std::to_string(FSourceLine));
        break;
      case 3: Line("TYPE " + name + ", POINTER, " + FRecord + Src()); break;
      case 4: Line("TYPE " + name + ", STRING, " + std::to_string(8 + Random(40)) + Src()); break;
      default: Line("TYPE " + name + ", BITSET8, " + FEnum + Src()); break;
    }
  }

  // Even counters give immediate byte constants. Odd counters give ROM word constants at $0, whose
  // address comes from a SYM record under the unit-qualified name.
  void Const(const std::string& prefix, int32_t k, const std::string& symUnit) {
    if (k % 2 == 0) {
      Line("CONST " + prefix + "_K" + std::to_string(k) + ", BYTE, IMM, " + std::to_string(Random(256)) + Src());
      return;
    }
    // ROM constants get their addresses from SYM records; the names are upper case.
    const std::string name = prefix + "_TAB" + std::to_string(k);
    Line("CONST " + name + ", WORD, ROM, $0" + Src());
    FSym.push_back("SYM " + symUnit + "." + name + ", " + Address());
  }

  // There are eight variable kinds. Kind 4 uses the scope's last record, and until the scope has
  // one it falls back to a simple type.
  void Var(const std::string& prefix, int32_t v) {
    const std::string head = "VAR " + prefix + "_V" + std::to_string(v) + ", ";
    switch (v % 8) {
      case 4:
        if (!FRecord.empty()) {
          Line(head + FRecord + ", RAM, " + Address() + Src());
          break;
        }
        [[fallthrough]];
      case 0:
      case 1:
      case 2:
      case 3: Line(head + Simple() + ", RAM, " + Address() + Src()); break;
      case 5:
        Line(head + "ARRAY, RAM, " + Address() + Src());
        Line("WORD, 0, " + std::to_string(2 + Random(30)) + ", 0, 0, 0, 0, 0, 0;" + std::to_string(FSourceLine));
        break;
      case 6: Line(head + "STRING, 16, RAM, " + Address() + Src()); break;
      default: Line(head + "WORD, EEPROM, " + Address() + Src()); break;
    }
  }

  // Every third routine is a function, and in the program scope every tenth is a process.
  // Interface routines get "X_" in front and end after their COMMENT line, with no locals and no
  // ENDPROC.
  void Routine(TScope scope, const std::string& prefix, int32_t r) {
    const bool function = r % 3 == 2;
    const bool process = scope == TScope::Program && r % 10 == 9;
    const std::string name = prefix + (function ? "_F" : "_P") + std::to_string(r);
    std::string keyword = process ? "PROCESS " : function ? "FUNC " : "PROC ";
    if (scope == TScope::Interface) keyword = "X_" + keyword;
    Line(keyword + name + Src());
    const std::string line = std::to_string(FSourceLine);
    Line("COMMENT   " +
         std::string(process    ? "process "
                     : function ? "function "
                                : "procedure ") +
         name + "(a: byte; b: word)" + (function ? ": word" : "") + ";" + line + ";;");
    // Every routine is kept for the code part, interface routines included.
    FCode.back().routines.push_back(name);
    if (scope == TScope::Interface) return;
    const int locals = Random(4);
    for (int l = 0; l < locals; ++l)
      Line(std::string(process ? "PLOCALV L" : "LOCALV L") + std::to_string(l) + ", " + Simple() +
           (process ? ", RAM, " : ", ") + Address() + ";" + line);
    Line("ENDPROC");
  }

  // The budget counts the lines already written, two header lines per code file, four fixed lines
  // per routine, one per SYM record and the memory map. Whatever is left of FShape.Lines is shared
  // out as line records, and the first routines take one extra until the remainder is used up. For
  // example, 1000 records over 300 routines give 3 each, with 4 for the first 100.
  void CodePart() {
    Line(".CODESTART");
    int64_t routines = 0;
    for (const TCodeFile& code : FCode) routines += static_cast<int64_t>(code.routines.size());
    const int64_t fixed = FLines + 2 * static_cast<int64_t>(FCode.size()) + 4 * routines +
                          static_cast<int64_t>(FSym.size()) + kMemoryMapLines;
    const int64_t lineRecords = std::max<int64_t>(0, FShape.Lines - fixed);
    int64_t extra = routines > 0 ? lineRecords % routines : 0;
    const int64_t perRoutine = routines > 0 ? lineRecords / routines : 0;
    // Code addresses start at 0x100 and rise by 2, 4 or 6 per line record.
    int32_t code = 0x100;
    for (const TCodeFile& file : FCode) {
      Line("UNIT " + file.unit);
      Line("FILE " + file.file);
      int32_t source = 1;
      for (const std::string& routine : file.routines) {
        char address[16];
        std::snprintf(address, sizeof address, "$%05X", code);
        Line("FUNC " + routine + " 0 " + address);
        Line("FRAME 4");
        Line("ENTRY");
        const int64_t records = perRoutine + (extra > 0 ? 1 : 0);
        if (extra > 0) --extra;
        for (int64_t i = 0; i < records; ++i) {
          std::snprintf(address, sizeof address, "$%05X", code);
          // Every fourth record of a routine is an XLINE. Source numbers continue through a file's
          // routines and restart with each file.
          Line(std::string(i % 4 == 3 ? "XLINE " : "LINE ") + std::to_string(source++) + " 0 " + address);
          code += 2 + 2 * Random(3);
        }
        // With no line records, this address lies two below the routine's own start.
        std::snprintf(address, sizeof address, "$%05X", code - 2);  // the routine's last word
        Line("ENDFUNC " + routine + " " + address);
      }
    }
    for (const std::string& sym : FSym) Line(sym);
    Line(".ROMSTART $0000");
    Line(".ROMEND $1FFFF");
    Line(".ROMCONST $18000");
    Line(".SECTION CODE $0000 $12000");
    Line(".SECTION VECTTAB $0000 $00F8");
    Line(".SECTION INIT $12000 $0400");
    Line(".SECTION ROMCONST $18000 $2000");
    Line(".SECTION USRCONST $1A000 $0800");
    Line(".SECTION BOOTLDR $1E000 $2000");
  }

  const TSymbolFileShape& FShape;
  std::minstd_rand FRandom;
  std::string FText;
  // Lines written so far, which CodePart's budget relies on.
  int64_t FLines = 0;
  // Raised by each Src call and reset at the start of each scope.
  int32_t FSourceLine = 0;
  // The next data address, shared by all scopes and never reset.
  int32_t FAddress = 0x100;
  std::string FRecord;  // the scope's last record and enumeration types
  std::string FEnum;
  std::vector<TCodeFile> FCode;
  std::vector<std::string> FSym;
};

}  // namespace

// A new generator is made for every call, so equal shapes, seed included, give equal texts.
std::string GenerateSymbolFile(const TSymbolFileShape& shape) { return TGenerator(shape).Run(); }

}  // namespace zarvo
