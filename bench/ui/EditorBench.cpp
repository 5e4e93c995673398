// Opening and styling a large source in an editor page against QScintilla's own Pascal
// lexer, restyling after one typed character, and the beautifier's Ctrl+D on a large page.
// Run: QT_QPA_PLATFORM=offscreen build/bench/zarvo_ui_bench --benchmark_filter='Style|Typ|Beautify'
#include <benchmark/benchmark.h>

#include <Qsci/qscilexerpascal.h>

#include <QApplication>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "core/beautifier/CodeFormatterEngine.h"
#include "core/editor/LexerLibrary.h"
#include "core/settings/EditorOptions.h"
#include "support/MainWindow.h"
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

  // An editor page on the file, with the page's own lexer or with `lexer` when given.
  std::unique_ptr<TSyntMemo> Open(QsciLexer* (*lexer)(TSyntMemo&) = nullptr) {
    auto editor = std::make_unique<TSyntMemo>(nullptr);
    editor->SetFileName(file);
    editor->setLexer(lexer ? lexer(*editor) : LexerForFile(editor->FileClass(), library, options, editor.get()));
    TLoadError error;
    editor->LoadFromFile(error);
    return editor;
  }
};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void StyleAll(TSyntMemo& editor) { editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1); }

long Send(const TSyntMemo& editor, unsigned int message, unsigned long wParam = 0) {
  return editor.SendScintilla(message, wParam);
}

// Whether styles and fold levels reached the end of the text: a lexer that stopped early
// would win the race unfairly.
bool StyledToTheEnd(TSyntMemo& editor) {
  const long length = Send(editor, QsciScintillaBase::SCI_GETLENGTH);
  const long lastLine = Send(editor, QsciScintillaBase::SCI_GETLINECOUNT) - 1;
  // The last "begin" of the text opens a fold with either lexer.
  long lastBegin = lastLine;
  while (lastBegin > 0 && !editor.text(int(lastBegin)).startsWith(QStringLiteral("begin"))) --lastBegin;
  return Send(editor, QsciScintillaBase::SCI_GETENDSTYLED) == length &&
         (Send(editor, QsciScintillaBase::SCI_GETFOLDLEVEL, lastBegin) & QsciScintillaBase::SC_FOLDLEVELHEADERFLAG);
}

QsciLexer* PascalLexer(TSyntMemo& editor) { return new QsciLexerPascal(&editor); }

// Opening and styling the same 200,000-line source with our lexer and with QScintilla's
// own Pascal lexer, on the same editor class, in the same run: the same loading, then the
// whole text styled. The two take turns so neither always runs on a warmer cache.
void BM_OpenAndStyle200000LinesAgainstQsciPascal(benchmark::State& state) {
  TEditorFixture fixture(200000);
  double ours = 0, qsci = 0;
  int round = 0;
  const auto timed = [&](QsciLexer* (*lexer)(TSyntMemo&), double& total) {
    const auto start = std::chrono::steady_clock::now();
    auto editor = fixture.Open(lexer);
    StyleAll(*editor);
    total += MillisecondsSince(start);
    if (!StyledToTheEnd(*editor)) state.SkipWithError("the styling did not reach the end of the text");
  };
  for (auto _ : state) {
    if (round++ % 2 == 0) {
      timed(nullptr, ours);
      timed(PascalLexer, qsci);
    } else {
      timed(PascalLexer, qsci);
      timed(nullptr, ours);
    }
  }
  state.counters["ours_ms"] = ours / round;
  state.counters["qsci_ms"] = qsci / round;
  state.counters["ratio"] = ours / qsci;
}
BENCHMARK(BM_OpenAndStyle200000LinesAgainstQsciPascal)->Unit(benchmark::kMillisecond)->Iterations(4);

// The line of the 14-line block in the middle of a text where typing goes: the same kind
// of line whatever the text's length ("    PortB := ..."), column 4 (before "PortB").
int TypingLine(int lines) { return lines / 2 - lines / 2 % 14 + 5; }
constexpr int kTypingColumn = 4;

// A styled editor page that takes one typed character in the middle and gives it back.
struct TTypingPage {
  TEditorFixture fixture;
  std::unique_ptr<TSyntMemo> editor;
  int line;
  double restyleMicroseconds = 0;

  explicit TTypingPage(int lines) : fixture(lines), editor(fixture.Open()), line(TypingLine(lines)) {
    StyleAll(*editor);
  }

  // The view restyles from the edited line over the forty lines it shows; only that is
  // timed.
  void TypeRestyleAndUndo() {
    editor->insertAt(QStringLiteral("x"), line, kTypingColumn);
    const long from = Send(*editor, QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const long to = Send(*editor, QsciScintillaBase::SCI_POSITIONFROMLINE, line + 40);
    const auto start = std::chrono::steady_clock::now();
    editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, from, to);
    restyleMicroseconds += MillisecondsSince(start) * 1000;
    editor->undo();
  }
};

