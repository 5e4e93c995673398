#pragma once
// Large symbol files for benchmarks: what the compiler writes for a big project, with a
// system part, a program and its units, every kind of declaration, routines with their
// locals, ROM constants with SYM records, the line records of the code part and a
// memory map.
#include <cstdint>
#include <string>

namespace zarvo {

struct TSymbolFileShape {
  int32_t Identifiers = 20000;  // declarations in the tables, routines included
  int32_t Units = 100;
  int32_t Lines = 200000;  // lines of the whole file; the code part fills up
  uint32_t Seed = 1;
};

// The file's text, with "\r\n" line breaks. The same shape gives the same text.
std::string GenerateSymbolFile(const TSymbolFileShape& shape = {});

}  // namespace zarvo
