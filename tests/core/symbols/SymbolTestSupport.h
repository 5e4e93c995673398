#pragma once
// The hand-written ".u" fixtures of these tests, loaded through the shared symbol host.
#include <string>

#include "support/SymbolLoad.h"

namespace zarvo::testing {

inline std::string SymbolFixture(const std::string& name) { return std::string(ZARVO_SYMBOL_FIXTURES) + "/" + name; }

}  // namespace zarvo::testing
