#pragma once
// One declaration of the symbol file's declaration part: name, type, memory clause, and
// the further lines of arrays, enumerations, records and pipes.
#include <cstdint>

#include "core/symbols/ReadContext.h"

namespace zarvo {

// Parses the declaration on line `index` into record with the given kind. A declaration
// that reads further lines leaves index on the last of them. False when its type name was
// not declared yet; it is then queued for a retry unless this is one.
bool ParseDeclaration(TReadContext& ctx, int32_t& index, tTypDesc kind, pSymbDef record);

// Parses the queued declarations again, newest first, each with its own unit's table;
// the entries whose type is found now are done.
void RetryPendingTypes(TReadContext& ctx);
// After the last retry: the entries still waiting take the file of that retry.
void FinishPendingTypes(TReadContext& ctx);

}  // namespace zarvo
