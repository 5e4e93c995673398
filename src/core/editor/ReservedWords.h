#pragma once
// The dialect's reserved words and the role each one plays in a statement. The editor's
// styling asks this table for every identifier; the beautifier reads the roles.
#include <span>
#include <string_view>

namespace zarvo {

// Roles of tokens. Only some of them belong to words; the beautifier gives the others to
// symbols, comments and line starts. The order is fixed.
enum TReservedType : int {
  rtNothing,
  rtReserved,
  rtOper,
  rtDirective,
  rtIf,
  rtDo,
  rtWhile,
  rtOn,
  rtConst,
  rtVar,
  rtType,
  rtProperty,
  rtProcedure,
  rtAsm,
  rtEndASM,
  rtTry,
  rtExcept,
  rtEnd,
  rtEndIf,
  rtEndCase,
  rtEndWith,
  rtEndWhile,
  rtEndFor,
  rtEndtry,
  rtEndLoop,
  rtEndPipe,
  rtBegin,
  rtCase,
  rtOf,
  rtLineFeed,
  rtColon,
  rtSemiColon,
  rtThen,
  rtClass,
  rtClassDecl,
  rtProgram,
  rtRepeat,
  rtUntil,
  rtRecord,
  rtVisibility,
  rtElse,
  rtElsIf,
  rtIfElse,
  rtInterface,
  rtImplementation,
  rtLeftBr,
  rtRightBr,
  rtLeftHook,
  rtRightHook,
  rtMathOper,
  rtAssignOper,
  rtMinus,
  rtPlus,
  rtLogOper,
  rtEquals,
  rtForward,
  rtDefault,
  rtInitialization,
  rtfinalization,
  rtComma,
  rtUses,
  rtLabel,
  rtProcDeclare,
  rtFuncDirective,
  rtAbsolute,
  rtComment,
  rtRecCase,
  rtDot,
  rtCompIf,
  rtDotDot,
  rtUnit,
  rtCompElse,
  rtCompEndif,
  rtWord64
};

struct TReservedWord {
  std::string_view word;  // lower case
  TReservedType type;
};

// Every reserved word once, grouped by role.
std::span<const TReservedWord> ReservedWords();

// The role of `word` in any letter case; rtNothing when the word is not reserved.
TReservedType ReservedTypeOf(std::string_view word);
bool IsReservedWord(std::string_view word);

}  // namespace zarvo
