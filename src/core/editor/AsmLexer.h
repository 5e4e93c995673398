#pragma once
// Assembler text, in the listings the compiler writes and in the assembler blocks of
// sources.
#include <string_view>

#include "core/editor/LineCursor.h"

// Shared by the line lexers only.
namespace zarvo::lexing {

// The kinds given to mnemonics and names, and to other symbols.
struct TAsmStyle {
  TTokenKind word;
  TTokenKind symbol;
};

// r0..r31 and the pointer registers X, Y and Z, in any letter case.
bool IsAsmRegister(std::string_view word);

// Reads one assembler token at the cursor, which stands on neither a blank nor a comment.
// A word directly followed by ":" is a label when `statementStart` is set.
void TakeAsmToken(TLineCursor& cursor, const TAsmStyle& style, bool statementStart);

}  // namespace zarvo::lexing
