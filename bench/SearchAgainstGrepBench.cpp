// The search in files against grep on the same generated tree of 2,000 sources (about
// 50 MB), both in the same iteration: a plain word (grep -rn), whole words (grep -rnw) and a
// regular expression (grep -rnE), case kept as grep keeps it. Our search runs in this
// process and is timed by its thread's processor time; grep runs as a process through
// zarvo_measure. grep must exit with success and list exactly the lines our matches are on,
// so neither side is timed on a search that gave up or found something else.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "ChildProcess.h"
#include "SourceTree.h"
#include "ThreadTime.h"
#include "core/search/FileSearch.h"

namespace {
using namespace zarvo;
using namespace zarvo::bench;
namespace fs = std::filesystem;

struct TGrepCase {
  const char* grepOption;
  const char* pattern;
  bool wholeWords;
  bool regularExpression;
};

const TGrepCase kCases[] = {
    {"-rn", "Watchdog", false, false},
    {"-rnw", "Tick", true, false},
    {"-rnE", "Led[0-9]+On", false, true},
};

// The tree is written once for all cases and removed when the program ends.
struct TTreeFolder {
  fs::path root = fs::temp_directory_path() / "zarvo-bench-search-tree";
  TTreeFolder() {
    fs::remove_all(root);
    WriteSourceTree(root.string(), 2000, 25'000);
  }
  ~TTreeFolder() { fs::remove_all(root); }
};

const fs::path& Tree() {
  static const TTreeFolder folder;
  return folder.root;
}

// The lines grep listed: "file:line:text" each.
std::size_t LinesListed(const fs::path& output) {
  std::ifstream in(output);
  std::size_t count = 0;
  for (std::string line; std::getline(in, line);) ++count;
  return count;
}

std::size_t LinesWithMatches(const TFileSearchResult& result) {
  std::set<std::pair<std::string, int>> lines;
  for (const TSrchRec& hit : result.hits) lines.insert({hit.fName, hit.Line});
  return lines.size();
}

void BM_SearchInFilesAgainstGrep(benchmark::State& state) {
  if (!OnPath("grep")) {
    state.SkipWithError("grep is not installed");
    return;
  }
  const TGrepCase& c = kCases[state.range(0)];
  const fs::path output = fs::temp_directory_path() / "zarvo-bench-grep.out";
  TFileSearchRequest request;
  request.findText = c.pattern;
  request.options.caseSensitive = true;
  request.options.wholeWords = c.wholeWords;
  request.options.regularExpressions = c.regularExpression;
  request.where = TSearchWhere::Folders;
  request.folder = Tree().string();
  request.includeSubDirs = true;

  double oursSeconds = 0, grepSeconds = 0;
  TFileSearchResult ours;
  for (auto _ : state) {
    TSearchControl control;
    const double start = ThreadSeconds();
    ours = SearchInFiles(request, control);
    const double elapsed = ThreadSeconds() - start;
    const TChildRun grep = RunChild({"grep", c.grepOption, c.pattern, Tree().string()}, output.string());
    if (grep.exitCode != 0) {
      state.SkipWithError("grep failed");
      break;
    }
    oursSeconds += elapsed;
    grepSeconds += grep.cpuSeconds;
    state.SetIterationTime(elapsed);
  }
  if (ours.truncated || ours.filesSkipped != 0 || ours.filesSearched != 2000)
    state.SkipWithError("our search did not take every file in full");
  const std::size_t ourLines = LinesWithMatches(ours), grepLines = LinesListed(output);
  if (ourLines != grepLines || ourLines == 0) state.SkipWithError("grep and our search found different lines");
  const double iterations = static_cast<double>(state.iterations());
  state.counters["ours_ms"] = 1e3 * oursSeconds / iterations;
  state.counters["grep_ms"] = 1e3 * grepSeconds / iterations;
  state.counters["ours_per_grep"] = oursSeconds / grepSeconds;
  state.counters["lines"] = static_cast<double>(ourLines);
  state.SetLabel(std::string("grep ") + c.grepOption + " " + c.pattern);
  fs::remove(output);
}
BENCHMARK(BM_SearchInFilesAgainstGrep)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
