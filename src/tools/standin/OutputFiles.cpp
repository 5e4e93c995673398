/*
 * Produces the text of each output file from a finished compilation and its layout: the symbol
 * file, the enumeration, report and project INI files, the optimiser report, the symbol list and
 * the listing. Most of the work is done by TSymbolWriter. It writes the system declarations first,
 * then each unit's interface and implementation, then the program. Each declaration gets a line
 * with its type clause, memory kind and address, and the writer then appends the code part with
 * line marks, routine frames and section bounds. All text passes through TLines, so every line
 * ends with CR LF. The INI-style files are built as ordered section lists and rendered by IniText.
 */
#include "OutputFiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

#include "HexText.h"
#include "core/common/Paths.h"
#include "core/common/Text.h"

namespace zarvo::standin {

namespace {

// Lines end with CR LF, as the Windows toolchain writes them.
class TLines {
 public:
  void operator()(const std::string& line) {
    FText += line;
    FText += "\r\n";
  }
  // Moves the collected text out; call it once, after the last line is added.
  std::string Take() { return std::move(FText); }

 private:
  std::string FText;
};

class TSymbolWriter {
 public:
  explicit TSymbolWriter(const TOutputContext& out) : FOut(out), FModel(out.c.model) {}

  std::string Run() {
    // Expects FModel.program to be a valid module index. The program's file opens the output, and
    // it is named again before the program's implementation part.
    const TModule& program = FModel.modules[static_cast<std::size_t>(FModel.program)];
    const std::string mainName = FileName(program.file);
    FLines("FILE " + mainName);
    FLines("PROGRAM " + program.name);
    if (FOut.c.systemFile >= 0) FLines("FILE " + FileName(FOut.c.systemFile));
    for (int index : FModel.systemDecls) Declaration(index, Scope::System);
    // Only units get a UNIT block, in model order; the program's declarations come after all of
    // them.
    for (std::size_t m = 0; m < FModel.modules.size(); ++m) {
      const TModule& module = FModel.modules[m];
      if (!module.isUnit) continue;
      FLines("FILE " + FileName(module.file) + " UNIT");
      FLines("UNIT " + module.name);
      Part(module, module.interfaceDecls, Scope::Interface);
      FLines("IMPLEMENT " + module.name);
      Part(module, module.implDecls, Scope::Implementation);
      FLines("END_UNIT");
    }
    FLines("FILE " + mainName);
    FLines("IMPLEMENT " + program.name);
    Part(program, program.implDecls, Scope::Program);
    FLines("END_PROG");
    CodePart();
    return FLines.Take();
  }

 private:
  enum class Scope { System, Interface, Implementation, Program };

  const TDecl& Decl(int i) const { return FModel.decls[static_cast<std::size_t>(i)]; }
  const TTypeSpec& Type(int i) const { return FModel.types[static_cast<std::size_t>(i)]; }
  std::string FileName(int file) const { return SymbolFileName(FOut.project, FOut.c.sources.File(file).path); }
  static std::string Line(const TSourcePos& pos) { return ";" + std::to_string(pos.line > 0 ? pos.line : 1); }

  // A module's declarations; those of include files between INCLUDE and END_INCLUDE.
  void Part(const TModule& module, const std::vector<int>& decls, Scope scope) {
    // Starts in the module's own file, so INCLUDE and FILE records appear only for declarations
    // from other files. For declarations in files A, inc, inc, A the output is: the first
    // declaration, INCLUDE, FILE inc, two declarations, END_INCLUDE, FILE A, the last declaration.
    int current = module.file;
    for (int index : decls) {
      const TDecl& d = Decl(index);
      if (d.forward) continue;  // written where its body is
      if (d.pos.file != current) {
        if (current != module.file) FLines("END_INCLUDE");
        if (d.pos.file != module.file) FLines("INCLUDE");
        FLines("FILE " + FileName(d.pos.file));
        current = d.pos.file;
      }
      Declaration(index, scope);
    }
    // A part that ends inside an include file closes it and names the module's file again.
    if (current != module.file) {
      FLines("END_INCLUDE");
      FLines("FILE " + FileName(module.file));
    }
  }

