// Opening and styling a large source in an editor page, and restyling after one edit.
// Run: QT_QPA_PLATFORM=offscreen build/bench/zarvo_ui_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "core/editor/LexerLibrary.h"
#include "core/settings/EditorOptions.h"
#include "support/TempFolder.h"
#include "ui/editor/SyntMemo.h"
#include "ui/editor/ZarvoLexer.h"

namespace {

using namespace zarvo;

// A source of the given number of lines, made of procedures with comments, strings,
// directives and assembler blocks.
std::string MakeSource(int lines) {
  static const char* const kBlock[] = {
      "procedure Step%d(count: byte);",
      "{ moves the motor by count steps }",
      "var i : byte;",
      "begin",
      "  for i := 1 to count do",
      "    PortB := PortB xor $20;  // toggle",
      "    Message := 'step ''done'''#13#10;",
      "  endfor;",
      "  {$IFDEF DEBUG} WriteLn(i); {$ENDIF}",
      "  asm",
      "    ldi r16, 0FFH ; all bits",
      "  endasm;",
      "end;",
      "",
  };
  std::string text;
  for (int line = 0; line < lines; ++line) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, kBlock[line % 14], line);
    text += buffer;
    text += '\n';
  }
  return text;
}

struct TEditorFixture {
  TLexerLibrary library;
  TEditorOptions options;
  testing::TempFolder folder;
  QString file;

  explicit TEditorFixture(int lines) : file(QString::fromStdString(folder.File("big.pas"))) {
    folder.Write("big.pas", MakeSource(lines));
  }

  std::unique_ptr<TSyntMemo> Open() {
    auto editor = std::make_unique<TSyntMemo>(nullptr);
    editor->SetFileName(file);
    editor->setLexer(LexerForFile(editor->FileClass(), library, options, editor.get()));
    TLoadError error;
    editor->LoadFromFile(error);
    return editor;
  }
};

void StyleAll(TSyntMemo& editor) { editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1); }

void BM_OpenAndStyle200000Lines(benchmark::State& state) {
  TEditorFixture fixture(200000);
  for (auto _ : state) {
    auto editor = fixture.Open();
    StyleAll(*editor);
    benchmark::DoNotOptimize(editor->lines());
  }
}
BENCHMARK(BM_OpenAndStyle200000Lines)->Unit(benchmark::kMillisecond)->Iterations(3);

// One character typed at the middle line; the editor then restyles the lines it shows.
// Only the restyling is timed: that is the lexer's share of an edit.
void BM_RestyleAfterEditInTheMiddle(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  TEditorFixture fixture(lines);
  auto editor = fixture.Open();
  StyleAll(*editor);
  const int middle = lines / 2;
  const int from = static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, middle));
  const int to = static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, middle + 40));
  for (auto _ : state) {
    state.PauseTiming();
    editor->insertAt(QStringLiteral("x"), middle, 2);
    state.ResumeTiming();
    editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, from, to);
    state.PauseTiming();
    editor->undo();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RestyleAfterEditInTheMiddle)->Arg(2000)->Arg(200000)->Unit(benchmark::kMicrosecond)->Iterations(100);

// The editor component's own cost of taking one typed character at the middle line.
void BM_TypeOneCharacterInTheMiddle(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  TEditorFixture fixture(lines);
  auto editor = fixture.Open();
  StyleAll(*editor);
  for (auto _ : state) {
    editor->insertAt(QStringLiteral("x"), lines / 2, 2);
    state.PauseTiming();
    editor->undo();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TypeOneCharacterInTheMiddle)->Arg(2000)->Arg(200000)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
