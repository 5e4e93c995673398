#pragma once
// Runs a program to its end and tells what it cost, as the system accounts for the child:
// the benchmarks that compare our tools with other programs run both as processes.
// POSIX only, like the benchmarks that use it.
#include <string>
#include <vector>

namespace zarvo::bench {

struct TChildRun {
  int exitCode = -1;  // -1: did not start or did not exit normally
  double cpuSeconds = 0;
  double peakMiB = 0;
};

// Runs `argv` (the program found on PATH unless it names a path) through zarvo_measure,
// with its standard output written to `outputFile` and its error output thrown away.
TChildRun RunChild(const std::vector<std::string>& argv, const std::string& outputFile);

// Whether a program of that name is on PATH.
bool OnPath(const std::string& program);

}  // namespace zarvo::bench