  // Follows named types declared inside routines: no table holds those.
  int Visible(int type) const {
    // Steps through a named type only while its declaration belongs to a routine (owner 0 or
    // more). The walk is bounded at 10000 steps.
    for (int guard = 0; type >= 0 && guard < 10000; ++guard) {
      const TTypeSpec& t = Type(type);
      if (t.kind != TTypeKind::Named || t.target < 0 || Decl(t.target).owner < 0) return type;
      type = Decl(t.target).type;
    }
    return type;
  }

  // The keyword of a type's values, following names: "" when it is structured.
  std::string ValueKeyword(int type) const {
    // Unlike Visible, this follows every named type until a simple type gives its keyword. Any
    // other kind, or a name without a target, gives an empty keyword.
    for (int guard = 0; type >= 0 && guard < 10000; ++guard) {
      const TTypeSpec& t = Type(type);
      if (t.kind == TTypeKind::Simple) return t.keyword;
      if (t.kind != TTypeKind::Named || t.target < 0) return {};
      type = Decl(t.target).type;
    }
    return {};
  }

  bool NamesEnum(int type) const {
    // True only when the name's declared type is itself an enumeration; a name of another name is
    // not followed.
    const TTypeSpec& t = Type(type);
    return t.kind == TTypeKind::Named && t.target >= 0 && Type(Decl(t.target).type).kind == TTypeKind::Enum;
  }
  bool NamesRecord(int type) const {
    // True only when the name's declared type is itself a record; a name of another name is not
    // followed.
    const TTypeSpec& t = Type(type);
    return t.kind == TTypeKind::Named && t.target >= 0 && Type(Decl(t.target).type).kind == TTypeKind::Record;
  }

  // What stands between the name and the memory clause, and the lines that follow the
  // declaration's own line (array elements, record members, enumeration members).
  struct TClause {
    std::string head;
    std::vector<std::string> after;
    bool membersFollow = false;  // record members: their lines come after the line number
  };

  // Records of types declared inside routines are written out member by member wherever
  // they are used, so records made of earlier such records double in length from type to
  // type. Past this many member lines in one declaration, and below too deep a nesting, a
  // member that is a record is written as a byte.
  static constexpr int kMaxMemberLines = 256;

  // defining: the clause of a TYPE record, the only one that may define an enumeration.
  TClause Clause(int type, const std::string& lineSuffix, bool defining = false) const {
    // Each top-level clause gets a fresh budget. It is passed by reference through the recursion,
    // so all nesting levels draw on the same count.
    int memberLines = kMaxMemberLines;
    return Clause(type, 0, lineSuffix, defining, memberLines);
  }

