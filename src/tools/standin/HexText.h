#pragma once
// Addresses and values as the toolchain's files write them: "$" and upper-case hex digits.
#include <cstdint>
#include <cstdio>
#include <string>

namespace zarvo::standin {

inline std::string Hex(int64_t value, int digits) {
  char text[24];
  std::snprintf(text, sizeof text, "$%0*llX", digits, static_cast<unsigned long long>(value));
  return text;
}

}  // namespace zarvo::standin
