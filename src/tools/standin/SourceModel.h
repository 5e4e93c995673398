#pragma once
// What the stand-in learns from the sources: the files read, the types, the declarations
// with their positions, the program and its units, and the references made in code.
// Everything lives in flat pools addressed by index, so deep sources build no deep
// object trees.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarvo::standin {

// A place in a source: file index, 1-based line and the byte offset in that line (the
// column is counted in characters only when a message is written).
struct TSourcePos {
  int file = -1;
  int line = 0;
  std::size_t byte = 0;
};

enum class TTypeKind { Simple, Named, Array, Record, Enum, Pointer, String, Set };

struct TEnumMember {
  std::string name;
  TSourcePos pos;
  int64_t value = 0;
  bool explicitValue = false;
};

struct TTypeSpec {
  TTypeKind kind = TTypeKind::Simple;
  std::string keyword;  // Simple, and Pointer to a simple type: "BYTE", "WORD", ...
  std::string name;     // Named, Pointer to a user type, Set: the type named
  TSourcePos namePos;
  int target = -1;                                // Named, Pointer to a user type, Set: the type's declaration
  int64_t length = 0;                             // String: its length
  std::vector<std::pair<int64_t, int64_t>> dims;  // Array: first index and count per dimension
  int element = -1;                               // Array: the element type
  std::vector<int> fields;                        // Record: declarations of kind Field
  std::vector<TEnumMember> members;               // Enum
};

enum class TDeclKind { Const, Var, Type, Proc, Func, Process, Interrupt, Param, VarParam, Field };

inline bool IsRoutine(TDeclKind kind) {
  return kind == TDeclKind::Proc || kind == TDeclKind::Func || kind == TDeclKind::Process ||
         kind == TDeclKind::Interrupt;
}

struct TConstValue {
  enum class Kind { None, Int, Float, Char, Bool, Str };
  Kind kind = Kind::None;
  int64_t i = 0;
  double f = 0;
  std::string s;
};

// One source line of a body that produces code, with the names it mentions.
struct TCodeLine {
  TSourcePos pos;
  std::vector<std::string> refs;
  bool assigns = false;  // holds ":="
  bool jumps = false;    // closes a loop or a branch
};

struct TDecl {
  TDeclKind kind = TDeclKind::Var;
  std::string name;
  TSourcePos pos;
  int type = -1;          // the declared type (a function's result type)
  TConstValue value;      // constants
  bool romConst = false;  // a constant that lives in flash (strings and tables)
  bool eeprom = false;    // a static variable of an "eeprom" section
  int module = -1;        // -1: the system library
  int owner = -1;         // routine of a parameter or local
  bool exported = false;  // in a unit's interface
  bool forward = false;   // a header whose body comes later
  int definition = -1;    // interface or forward header: the routine with the body
  int header = -1;        // a routine with a body: its interface or forward header
  std::string declText;   // a routine's declaration as written
  std::vector<int> params, locals;
  std::vector<TCodeLine> code;
  TSourcePos bodyEnd;  // the "end" that closes the body
  bool hasBody = false;
  bool used = false;       // mentioned by code other than its own body
  bool reachable = false;  // called, directly or not, from the program, an interrupt or a process
  // Filled by the layout.
  int64_t address = 0;  // RAM address of a static variable, code byte address of a routine,
                        // flash address of a ROM constant, frame offset of a local
  int64_t size = 0;     // code bytes of a routine, or data bytes
};

struct TModule {
  std::string name;
  bool isUnit = false;
  int file = -1;
  TSourcePos namePos;
  std::vector<std::pair<std::string, TSourcePos>> uses;
  std::vector<int> usedModules;     // resolved uses, in order
  std::vector<int> interfaceDecls;  // a unit's interface
  std::vector<int> implDecls;       // a unit's implementation, or the program's declarations
  std::vector<TCodeLine> mainCode;  // the program's statement part
  TSourcePos mainEnd;
};

// A name mentioned in code or in a declaration, and where it was mentioned from.
struct TReference {
  std::string name;
  TSourcePos pos;
  int module = -1;
  int routine = -1;  // -1: module level or the program's statement part
};

struct TSourceFile;

struct TProjectModel {
  std::vector<TTypeSpec> types;
  std::vector<TDecl> decls;
  std::vector<TModule> modules;  // units in the order they are compiled, the program last
  std::vector<int> systemDecls;
  std::vector<TReference> references;
  int program = -1;  // index of the program in modules
};

}  // namespace zarvo::standin