  TClause Clause(int type, int depth, const std::string& lineSuffix, bool defining, int& memberLines) const {
    TClause c;
    // A negative type index is written as BYTE.
    if (type < 0) return {"BYTE", {}, false};
    type = Visible(type);
    const TTypeSpec& t = Type(type);
    switch (t.kind) {
      case TTypeKind::Simple: c.head = t.keyword; break;
      case TTypeKind::Named: c.head = t.name; break;
      case TTypeKind::String: c.head = "STRING, " + std::to_string(t.length); break;
      case TTypeKind::Pointer:
        c.head = "POINTER, " + (t.name.empty() ? t.keyword : t.name);
        if (t.keyword == "STRING") c.head += ", " + std::to_string(t.length);
        break;
      case TTypeKind::Set: {
        // A base of eight members or fewer gives BITSET8, more give BITSET16. A set whose base has
        // no target is written as BITSET16.
        const bool small = t.target >= 0 && Type(Decl(t.target).type).members.size() <= 8;
        c.head = std::string(small ? "BITSET8, " : "BITSET16, ") + t.name;
        break;
      }
      case TTypeKind::Enum: {
        if (!defining) return {"BYTE", {}, false};  // a variable of an unnamed enumeration
        c.head = "ENUM";
        // The first entry is the highest ordinal, which is the member count minus one, capped at
        // 255. Members A, B=5 and C give "2, A, B=5, C"; only explicit values are written.
        std::string members = std::to_string(t.members.empty() ? 0 : std::min<std::size_t>(t.members.size(), 256) - 1);
        for (const TEnumMember& m : t.members)
          members += ", " + m.name + (m.explicitValue ? "=" + std::to_string(m.value) : std::string());
        c.after.push_back(members + lineSuffix);
        break;
      }
      case TTypeKind::Array: {
        c.head = "ARRAY";
        std::string element = ElementHead(t.element);
        // Always writes four dimension pairs: unused pairs stay 0, 0 and dimensions past the
        // fourth are dropped. A single dimension (0, 8) gives ", 0, 8, 0, 0, 0, 0, 0, 0".
        std::array<std::pair<int64_t, int64_t>, 4> dims{};
        for (std::size_t i = 0; i < t.dims.size() && i < 4; ++i) dims[i] = t.dims[i];
        for (const auto& [first, count] : dims) element += ", " + std::to_string(first) + ", " + std::to_string(count);
        c.after.push_back(element + lineSuffix);
        break;
      }
      case TTypeKind::Record: {
        // Once the member-line budget is spent, a nested record is written as BYTE; the top-level
        // record is always written out in full.
        if (depth > 0 && memberLines <= 0) return {"BYTE", {}, false};
        c.head = "RECORD";
        c.membersFollow = true;
        for (int field : t.fields) {
          const TDecl& f = Decl(field);
          const std::string fieldLine = Line(f.pos);
          // Past 64 levels a member is written as BYTE, which bounds the recursion.
          const TClause member =
              depth < 64 ? Clause(f.type, depth + 1, fieldLine, defining, memberLines) : TClause{"BYTE", {}, false};
          // Each member takes one unit of the budget after its own nested members have taken
          // theirs.
          --memberLines;
          c.after.push_back("FIELD " + f.name + ", " + member.head + fieldLine);
          for (const std::string& line : member.after) c.after.push_back(line);
        }
        c.after.push_back("END");
        break;
      }
    }
    return c;
  }

  // Builds the head for an array element. Strings and pointers keep their details, and names of
  // enumerations or records become ENUM or RECORD with the type's name. Anything else gets its
  // value keyword, or BYTE when there is none.
  std::string ElementHead(int type) const {
    if (type < 0) return "BYTE";
    type = Visible(type);
    const TTypeSpec& t = Type(type);
    if (t.kind == TTypeKind::String) return "STRING, " + std::to_string(t.length);
    if (t.kind == TTypeKind::Pointer) return "POINTER, " + (t.name.empty() ? t.keyword : t.name);
    if (t.kind == TTypeKind::Named && NamesEnum(type)) return "ENUM, " + t.name;
    if (t.kind == TTypeKind::Named && NamesRecord(type)) return "RECORD, " + t.name;
    const std::string keyword = ValueKeyword(type);
    return keyword.empty() ? "BYTE" : keyword;
  }

  // An integer constant's keyword when it has no type of its own.
  static std::string KeywordOfValue(const TConstValue& v) {
    switch (v.kind) {
      case TConstValue::Kind::Char: return "CHAR";
      case TConstValue::Kind::Bool: return "BOOLEAN";
      case TConstValue::Kind::Float: return "FLOAT";
      default: break;
    }
    // Picks the smallest keyword that holds the value: 200 gives BYTE, -5 INTEGER, 40000 WORD and
    // -40000 LONGINT; INT64 is used only beyond 32 bits. The checks run in this order, so values
    // from 0 to 255 never become WORD.
    if (v.i >= 0 && v.i <= 255) return "BYTE";
    if (v.i >= -32768 && v.i < 0) return "INTEGER";
    if (v.i >= 0 && v.i <= 65535) return "WORD";
    if (v.i >= INT32_MIN && v.i <= INT32_MAX) return "LONGINT";
    return "INT64";
  }

