// The beautifier over generated programs of growing size: the time must grow with the
// text, not faster (the complexity line should read N). Free Pascal's ptop, when
// installed, formats the same programs for comparison.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/beautifier/CodeFormatterEngine.h"

namespace {

// A program of about `count` lines: procedures with declarations, nested statements,
// a case block, an assembler block and comments.
std::vector<std::string> GeneratedProgram(int count) {
  std::vector<std::string> lines = {
      "program Big;", "", "var", "  Counter, Value : word;", "  Flags : array[0..7] of byte;", ""};
  for (int i = 0; static_cast<int>(lines.size()) < count - 3; ++i) {
    const std::string n = std::to_string(i);
    for (const std::string& line : std::vector<std::string>{"procedure Proc" + n + "(a: byte; b: word);",
                                                            "var",
                                                            "  i, j : byte;",
                                                            "  t : TList<TPair<A, B>>;",
                                                            "begin",
                                                            "  for i := 0 to 10 do",
                                                            "    Value := Value + a * " + n + " - $ff;",
                                                            "    if Value > 100 then",
                                                            "      Counter := -1;   // wrap",
                                                            "    elsif Value = 3 then",
                                                            "      Flags[i] := Lo(Value);",
                                                            "    else",
                                                            "      Inc(Counter);",
                                                            "    endif;",
                                                            "  endfor;",
                                                            "  case a of",
                                                            "    1: b := 2;",
                                                            "    |",
                                                            "    100: b := 3;",
                                                            "  endcase;",
                                                            "  asm",
                                                            "    ldi r16, " + n,
                                                            "  endasm;",
                                                            "end;",
                                                            ""})
      lines.push_back(line);
  }
  lines.insert(lines.end(), {"begin", "  Proc0(1, 2);", "end."});
  return lines;
}

void Format(benchmark::State& state, const std::vector<std::string>& source) {
  for (auto _ : state) {
    std::vector<std::string> lines = source;
    zarvo::TCodeFormatterEngine engine;
    if (!engine.Execute(lines)) state.SkipWithError("not formatted");
    benchmark::DoNotOptimize(lines);
  }
  state.SetComplexityN(state.range(0));
}

void BM_FormatProgram(benchmark::State& state) { Format(state, GeneratedProgram(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_FormatProgram)
    ->Arg(12'500)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Commas between comparisons, where every comma asks whether type arguments go on: one
// line of `range` groups.
void BM_FormatLongTypeArgumentList(benchmark::State& state) {
  std::string list = "  x: T<";
  for (int i = 0; i < state.range(0); ++i) list += " < , a" + std::to_string(i % 100) + " ,";
  Format(state, {"program P;", "var", list + ";", "begin", "end."});
}
BENCHMARK(BM_FormatLongTypeArgumentList)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The same programs through ptop, as a separate process on files.
void BM_PtopProgram(benchmark::State& state) {
  if (std::system("command -v ptop >/dev/null 2>&1") != 0) {
    state.SkipWithError("ptop is not installed (Debian package fp-utils)");
    return;
  }
  namespace fs = std::filesystem;
  const fs::path in = fs::temp_directory_path() / "zarvo-bench-ptop.pas";
  const fs::path out = fs::temp_directory_path() / "zarvo-bench-ptop.out";
  {
    std::FILE* file = std::fopen(in.c_str(), "wb");
    for (const std::string& line : GeneratedProgram(static_cast<int>(state.range(0))))
      std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
  }
  const std::string command = "ptop " + in.string() + " " + out.string() + " >/dev/null 2>&1";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("ptop failed");
  state.SetComplexityN(state.range(0));
  fs::remove(in);
  fs::remove(out);
}
BENCHMARK(BM_PtopProgram)
    ->Arg(12'500)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oN);

}  // namespace
