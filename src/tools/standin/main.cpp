// zarvo-standin: the stand-in toolchain program. See StandinRun.h for its arguments.
#include <iostream>
#include <string>
#include <vector>

#include "StandinRun.h"
#include "core/common/Paths.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return zarvo::standin::RunStandin(arguments, zarvo::ProgramFolder(), std::cerr);
}