  static std::string ValueText(const TConstValue& v) {
    // A real is written as the hex of its single-precision bits, so 1.0 gives $3F800000 and any
    // precision beyond float is dropped.
    if (v.kind == TConstValue::Kind::Float) {
      const float single = static_cast<float>(v.f);
      uint32_t bits = 0;
      std::memcpy(&bits, &single, sizeof bits);
      return Hex(bits, 8);
    }
    return std::to_string(v.i);
  }

  void Emit(const std::string& keyword, const TDecl& d, const TClause& clause, const std::string& memory) {
    const std::string line = Line(d.pos);
    FLines(keyword + " " + d.name + ", " + clause.head + memory + line);
    for (const std::string& after : clause.after) FLines(after);
  }

  void Declaration(int index, Scope scope) {
    const TDecl& d = Decl(index);
    const std::string line = Line(d.pos);
    switch (d.kind) {
      case TDeclKind::Var:
        // A variable carries its memory kind and a 4-digit address, for example ", RAM, $0060".
        Emit("VAR", d, Clause(d.type, line), (d.eeprom ? ", EEPROM, " : ", RAM, ") + Hex(d.address, 4));
        break;
      case TDeclKind::Const: {
        TClause clause = d.type >= 0 ? Clause(d.type, line) : TClause{};
        // A constant without a declared type takes its clause from its value: a 5-character string
        // gives "STRING, 5" and the integer 300 gives WORD.
        if (d.type < 0) {
          clause.head = d.value.kind == TConstValue::Kind::Str ? "STRING, " + std::to_string(d.value.s.size())
                                                               : KeywordOfValue(d.value);
        }
        // A flash constant shows a 6-digit address; any other constant carries its value inline as
        // IMM.
        if (d.romConst) {
          Emit("CONST", d, clause, ", ROM, " + Hex(d.address, 6));
        } else {
          Emit("CONST", d, clause, ", IMM, " + ValueText(d.value));
        }
        break;
      }
      // Only TYPE declarations pass defining, so only they write out enumeration members.
      case TDeclKind::Type: Emit("TYPE", d, Clause(d.type, line, true), ""); break;
      default:
        if (IsRoutine(d.kind)) Routine(index, scope);
        break;
    }
  }

  static std::string DeclText(const TDecl& d) {
    // Trailing semicolons are stripped so that the comment line has exactly one before the line
    // number.
    std::string text = d.declText;
    while (!text.empty() && text.back() == ';') text.pop_back();
    return text;
  }

