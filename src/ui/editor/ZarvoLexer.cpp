#include "ui/editor/ZarvoLexer.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

#include "core/editor/LineStyling.h"
#include "core/editor/SourceLexer.h"
#include "ui/editor/EditorColours.h"
#include "ui/editor/EditorFont.h"
#include "ui/shared/Colours.h"
#include "ui/shared/PaletteColours.h"

namespace zarvo {
namespace {

// Style names as the lexer library knows them, indexed by token kind.
const char* const kStyleNames[TZarvoLexer::kStyleCount] = {
    "Default",   "Comment",    "Identifier", "ReservedWord", "Number",   "String", "Symbol",
    "Assembler", "AsmComment", "Directive",  "Label",        "Register", "Error"};

// Styles of a kind when the library has none: the colours of the editor options.
TLexerStyle DefaultStyle(int kind, const TEditorOptions& o) {
  TLexerStyle s;
  s.color = static_cast<int32_t>(o.TextColor);
  switch (kind) {
    case tkComment:
    case tkAsmComment:
      s.color = static_cast<int32_t>(o.CmtColor);
      s.italic = o.CmtItalic;
      break;
    case tkString: s.color = static_cast<int32_t>(o.StringColor); break;
    case tkNumber: s.color = static_cast<int32_t>(o.NumberColor); break;
    case tkReservedWord: s.bold = true; break;
    case tkDirective: s.color = 0x008000; break;
    case tkAssembler: s.color = 0x808000; break;
    case tkLabel:
      s.color = 0x800080;
      s.bold = true;
      break;
    case tkRegister: s.color = 0x000080; break;
    case tkError: s.color = 0x0000FF; break;
    default: break;
  }
  return s;
}

// Line state: the lexer state in the low byte, the fold nesting above it.
constexpr int kLexStateBits = 8;
int LexStateOf(int lineState) { return lineState & ((1 << kLexStateBits) - 1); }
int FoldLevelOf(int lineState) { return lineState >> kLexStateBits; }

// One line's text without its line break, read in place.
std::string_view LineText(const QsciScintilla* editor, int line) {
  const long lineStart = editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
  const long lineEnd = editor->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
  const auto* text = reinterpret_cast<const char*>(
      editor->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, lineStart, lineEnd - lineStart));
  return text ? std::string_view(text, static_cast<std::size_t>(lineEnd - lineStart)) : std::string_view();
}

}  // namespace

TZarvoLexer::TZarvoLexer(TKind kind, const TLexerLibrary& library, const TEditorOptions& options, QObject* parent)
    : QsciLexerCustom(parent), FKind(kind), FStyler(kind == Source ? TLineSyntax::Source : TLineSyntax::Listing) {
  ApplyStyles(library, options);
}

const char* TZarvoLexer::language() const { return FKind == Source ? "Pascal" : "Asm"; }

QString TZarvoLexer::description(int style) const {
  return style >= 0 && style < kStyleCount ? QString::fromLatin1(kStyleNames[style]) : QString();
}

void TZarvoLexer::ApplyStyles(const TLexerLibrary& library, const TEditorOptions& options) {
  const QFont base = EditorFont(options.FontName, options.FontSize, options.FontStyle);
  setDefaultFont(base);
  const TEditorColours colours = EditorColoursOf(options);
  const QColor listingPaper = colours.dark ? QColor(0x24, 0x23, 0x1f) : QColor(0xff, 0xfb, 0xf0);
  setDefaultPaper(FKind == Source ? colours.paper : listingPaper);
  for (int kind = 0; kind < kStyleCount; ++kind) {
    const TLexerStyle style = library.FindStyle(language(), kStyleNames[kind]).value_or(DefaultStyle(kind, options));
    QFont font = base;
    font.setBold(style.bold || (options.FontStyle & 1));
    font.setItalic(style.italic || (options.FontStyle & 2));
    font.setUnderline(style.underline);
    setFont(font, kind);
    const QColor colour = style.color < 0 ? colours.text : FromColorRef(static_cast<uint32_t>(style.color));
    setColor(colours.dark ? ReadableOn(colour, defaultPaper()) : colour, kind);
    setPaper(style.background < 0 ? defaultPaper() : FromColorRef(static_cast<uint32_t>(style.background)), kind);
  }
}

