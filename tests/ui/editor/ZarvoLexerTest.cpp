// The editor's lexer styles what the editor asks for, a run of lines at a time, from what
// the line above left. However an edit is restyled, and in whatever pieces, the text must
// end up styled and folded as when it is styled afresh.
#include <QTest>
#include <memory>

#include "core/editor/LexerLibrary.h"
#include "core/settings/EditorOptions.h"
#include "ui/editor/SyntMemo.h"
#include "ui/editor/ZarvoLexer.h"

using namespace zarvo;

namespace {

const QByteArray kSource =
    "program p;\n"
    "var i: byte;\n"
    "begin\n"
    "  i := 1;\n"
    "  if i = 1 then\n"
    "    i := 2;\n"
    "  endif;\n"
    "  asm\n"
    "    ldi r16, 1 ; load\n"
    "  endasm;\n"
    "  (* star *) i := 'it''s';\n"
    "  {$IFDEF X} i := 3; {$ENDIF}\n"
    "end.\n";

// One edit: at a line and column, `remove` bytes go (kLineBreak: the line's break) and
// `insert` comes in.
struct TEdit {
  int line;
  int column;
  int remove;
  QByteArray insert;
};
constexpr int kLineBreak = -1;

// Each line as its style letters (named as in the lexer's tests), fold level and state.
QStringList Styling(TSyntMemo& editor) {
  static const char kKindLetters[] = " cirnsyakdlge";
  QStringList lines;
  const long lineCount = editor.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
  for (long line = 0; line < lineCount; ++line) {
    const long start = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const long end = line + 1 < lineCount ? editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line + 1)
                                          : editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    QString letters;
    for (long at = start; at < end; ++at) {
      const long style = editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, at);
      letters += style >= 0 && style < long(sizeof kKindLetters - 1) ? kKindLetters[style] : '?';
    }
    lines << QStringLiteral("%1 | %2 | fold %3 | state %4")
                 .arg(QString::number(line), letters,
                      QString::number(editor.SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, line), 16),
                      QString::number(editor.SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, line)));
  }
  return lines;
}

// The position of a column of a line; the text's end for lines past it.
long Position(TSyntMemo& editor, int line, int column) {
  if (line >= editor.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT))
    return editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  return editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line) + column;
}

// Styles what is left, `lines` lines and two bytes a request, as a view asks while it
// scrolls down: a request may end inside a line.
void StyleInSteps(TSyntMemo& editor, int lines) {
  for (;;) {
    const long styled = editor.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
    const long length = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    if (styled >= length) return;
    const int line = int(editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, styled));
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, styled, std::min(length, Position(editor, line + lines, 2)));
  }
}

}  // namespace

Q_DECLARE_METATYPE(TEdit)

class ZarvoLexerTest : public QObject {
  Q_OBJECT

  TLexerLibrary library;
  TEditorOptions options;

  std::unique_ptr<TSyntMemo> Editor(const QByteArray& text) {
    auto editor = std::make_unique<TSyntMemo>(nullptr);
    editor->setLexer(new TZarvoLexer(TZarvoLexer::Source, library, options, editor.get()));
    editor->SendScintilla(QsciScintillaBase::SCI_SETTEXT, text.constData());
    editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    return editor;
  }

 private slots:
  void editsRestyledInPiecesEndAsStyledAfresh_data() {
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<QList<TEdit>>("edits");
    QTest::addColumn<int>("linesPerRequest");
    const QList<QPair<const char*, QList<TEdit>>> cases = {
        {"a comment opened in the middle", {{3, 2, 0, "{ "}}},
        {"a comment opened and closed further down", {{3, 2, 0, "{ "}, {9, 9, 0, " }"}}},
        {"a comment closed above its opener", {{3, 2, 0, "{ "}, {1, 0, 0, "}"}}},
        {"a star comment reaching the end", {{5, 4, 0, "(* "}}},
        {"a directive opened", {{3, 0, 0, "{$I "}}},
        {"a block closer lost", {{6, 2, 3, ""}}},
        {"a block opener typed", {{3, 2, 0, "begin "}}},
        {"an assembler block opened on new lines", {{3, 0, 0, "asm\n  nop\n"}}},
        {"lines joined after a comment opened", {{9, 9, 0, " {"}, {9, 11, kLineBreak, ""}}},
        {"everything after the header removed", {{1, 0, 250, ""}}},
    };
    for (const QByteArray& lineEnd : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
      for (const auto& [name, edits] : cases) {
        QList<TEdit> ended = edits;
        for (TEdit& edit : ended) edit.insert.replace("\n", lineEnd);
        for (const int lines : {1, 3}) {
          QTest::addRow("%s, %s, %d line(s) a request", name,
                        lineEnd == "\n"   ? "LF"
                        : lineEnd == "\r" ? "CR"
                                          : "CR LF",
                        lines)
              << lineEnd << ended << lines;
        }
      }
    }
  }

  void editsRestyledInPiecesEndAsStyledAfresh() {
    QFETCH(QByteArray, lineEnd);
    QFETCH(QList<TEdit>, edits);
    QFETCH(int, linesPerRequest);
    auto editor = Editor(QByteArray(kSource).replace("\n", lineEnd));
    for (const TEdit& edit : edits) {
      const long at = Position(*editor, edit.line, edit.column);
      const long remove =
          edit.remove == kLineBreak
              ? Position(*editor, edit.line + 1, 0) - at
              : std::min<long>(edit.remove, editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH) - at);
      editor->SendScintilla(QsciScintillaBase::SCI_DELETERANGE, at, remove);
      editor->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, at, edit.insert.constData());
      // The view first restyles the edited line and the few below it that it shows.
      editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, at, Position(*editor, edit.line + 2, 0));
    }
    StyleInSteps(*editor, linesPerRequest);
    auto fresh = Editor(editor->bytes(0, int(editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH))));
    QCOMPARE(Styling(*editor), Styling(*fresh));
  }

  void aLongTextStyledAtOnceEndsAsStyledLineByLine() {
    // Nested blocks and a comment and an assembler block open across line 2,048.
    QByteArray text = "program p;\n";
    for (int line = 1; line < 5000; ++line) {
      if (line == 2046)
        text += "  { a comment\n";
      else if (line == 2050)
        text += "  } asm\n";
      else if (line == 2052)
        text += "  endasm;\n";
      else
        text += line % 3 == 0 ? "begin if x then\n" : line % 3 == 1 ? "  x := 1; (* note *)\n" : "endif; end;\n";
    }
    auto atOnce = Editor(text);
    auto lineByLine = std::make_unique<TSyntMemo>(nullptr);
    lineByLine->setLexer(new TZarvoLexer(TZarvoLexer::Source, library, options, lineByLine.get()));
    lineByLine->SendScintilla(QsciScintillaBase::SCI_SETTEXT, text.constData());
    StyleInSteps(*lineByLine, 1);
    QCOMPARE(Styling(*atOnce), Styling(*lineByLine));
  }

  void theFirstStylingShowsTokensAndFolds() {
    auto editor = Editor("begin { a\r\n b } x;\rend\n");
    QCOMPARE(Styling(*editor), QStringList({
                                   "0 | rrrrr ccccc | fold 2400 | state 257",
                                   "1 | cccc iy  | fold 401 | state 256",
                                   "2 | rrr  | fold 401 | state 0",
                                   "3 |  | fold 400 | state 0",
                               }));
  }
};

QTEST_MAIN(ZarvoLexerTest)
#include "ZarvoLexerTest.moc"