  void Routine(int index, Scope scope) {
    const TDecl& d = Decl(index);
    const std::string line = Line(d.pos);
    const std::string comment = "COMMENT   " + DeclText(d) + ";" + std::to_string(d.pos.line) + ";;";
    // An interface entry writes only the header line and the comment line, with no parameters,
    // locals or ENDPROC.
    if (scope == Scope::Interface) {
      FLines(std::string(d.kind == TDeclKind::Func ? "X_FUNC " : "X_PROC ") + d.name + line);
      FLines(comment);
      return;
    }
    const bool process = d.kind == TDeclKind::Process;
    FLines(std::string(process ? "PROCESS " : d.kind == TDeclKind::Func ? "FUNC " : "PROC ") + d.name + line);
    FLines(comment);
    // Parameters are written first, then locals, each with its own source line.
    for (const std::vector<int>* list : {&d.params, &d.locals}) {
      for (int local : *list) {
        const TDecl& l = Decl(local);
        const std::string localLine = Line(l.pos);
        const TClause clause = Clause(l.type, localLine);
        switch (l.kind) {
          case TDeclKind::Param:
          case TDeclKind::Var:
            // A process's variables get a RAM address with 4 digits; a routine's variables get a
            // 2-digit address.
            if (process)
              Emit("PLOCALV", l, clause, ", RAM, " + Hex(l.address, 4));
            else
              Emit("LOCALV", l, clause, ", " + Hex(l.address, 2));
            break;
          case TDeclKind::VarParam: Emit(process ? "PLOCALV" : "LOCALP", l, clause, ", " + Hex(l.address, 2)); break;
          case TDeclKind::Const: {
            // An untyped local constant takes its keyword from its value, as a module-level
            // constant does, but only a process writes its IMM value.
            TClause c = l.type >= 0 ? clause : TClause{KeywordOfValue(l.value), {}, false};
            if (l.type < 0 && l.value.kind == TConstValue::Kind::Str)
              c.head = "STRING, " + std::to_string(l.value.s.size());
            Emit(process ? "PLOCALC" : "LOCALC", l, c, process ? ", IMM, " + ValueText(l.value) : std::string());
            break;
          }
          case TDeclKind::Type: Emit(process ? "PLOCALT" : "LOCALT", l, clause, ""); break;
          default: break;
        }
      }
    }
    FLines("ENDPROC");
  }

  void CodePart() {
    FLines(".CODESTART");
    const TModule& program = FModel.modules[static_cast<std::size_t>(FModel.program)];
    std::map<int, std::vector<const TLineMark*>> byRoutine;
    // Groups the marks by routine index. Index -1 holds the marks of statement parts, and std::map
    // keeps the routine indexes in ascending order.
    for (const TLineMark& mark : FOut.layout.marks) byRoutine[mark.routine].push_back(&mark);
    std::string unit, file;
    // UNIT and FILE records are written only when the name differs from the last one written, so
    // consecutive lines from one file share a single FILE record.
    auto unitRecord = [&](const std::string& name) {
      if (name != unit) FLines("UNIT " + name);
      unit = name;
    };
    auto fileRecord = [&](int index) {
      const std::string name = FileName(index);
      if (name != file) FLines("FILE " + name);
      file = name;
    };
    auto lines = [&](const std::vector<const TLineMark*>& marks) {
      for (const TLineMark* mark : marks) {
        fileRecord(mark->pos.file);
        FLines("LINE " + std::to_string(mark->pos.line) + " " + Hex(mark->address, 4) + " " +
               std::to_string(mark->asmLine));
      }
    };
    // The statement parts, module by module.
    for (std::size_t m = 0; m < FModel.modules.size(); ++m) {
      std::vector<const TLineMark*> marks;
      // Only the marks of statement parts are filtered here. A module with none of them writes
      // nothing, not even its UNIT record.
      for (const TLineMark* mark : byRoutine[-1])
        if (mark->module == static_cast<int>(m)) marks.push_back(mark);
      if (marks.empty()) continue;
      unitRecord(FModel.modules[m].name);
      lines(marks);
    }
    for (int index : FOut.layout.routines) {
      const TDecl& d = Decl(index);
      unitRecord(d.module < 0 ? program.name : FModel.modules[static_cast<std::size_t>(d.module)].name);
      fileRecord(d.pos.file >= 0 ? d.pos.file : program.file);
      FLines("FUNC " + d.name + " 0 " + Hex(d.address, 4));
      // A routine with a negative module index gets a frame of 0.
      FLines("FRAME " + std::to_string(d.module < 0 ? 0 : FrameSize(d)));
      FLines("ENTRY");
      lines(byRoutine[index]);
      // The end address is the start plus the size minus 2: a routine at $0100 of 20 bytes gives
      // $0112.
      FLines("ENDFUNC " + d.name + " " + Hex(d.address + d.size - 2, 4));
    }
    for (const TDecl& d : FModel.decls) {
      if (d.kind != TDeclKind::Const || !d.romConst || d.module < 0) continue;
      FLines("SYM " + FModel.modules[static_cast<std::size_t>(d.module)].name + "." + UpperCaseAscii(d.name) + ", " +
             Hex(d.address, 4));
    }
    // Without a device description 8192 bytes of flash are assumed, so ROMEND is $1FFF.
    const int64_t flash = FOut.c.device ? FOut.c.device->flash : 8192;
    FLines(".ROMSTART $0000");
    FLines(".ROMEND " + Hex(flash - 1, 4));
    FLines(".ROMCONST " + Hex(FOut.layout.romConstStart, 4));
    FLines(".SECTION CODE $0000 " + Hex(FOut.layout.codeSize, 4));
    FLines(".SECTION VECTTAB $0000 " + Hex(FOut.layout.vectorTableSize, 4));
    if (FOut.layout.romConstSize > 0)
      FLines(".SECTION ROMCONST " + Hex(FOut.layout.romConstStart, 4) + " " + Hex(FOut.layout.romConstSize, 4));
  }

