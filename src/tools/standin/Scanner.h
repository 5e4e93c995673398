#pragma once
// The declaration scanner: reads the program and the units it uses, in the order they
// must be compiled, into the model: every declaration with its type, value and position,
// the statement parts line by line with the names they mention, and the faults it sees
// on the way (unbalanced blocks, unknown units and include files, unterminated strings
// and comments, a missing final "end.", names declared twice in one scope).
#include "Compilation.h"

namespace zarvo::standin {

// Records nested deeper than this are refused; so are more includes inside each other,
// and more include directives in one module (include files that each include the next
// several times would otherwise be read a number of times that grows with every level).
inline constexpr int kMaxTypeDepth = 32;
inline constexpr int kMaxIncludeDepth = 16;
inline constexpr int kMaxIncludes = 1024;

void ScanProject(TCompilation& c, const TFileFinder& finder, int mainFile);

}  // namespace zarvo::standin