void TZarvoLexer::styleText(int start, int end) {
  QsciScintilla* ed = editor();
  if (!ed) return;
  const int firstLine = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, start));
  int lastLine = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, end));
  if (lastLine < firstLine) return;
  // Styling up to the text's end takes in the empty line after a final line break too.
  if (LineStart(lastLine + 1) == ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH))
    lastLine = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT)) - 1;
  const int before =
      firstLine > 0 ? static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, firstLine - 1)) : 0;
  TLineCarry carry{LexStateOf(before), FoldLevelOf(before)};
  // A long run goes in pieces, so the buffers stay small.
  constexpr int kLinesAtOnce = 2048;
  for (int line = firstLine; line <= lastLine; line += kLinesAtOnce)
    carry = StyleLines(line, std::min(lastLine, line + kLinesAtOnce - 1), carry);
}

long TZarvoLexer::LineStart(int line) const {
  const QsciScintilla* ed = editor();
  return line < ed->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT)
             ? ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line)
             : ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
}

TLineCarry TZarvoLexer::StyleLines(int firstLine, int lastLine, TLineCarry before) {
  QsciScintilla* ed = editor();
  const long from = LineStart(firstLine);
  const long to = LineStart(lastLine + 1);
  // The lines are read in place and styled as a whole before anything is handed back, so
  // nothing the editor does on a notification can move the text under the reader. The
  // styles go back in one piece: the editor tells its listeners once, not once a token.
  const auto* text =
      reinterpret_cast<const char*>(ed->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, from, to - from));
  FStyles.resize(static_cast<std::size_t>(to - from));
  FLines.clear();
  const TLineCarry after =
      FStyler.Style(std::string_view(text, FStyles.size()), lastLine - firstLine + 1, before, FStyles.data(), FLines);
  startStyling(static_cast<int>(from));
  ed->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, static_cast<uintptr_t>(FStyles.size()), FStyles.data());

  // Scintilla keeps a fold level or line state that did not change without a word to
  // anyone, so sending each costs no more than asking for the old one first would.
  for (int i = 0; i <= lastLine - firstLine; ++i) {
    const TStyledLine& styled = FLines[static_cast<std::size_t>(i)];
    const auto line = static_cast<unsigned long>(firstLine + i);
    long foldLevel = QsciScintillaBase::SC_FOLDLEVELBASE + styled.levelBefore;
    if (styled.opensFold) foldLevel |= QsciScintillaBase::SC_FOLDLEVELHEADERFLAG;
    ed->SendScintilla(QsciScintillaBase::SCI_SETFOLDLEVEL, line, foldLevel);
    ed->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, line,
                      static_cast<long>(styled.after.state | (styled.after.level << kLexStateBits)));
  }
  return after;
}

int TZarvoLexer::TokenTypeAt(int line, int byteIndex) const {
  QsciScintilla* ed = editor();
  if (!ed || FKind != Source) return -1;
  const int before = line > 0 ? static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, line - 1)) : 0;
  return SourceTokenAt(LineText(ed, line), LexStateOf(before), static_cast<std::size_t>(byteIndex));
}

TZarvoLexer* LexerForFile(TFileClass fileClass, const TLexerLibrary& library, const TEditorOptions& options,
                          QObject* parent) {
  switch (fileClass) {
    case TFileClass::PascalSource: return new TZarvoLexer(TZarvoLexer::Source, library, options, parent);
    case TFileClass::AssemblerOutput: return new TZarvoLexer(TZarvoLexer::Listing, library, options, parent);
    case TFileClass::Other: break;
  }
  return nullptr;
}

}  // namespace zarvo
