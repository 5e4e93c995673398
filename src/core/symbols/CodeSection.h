#pragma once
// The code part of a symbol file: the line map of every source file and the entry
// addresses of the routines.
#include "core/symbols/ReadContext.h"

namespace zarvo {

// Reads from the ".CODESTART" line to the end. A FUNC record naming no known routine
// is reported and ends the code part.
void ReadCodeSection(TReadContext& ctx);

}  // namespace zarvo
