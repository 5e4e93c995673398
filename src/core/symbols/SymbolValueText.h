#pragma once
// The text of an identifier's value, as the trees and the hover hints show it.
#include <string>

#include "core/symbols/SymbolRecords.h"

namespace zarvo {

// vAdr in the record's type and display mode: decimal for mtDec, else hexadecimal with a
// "$" and upper-case digits; characters, truth values, floats, 32.32 fixed point, bit
// sets and enumerations by name; "..." for types without a single value.
std::string FormatSymbolValue(const tSymbDef& record);

}  // namespace zarvo