  int64_t FrameSize(const TDecl& d) const {
    // The frame reaches one past the highest address of any variable or parameter: addresses 0, 3
    // and 1 give a frame of 4.
    int64_t bytes = 0;
    for (const std::vector<int>* list : {&d.params, &d.locals})
      for (int local : *list) {
        const TDecl& l = Decl(local);
        if (l.kind == TDeclKind::Var || l.kind == TDeclKind::Param || l.kind == TDeclKind::VarParam)
          bytes = std::max(bytes, l.address + 1);
      }
    return bytes;
  }

  const TOutputContext& FOut;
  const TProjectModel& FModel;
  TLines FLines;
};

// Writes sections and entries in the order given, each section as a [name] line followed by
// key=value lines.
std::string IniText(
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>& sections) {
  TLines w;
  for (const auto& [section, entries] : sections) {
    w("[" + section + "]");
    for (const auto& [key, value] : entries) w(key + "=" + value);
  }
  return w.Take();
}

}  // namespace

std::string SymbolFileName(const TProjectInput& project, const std::string& path) {
  // A path inside the project folder is written relative to it, with the folder matched as a plain
  // text prefix. With folder "src/", the path "src/main.pas" gives "main.pas".
  if (!project.folder.empty() && path.starts_with(project.folder)) return path.substr(project.folder.size());
  return path;
}

std::string SymbolFileText(const TOutputContext& out) { return TSymbolWriter(out).Run(); }

std::string EnumerationFileText(const TOutputContext& out) {
  // One section per source file, named without folder and extension; a member per key.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> sections;
  std::vector<std::string> order;
  // Only module-level enumeration type declarations count. The map collects the members of every
  // such type under its file's base name, and order keeps the sections in the order they were
  // first seen.
  for (const TDecl& d : out.c.model.decls) {
    if (d.module < 0 || d.kind != TDeclKind::Type || d.type < 0) continue;
    const TTypeSpec& t = out.c.model.types[static_cast<std::size_t>(d.type)];
    if (t.kind != TTypeKind::Enum) continue;
    const std::string section = BaseName(out.c.sources.File(d.pos.file).path);
    if (!sections.contains(section)) order.push_back(section);
    for (const TEnumMember& m : t.members) sections[section].emplace_back(m.name, std::to_string(m.value));
  }
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> ordered;
  for (const std::string& section : order) ordered.emplace_back(section, sections[section]);
  return IniText(ordered);
}

namespace {

// A constant of the main program that sets the controller up ("UART0_BAUD = 9600;").
std::optional<int64_t> SetupConstant(const TCompilation& c, std::string_view name) {
  // Searches the program's own module-level integer constants, matching the name without regard to
  // case; the first match in declaration order wins.
  for (const TDecl& d : c.model.decls)
    if (d.kind == TDeclKind::Const && d.module == c.model.program && d.owner < 0 &&
        d.value.kind == TConstValue::Kind::Int && EqualsNoCase(d.name, name))
      return d.value.i;
  return std::nullopt;
}

// The error of a classic UART's baud rate: the divider of clock / 16 is rounded to whole
// steps, so the rate the UART runs at differs from the one asked for.
double BaudError(int64_t clock, int64_t baud) {
  // With clock 8000000 and baud 9600 the divider is 52.08, rounded to 52. The actual rate is then
  // 9615.38, an error of 0.16 percent. The divider is kept at 1 or more, so a very high rate never
  // divides by zero.
  const int64_t divider =
      std::max<int64_t>(1, std::llround(static_cast<double>(clock) / (16.0 * static_cast<double>(baud))));
  const double actual = static_cast<double>(clock) / (16.0 * static_cast<double>(divider));
  return (actual / static_cast<double>(baud) - 1.0) * 100.0;
}

std::string TwoDecimals(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

std::string ReportFileText(const TOutputContext& out) {
  const TDevice* device = out.c.device;
  // Without a device description the report assumes RAM from $100 to $4FF, an 8000000 Hz clock and
  // EEPROM ending at 511.
  const int64_t ramStart = device ? device->ramStart : 0x100, ramEnd = device ? device->ramEnd : 0x4FF;
  const int64_t clock = device ? device->clock : 8000000;
  const bool xmega = device && device->xmega;
  auto n = [](int64_t v) { return std::to_string(v); };
  // SysEnd through UsrEnd and the external data range are fixed numbers. Only the internal RAM
  // range, the RAM and EEPROM in use and the CPU entries come from the device and the layout.
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> sections = {
      {"RAM",
       {{"SysEnd", "5"},
        {"DataEnd", "25"},
        {"UsrStart", "6"},
        {"UsrEnd", "15"},
        {"iDataStart", n(ramStart)},
        {"iDataEnd", n(ramEnd)},
        {"iUsrEnd", n(out.layout.ramUsedEnd)},
        {"xDataStart", "0"},
        {"xDataEnd", "0"},
        {"xUsrEnd", "0"}}},
      {"EEprom",
       {{"EEpromStart", "0"},
        {"UsrEEpromEnd", n(out.layout.eepromUsedEnd - 1)},
        {"EEpromEnd", n(device ? device->eeprom - 1 : 511)}}},
      {"CPU",
       {{"XMega", xmega ? "True" : "False"},
        {"Clock", n(clock)},
        {"PeriphClock2", n(xmega ? clock : 0)},
        {"PeriphClock4", n(xmega ? clock : 0)}}},
  };
  // The UARTs and DMA channels the program sets up with its constants "<UART>_BAUD" (0: a
  // XMEGA UART as master SPI) and "DMA_CHANNELS" (a bit per channel).
  if (xmega) {
    // A XMEGA UART without its constant reports a baud rate of -1.
    for (const char* uart : {"UARTC0", "UARTC1", "UARTD0", "UARTD1", "UARTE0", "UARTE1", "UARTF0", "UARTF1"})
      sections.push_back({uart, {{"BaudRate", n(SetupConstant(out.c, std::string(uart) + "_BAUD").value_or(-1))}}});
    const int64_t dma = SetupConstant(out.c, "DMA_CHANNELS").value_or(0);
    // Bit n of DMA_CHANNELS marks channel n as used, so a value of 5 marks channels 0 and 2.
    for (int channel = 0; channel < 4; ++channel)
      sections.push_back({"DMAchan" + n(channel), {{"used", (dma >> channel) & 1 ? "True" : "False"}}});
  } else {
    for (const char* uart : {"UART0", "UART1", "UART2", "UART3"}) {
      // A classic UART whose constant is missing or negative reports a rate of 0 and an error of
      // "0". A positive rate gets its error with two decimals, for example "0.16".
      const int64_t baud = std::max<int64_t>(0, SetupConstant(out.c, std::string(uart) + "_BAUD").value_or(0));
      sections.push_back(
          {uart, {{"BaudRate", n(baud)}, {"BaudErr", baud > 0 ? TwoDecimals(BaudError(clock, baud)) : "0"}}});
    }
  }
  return IniText(sections);
}

std::string OptimiserReportText(const TOutputContext& out) {
  TLines w;
  // Each routine in the layout gives its name, its size before optimisation and its final size.
  // Removed routines follow with their earlier size and REMOVED. unoptimisedSize is indexed by
  // declaration index and must cover every routine listed.
  for (int index : out.layout.routines) {
    const TDecl& d = out.c.model.decls[static_cast<std::size_t>(index)];
    const int64_t before = out.layout.unoptimisedSize[static_cast<std::size_t>(index)];
    w(d.name + "," + std::to_string(before) + "," + std::to_string(d.size));
  }
  for (int index : out.layout.removed) {
    const TDecl& d = out.c.model.decls[static_cast<std::size_t>(index)];
    w(d.name + "," + std::to_string(out.layout.unoptimisedSize[static_cast<std::size_t>(index)]) + ",REMOVED");
  }
  return w.Take();
}

std::string SymbolListText(const TOutputContext& out) {
  // Fixed columns: the name (1-31), the memory letter (32), the type (34-47), the address
  // from column 48, then the size and the unit.
  TLines w;
  const std::vector<int64_t>& sizes = out.c.typeSizes;
  auto pad = [](std::string s, std::size_t width) {
    // A value as wide as the column or wider is cut to one less than the width, so at least one
    // blank always separates it from the next column.
    if (s.size() >= width) s = s.substr(0, width - 1);
    s.append(width - s.size(), ' ');
    return s;
  };
  for (const TDecl& d : out.c.model.decls) {
    // Lists only module-level declarations that belong to a module, and of those only variables
    // and flash constants.
    if (d.module < 0 || d.owner >= 0) continue;
    const bool ramVar = d.kind == TDeclKind::Var;
    const bool romConst = d.kind == TDeclKind::Const && d.romConst;
    if (!ramVar && !romConst) continue;
    const std::string unit = out.c.model.modules[static_cast<std::size_t>(d.module)].name;
    // Without a type the size is the string length plus one, so "hello" gives 6.
    const int64_t size =
        d.type >= 0 ? sizes[static_cast<std::size_t>(d.type)] : static_cast<int64_t>(d.value.s.size() + 1);
    w(pad(d.name, 31) +
      (!ramVar    ? "F"
       : d.eeprom ? "E"
                  : "I") +
      " " + pad(ramVar ? "VAR" : "CONST", 14) + Hex(d.address, 4).substr(1) + " " + std::to_string(size) + " " + unit);
  }
  return w.Take();
}

std::string ProjectInfoText(const TOutputContext& out) {
  std::vector<std::pair<std::string, std::string>> units;
  // Each unit module is listed with its full source path, in model order.
  for (const TModule& m : out.c.model.modules)
    if (m.isUnit) units.emplace_back(m.name, out.c.sources.File(m.file).path);
  const TDevice* device = out.c.device;
  // Without a device description the clock is 8000000, VCC is 50 and the CPU name comes from the
  // project.
  return IniText({
      {"Files", {{"Main", out.project.mainFile}}},
      {"SPECS",
       {{"Clock", std::to_string(device ? device->clock : 8000000)},
        {"VCC", std::to_string(device ? device->vcc : 50)},
        {"CPUname", device ? device->name : out.project.cpuName}}},
      {"Units", units},
  });
}

std::string ListingText(const TOutputContext& out) {
  TLines w;
  // The layout's listing lines are copied unchanged, each ending with CR LF.
  for (const std::string& line : out.layout.listing) w(line);
  return w.Take();
}

}  // namespace zarvo::standin