// Restyling after one typed character in the middle of 2,000 and of 200,000 lines, in the
// same run: the lexer's share of an edit, which must not grow with the text.
void BM_RestyleAfterTyping2000Against200000Lines(benchmark::State& state) {
  TTypingPage small(2000), large(200000);
  for (auto _ : state) {
    const double before = small.restyleMicroseconds + large.restyleMicroseconds;
    small.TypeRestyleAndUndo();
    large.TypeRestyleAndUndo();
    state.SetIterationTime((small.restyleMicroseconds + large.restyleMicroseconds - before) / 1e6);
  }
  const auto rounds = static_cast<double>(state.iterations());
  state.counters["lines2000_us"] = small.restyleMicroseconds / rounds;
  state.counters["lines200000_us"] = large.restyleMicroseconds / rounds;
  state.counters["ratio"] = large.restyleMicroseconds / small.restyleMicroseconds;
}
BENCHMARK(BM_RestyleAfterTyping2000Against200000Lines)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

// The editor component's own cost of taking one typed character in the middle. It grows
// with the text before the caret: QScintilla counts the characters from the text's start
// for the accessibility event of every insertion and deletion.
void BM_TypeOneCharacterInTheMiddle(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  TEditorFixture fixture(lines);
  auto editor = fixture.Open();
  StyleAll(*editor);
  for (auto _ : state) {
    editor->insertAt(QStringLiteral("x"), TypingLine(lines), kTypingColumn);
    state.PauseTiming();
    editor->undo();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TypeOneCharacterInTheMiddle)->Arg(2000)->Arg(200000)->Unit(benchmark::kMicrosecond)->Iterations(50);

// A program of about `lines` lines for the beautifier: the blocks above without their
// indentation, so most lines change when it is formatted.
std::string UnformattedProgram(int lines) {
  std::string text = "program Big;\n";
  std::istringstream blocks(MakeSource(lines - 4));
  for (std::string line; std::getline(blocks, line);)
    text += line.substr(std::min(line.find_first_not_of(' '), line.size())) + '\n';
  return text + "begin\n  Step0(1);\nend.\n";
}

// A 20,000-line program on a page of the main window.
struct TBeautifyPage {
  testing::TestHome home;
  testing::MessageAnswers boxes;
  std::unique_ptr<TZarvoMainForm> form;
  TSyntMemo* editor = nullptr;
  std::string original;

  TBeautifyPage() {
    original = UnformattedProgram(20000);
    home.Write("big.pas", QByteArray::fromStdString(original));
    form = testing::ShowMainWindow();
    form->Pages().OpenAFile(home.File("big.pas"), false, false);
    editor = form->CurEditor();
  }

  // The page as just opened, without marks of changed lines, its caret and view in the
  // middle; false when the last undo did not bring back the text.
  bool Reset() {
    const bool restored = editor->Utf8Text() == original;
    TLoadError error;
    editor->LoadFromFile(error);
    editor->setCursorPosition(10000, 0);
    editor->setFirstVisibleLine(9980);
    QApplication::processEvents();
    return restored;
  }
};

// Ctrl+D on a 20,000-line page, through the command the IDE runs: the page saved, the text
// formatted, the editor given the new text as one undo step and shown. Beside the whole
// command, its two big parts alone on the same text: the core formatter, and the editor
// taking the formatted text and showing it. Each round ends with one undo, which must
// bring back the text as it was.
void BM_BeautifyPage20000Lines(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  TBeautifyPage page;
  page.Reset();
  double total = 0, core = 0, editor = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    page.form->Format().FormatBtnClick();
    QApplication::processEvents();
    total += MillisecondsSince(start);

    state.PauseTiming();
    if (!page.boxes.texts.isEmpty()) state.SkipWithError(qPrintable(page.boxes.texts.first()));
    const std::string formatted = page.editor->Utf8Text();
    if (formatted == page.original) state.SkipWithError("nothing was formatted");
    page.editor->undo();
    if (!page.Reset()) state.SkipWithError("one undo did not bring the text back");

    std::vector<std::string> lines;
    std::istringstream text(page.original);
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    lines.emplace_back();  // after the final line break
    start = Clock::now();
    TCodeFormatterEngine engine;
    engine.Execute(lines);
    core += MillisecondsSince(start);

    start = Clock::now();
    page.editor->ReplaceText(formatted);
    QApplication::processEvents();
    editor += MillisecondsSince(start);
    page.editor->undo();
    if (!page.Reset()) state.SkipWithError("one undo did not bring the text back");
    state.ResumeTiming();
  }
  const auto rounds = static_cast<double>(state.iterations());
  state.counters["total_ms"] = total / rounds;
  state.counters["core_ms"] = core / rounds;
  state.counters["editor_ms"] = editor / rounds;
}
BENCHMARK(BM_BeautifyPage20000Lines)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
