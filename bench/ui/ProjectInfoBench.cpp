// The project information after a build of a 20,000-identifier project: the dialog made,
// filled from the flash table and the report, and painted; and its two lists, each read from
// its file, sorted and shown in the list dialog.
// Run: QT_QPA_PLATFORM=offscreen build/bench/zarvo_ui_bench --benchmark_filter=ProjectInfo
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <memory>

#include "UiBench.h"
#include "core/report/MemoryLists.h"
#include "support/MainWindow.h"
#include "support/SymbolFileGenerator.h"
#include "ui/projectinfo/InfoDlg.h"
#include "ui/projectinfo/ProjectInfo.h"
#include "ui/projects/ListDialog.h"
#include "ui/shared/QtText.h"

namespace {

using namespace zarvo;

constexpr int kIdentifiers = 20000;

// One ".sym" line per identifier: half of them in EEPROM, many sharing an address.
QByteArray SymbolList() {
  QByteArray text;
  for (int i = 0; i < kIdentifiers; ++i) {
    QByteArray line = "Item" + QByteArray::number(i);
    line = line.leftJustified(31, ' ') + (i % 2 ? "E" : "I") + " VAR";
    line = line.leftJustified(47, ' ') + QByteArray::number((i * 7) % 4096, 16).toUpper().rightJustified(4, '0');
    text += line + " 2 Unit" + QByteArray::number(i % 100) + "\r\n";
  }
  return text;
}

// A registered project "big" built by the toolchain: its ".u" file with 20,000 identifiers
// in 100 units, the report and the symbol list, loaded into the first slot of a shown
// main window. Without an optimiser report the routines come from the ".u" file.
struct TProjectInfoFixture {
  testing::TestHome home;
  std::unique_ptr<TZarvoMainForm> form;

  TProjectInfoFixture() {
    QDir(home.Path()).mkpath("big");
    home.Write("big/big.pas", "program Main;\nbegin\nend.\n");
    TSymbolFileShape shape;
    shape.Identifiers = kIdentifiers;
    home.Write("big/big.u", QByteArray::fromStdString(GenerateSymbolFile(shape)));
    home.Write("big/big.rept",
               "[RAM]\nSysEnd=5\nDataEnd=25\nUsrStart=6\nUsrEnd=15\niDataStart=8192\niDataEnd=16383\niUsrEnd=12000\n"
               "[EEprom]\nEEpromStart=0\nUsrEEpromEnd=700\nEEpromEnd=2047\n[CPU]\nXMega=True\nClock=32000000\n"
               "[UARTC0]\nBaudRate=115200\n[DMAchan1]\nused=True\n");
    home.Write("big/big.sym", SymbolList());
    home.Write("big/big.ppro",
               "[MainParams]\nMainFile=big.pas\nCPUname=xmega128a1\nPROJECTBUILD=12\n[Files]\nFile1=big.pas\n"
               "TopLine1=0\nCaretY1=0\nFile=big.pas\n");
    home.Write("Zarvo32.ini", "[Projects_VOZeza]\nA|big={$i}big/big.ppro\n");
    form = testing::ShowMainWindow();
    form->Projects().LoadProject("big", 'A', false);
    QApplication::processEvents();
  }
};

TProjectInfoFixture& Fixture() {
  static std::unique_ptr<TProjectInfoFixture> fixture;
  if (!fixture) {
    fixture = std::make_unique<TProjectInfoFixture>();
    bench::AtUiBenchEnd([] { fixture.reset(); });
  }
  return *fixture;
}

// From the command to the painted dialog: the slot's sources gathered, the dialog built,
// the report read and every label filled, the window shown and painted.
void BM_ProjectInfoOpen20000(benchmark::State& state) {
  TProjectInfoFixture& fixture = Fixture();
  int sections = 0;
  for (auto _ : state) {
    TInfoDlg dialog(fixture.form.get(), fixture.form->ProjectInfo().Sources());
    dialog.show();
    QApplication::processEvents();
    sections = dialog.FlashGrid->rowCount();
    if (!dialog.windowTitle().startsWith(QStringLiteral("Project information [big]")))
      state.SkipWithError("the dialog found no flash data");
    dialog.close();
  }
  state.counters["flash_sections"] = sections;
}
BENCHMARK(BM_ProjectInfoOpen20000)->Unit(benchmark::kMillisecond)->Iterations(20);

// A list as its button makes it: the file read, its lines made and sorted, the list dialog
// filled and painted.
void ShowList(benchmark::State& state, const char* extension, std::vector<std::string> (*lines)(std::string_view),
              int least) {
  TProjectInfoFixture& fixture = Fixture();
  const std::string file = S(fixture.home.File(QStringLiteral("big/big") + QString::fromLatin1(extension)));
  int shown = 0;
  for (auto _ : state) {
    const std::optional<std::string> text = ReadListFile(file);
    TListDialog list(fixture.form.get());
    QStringList qlines;
    for (const std::string& line : lines(text.value_or(std::string()))) qlines << Q(line);
    list.SetLines(qlines);
    list.show();
    QApplication::processEvents();
    shown = list.Memo->blockCount();
    list.close();
  }
  if (shown < least) state.SkipWithError("the list is short");
  state.counters["lines"] = shown;
}

void BM_ProjectInfoRoutineList20000(benchmark::State& state) { ShowList(state, ".u", RoutineListLines, 1000); }
BENCHMARK(BM_ProjectInfoRoutineList20000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ProjectInfoVariableList20000(benchmark::State& state) { ShowList(state, ".sym", VariableListLines, 15000); }
BENCHMARK(BM_ProjectInfoVariableList20000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
