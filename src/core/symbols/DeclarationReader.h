#pragma once
// The declaration part of a symbol file: a small state machine over the scope of the
// lines (system part, unit interfaces, unit implementations, the program) that enters
// every declaration and routine in its tables and trees.
#include "core/symbols/ReadContext.h"

namespace zarvo {

// Reads the lines before the code part, then retries the types still pending.
void ReadDeclarations(TReadContext& ctx);

}  // namespace zarvo
