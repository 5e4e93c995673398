#pragma once
// The declaration scanner: reads the program and the units it uses, in the order they
// must be compiled, into the model: every declaration with its type, value and position,
// the statement parts line by line with the names they mention, and the faults it sees
// on the way (unbalanced blocks, unknown units and include files, unterminated strings
// and comments, a missing final "end.", names declared twice in one scope).
//
// Its parts: ModuleFiles (finding files, the compile order), TokenStream (tokens with
// include files spliced in), ScanContext (what the parts share), TypeParser,
// DeclarationParser (const, var and type sections), RoutineParser, StatementParser and
// ModuleParser (programs, units and their uses clauses).
#include "Compilation.h"

namespace zarvo::standin {

void ScanProject(TCompilation& c, const TFileFinder& finder, int mainFile);

}  // namespace zarvo::standin
