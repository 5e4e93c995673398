// The INI store reads the whole file on every call; these show what that costs on the
// files the system really has: a large one, and a project file worked on by a session.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/settings/IniEditor.h"

namespace {
namespace fs = std::filesystem;

// A file of `entries` keys spread over sections of 50, removed again at the end.
class TBenchFile {
 public:
  TBenchFile(const char* name, int entries) : path_((fs::temp_directory_path() / name).string()) {
    std::string text;
    for (int i = 0; i < entries; ++i) {
      if (i % 50 == 0) text += "\n[Section" + std::to_string(i / 50) + "]\n";
      text += "Entry" + std::to_string(i) + "=" + "C:\\Projects\\Sample\\file" + std::to_string(i) + ".src\n";
    }
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    ini_.SetFileLocation(zarvo::TFileLocation::PathInFileName);
    ini_.SetFileName(path_);
  }
  ~TBenchFile() { fs::remove(path_); }
  zarvo::TIniEditor& Ini() { return ini_; }

 private:
  std::string path_;
  zarvo::TIniEditor ini_;
};

void BM_ReadStrIn2000EntryFile(benchmark::State& state) {
  TBenchFile file("zarvo-bench-2000.ini", 2000);
  for (auto _ : state) benchmark::DoNotOptimize(file.Ini().ReadStr("Section39", "Entry1999", ""));
}
BENCHMARK(BM_ReadStrIn2000EntryFile)->Unit(benchmark::kMicrosecond);

// 300 reads and 100 writes on a 300-entry project file, as loading and saving a project does.
void BM_ProjectSession(benchmark::State& state) {
  TBenchFile file("zarvo-bench-project.ini", 300);
  int round = 0;
  for (auto _ : state) {
    for (int i = 0; i < 300; ++i) {
      const std::string key = "Entry" + std::to_string(i);
      benchmark::DoNotOptimize(file.Ini().ReadStr("Section" + std::to_string(i / 50), key, ""));
      if (i % 3 == 0) file.Ini().WriteInt("Section" + std::to_string(i / 50), key, round * 1000 + i);
    }
    ++round;
  }
}
BENCHMARK(BM_ProjectSession)->Unit(benchmark::kMillisecond);

}  // namespace
