// Loading a project with 33 open pages and 100 bookmarks into a slot, and closing it.
#include <benchmark/benchmark.h>

#include <QDir>

#include "support/TestHome.h"
#include "ui/app/ZarvoMainForm.h"
#include "ui/projects/ProjectSlots.h"
#include "ui/shared/MessageDlg.h"
#include "ui/symbols/SymbolTrees.h"

namespace {

using namespace zarvo;

// A registered project "big" with 33 source files of 300 lines, each page with three
// bookmarks (100 in all), in a fresh program folder.
struct TProjectFixture {
  testing::TestHome home;

  TProjectFixture() {
    QDir(home.Path()).mkpath("big");
    QByteArray source;
    for (int line = 0; line < 300; ++line)
      source += "  PortB := PortB xor $20;  // line " + QByteArray::number(line) + "\n";
    QByteArray project = "[MainParams]\nMainFile=u1.pas\n[Files]\n";
    QByteArray marks;
    for (int n = 1; n <= 33; ++n) {
      Write("big/u" + QByteArray::number(n) + ".pas", source);
      project += "File" + QByteArray::number(n) + "=u" + QByteArray::number(n) + ".pas\nTopLine" +
                 QByteArray::number(n) + "=10\nCaretY" + QByteArray::number(n) + "=20\n";
      marks += "[BookMarks" + QByteArray::number(n) + "]\n";
      for (int b = 0; b < (n == 1 ? 4 : 3); ++b)
        marks += "BookMarkX" + QByteArray::number(b) + "=1\nBookMarkY" + QByteArray::number(b) + "=" +
                 QByteArray::number(1000 * (b + 1)) + "\n";
    }
    project += "File=u1.pas\n";
    // Padding entries make the count reach 100, so indices up to 33 are tried.
    for (int i = 0; i < 2; ++i) project += "Pad" + QByteArray::number(i) + "=\n";
    Write("big/big.ppro", project + marks);
    Write("Zarvo32.ini", "[Projects_VOZeza]\nA|big={$i}big/big.ppro\n");
  }

  void Write(const QByteArray& name, const QByteArray& content) { home.Write(QString::fromUtf8(name), content); }
};

void BM_LoadProject33Pages100Bookmarks(benchmark::State& state) {
  TProjectFixture fixture;
  TZarvoMainForm form;
  for (auto _ : state) {
    form.Projects().LoadProject("big", 'A', false);
    state.PauseTiming();
    if (form.EditorsPageCtrl()->count() != 33) state.SkipWithError("the pages did not open");
    form.Projects().CloseProjFiles();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadProject33Pages100Bookmarks)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CloseProject33Pages100Bookmarks(benchmark::State& state) {
  TProjectFixture fixture;
  TZarvoMainForm form;
  for (auto _ : state) {
    state.PauseTiming();
    form.Projects().LoadProject("big", 'A', false);
    state.ResumeTiming();
    form.Projects().CloseProjFiles();
  }
}
BENCHMARK(BM_CloseProject33Pages100Bookmarks)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
