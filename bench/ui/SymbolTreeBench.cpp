// Filling the symbol trees from a large project's ".u" file: the whole load with its
// trees against the reader alone, and 20,000 identifiers put into one tree, sorted by
// name, with its view shown.
// Run: QT_QPA_PLATFORM=offscreen build/bench/zarvo_ui_bench --benchmark_filter=Symbol
#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>
#include <QDir>
#include <QTreeView>

#include "UiBench.h"
#include "support/MainWindow.h"
#include "support/SymbolFileGenerator.h"
#include "ui/symbols/SymbolNodes.h"
#include "ui/symbols/SymbolTreeModel.h"

namespace {

using namespace zarvo;

constexpr int kIdentifiers = 20000;

// A registered project "big" whose ".u" file holds 20,000 identifiers in 100 units, in a
// fresh program folder, loaded into the first slot of a shown main window.
struct TSymbolFixture {
  testing::TestHome home;
  std::unique_ptr<TZarvoMainForm> form;

  TSymbolFixture() {
    QDir(home.Path()).mkpath("big");
    home.Write("big/big.pas", "program Main;\nbegin\nend.\n");
    TSymbolFileShape shape;
    shape.Identifiers = kIdentifiers;
    home.Write("big/big.u", QByteArray::fromStdString(GenerateSymbolFile(shape)));
    home.Write("big/big.ppro",
               "[MainParams]\nMainFile=big.pas\n[Files]\nFile1=big.pas\nTopLine1=0\nCaretY1=0\nFile=big.pas\n");
    home.Write("Zarvo32.ini", "[Projects_VOZeza]\nA|big={$i}big/big.ppro\n");
    form = testing::ShowMainWindow();
    form->Projects().LoadProject("big", 'A', false);
    form->Symbols().SysPageControl->setCurrentIndex(TreeProject);
    QApplication::processEvents();
  }

  // Every identifier of every table, as often over as it takes to reach the count.
  std::vector<pSymbDef> Identifiers(std::size_t count) {
    std::vector<pSymbDef> all;
    for (const TDict& table : form->Slot().Symbols->DictArr) {
      for (const std::string& name : table.varList)
        if (const pSymbDef record = table.varDict->Find(name)) all.push_back(record);
      for (const std::string& name : table.expList)
        if (const pSymbDef record = table.expDict->Find(name)) all.push_back(record);
    }
    std::vector<pSymbDef> records;
    for (std::size_t i = 0; !all.empty() && records.size() < count; ++i) records.push_back(all[i % all.size()]);
    return records;
  }
};

TSymbolFixture& Fixture() {
  static std::unique_ptr<TSymbolFixture> fixture;
  if (!fixture) {
    fixture = std::make_unique<TSymbolFixture>();
    bench::AtUiBenchEnd([] { fixture.reset(); });
  }
  return *fixture;
}

// The load as the build commands run it: trees reset, file read, System and Project trees
// filled and sorted, the views brought up to date.
void BM_SymbolLoadWithTrees(benchmark::State& state) {
  TSymbolFixture& fixture = Fixture();
  for (auto _ : state) {
    fixture.form->Symbols().LoadSymbols();
    QApplication::processEvents();
  }
  state.counters["project_nodes"] = static_cast<double>(fixture.form->Symbols().SymbolTree(TreeProject)->NodeCount());
  state.counters["system_nodes"] = static_cast<double>(fixture.form->Symbols().SymbolTree(TreeSystem)->NodeCount());
}
BENCHMARK(BM_SymbolLoadWithTrees)->Unit(benchmark::kMillisecond)->Iterations(5);

// 20,000 identifiers into the Project tree, which is shown: the tree emptied, its
// category nodes made, every identifier added and the lists sorted, the view updated.
void BM_SymbolTreeFill20000(benchmark::State& state) {
  TSymbolFixture& fixture = Fixture();
  TZarvoMainForm& form = *fixture.form;
  const std::vector<pSymbDef> records = fixture.Identifiers(kIdentifiers);
  if (records.size() != kIdentifiers) state.SkipWithError("too few identifiers");
  TSymbolTreeModel& tree = *form.Symbols().SymbolTree(TreeProject);
  for (auto _ : state) {
    tree.BeginUpdate();
    form.Symbols().ResetTreeNodes();
    for (const pSymbDef record : records) form.Symbols().AddToSymbolTree(TreeProject, record);
    tree.EndUpdate();
    for (const TTreeNode* category : tree.Categories()) form.Slot().Trees[TreeProject]->expand(tree.IndexOf(category));
    QApplication::processEvents();
  }
  state.counters["nodes"] = static_cast<double>(tree.NodeCount());
}
BENCHMARK(BM_SymbolTreeFill20000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same without the update bracket: each node is inserted at its place by name and
// the view told at once.
void BM_SymbolTreeInsert20000(benchmark::State& state) {
  TSymbolFixture& fixture = Fixture();
  TZarvoMainForm& form = *fixture.form;
  const std::vector<pSymbDef> records = fixture.Identifiers(kIdentifiers);
  TSymbolTreeModel& tree = *form.Symbols().SymbolTree(TreeProject);
  for (auto _ : state) {
    form.Symbols().ResetTreeNodes();
    for (const pSymbDef record : records) form.Symbols().AddToSymbolTree(TreeProject, record);
    QApplication::processEvents();
  }
  state.counters["nodes"] = static_cast<double>(tree.NodeCount());
}
BENCHMARK(BM_SymbolTreeInsert20000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
