#include "ui/editor/ZarvoLexer.h"

#include <Qsci/qsciscintilla.h>

#include <vector>

#include "core/editor/SourceFolding.h"
#include "core/editor/SourceLexer.h"
#include "ui/editor/EditorColours.h"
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

std::string_view LineText(QsciScintilla* editor, int line, int& lineStart, int& lengthWithEol) {
  lineStart = static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
  const int lineEnd = static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line));
  const int next = static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line + 1));
  lengthWithEol = (next > lineStart ? next : lineEnd) - lineStart;
  const auto* text = reinterpret_cast<const char*>(
      editor->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, lineStart, lineEnd - lineStart));
  return text ? std::string_view(text, static_cast<std::size_t>(lineEnd - lineStart)) : std::string_view();
}

}  // namespace

TZarvoLexer::TZarvoLexer(TKind kind, const TLexerLibrary& library, const TEditorOptions& options, QObject* parent)
    : QsciLexerCustom(parent), FKind(kind) {
  ApplyStyles(library, options);
}

const char* TZarvoLexer::language() const { return FKind == Source ? "Pascal" : "Asm"; }

QString TZarvoLexer::description(int style) const {
  return style >= 0 && style < kStyleCount ? QString::fromLatin1(kStyleNames[style]) : QString();
}

void TZarvoLexer::ApplyStyles(const TLexerLibrary& library, const TEditorOptions& options) {
  QFont base(QString::fromStdString(options.FontName), options.FontSize);
  base.setStyleHint(QFont::TypeWriter);
  base.setBold(options.FontStyle & 1);
  base.setItalic(options.FontStyle & 2);
  base.setUnderline(options.FontStyle & 4);
  base.setStrikeOut(options.FontStyle & 8);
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
  const int lastLine = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, end));
  int lineState =
      firstLine > 0 ? static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, firstLine - 1)) : 0;
  std::vector<TToken> tokens;
  for (int line = firstLine; line <= lastLine; ++line) {
    int lineStart = 0, lengthWithEol = 0;
    const std::string_view text = LineText(ed, line, lineStart, lengthWithEol);
    tokens.clear();
    const TLexState lexState = FKind == Source ? LexSourceLine(text, LexStateOf(lineState), tokens)
                                               : LexAsmLine(text, LexStateOf(lineState), tokens);
    startStyling(lineStart);
    for (const TToken& token : tokens) setStyling(static_cast<int>(token.length), token.kind);
    // The line break takes the style of what goes on across it.
    const int eol = lengthWithEol - static_cast<int>(text.size());
    if (eol > 0) setStyling(eol, (lexState & lsOpenTextMask) ? tkComment : tkSpace);

    int levelBefore = FoldLevelOf(lineState);
    TFoldStep fold{levelBefore, false};
    if (FKind == Source) fold = FoldStepOf(text, tokens, levelBefore);
    int foldLevel = QsciScintillaBase::SC_FOLDLEVELBASE + levelBefore;
    if (fold.opens) foldLevel |= QsciScintillaBase::SC_FOLDLEVELHEADERFLAG;
    ed->SendScintilla(QsciScintillaBase::SCI_SETFOLDLEVEL, line, foldLevel);
    lineState = lexState | (fold.levelAfter << kLexStateBits);
    ed->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, line, lineState);
  }
}

int TZarvoLexer::TokenTypeAt(int line, int byteIndex) const {
  QsciScintilla* ed = editor();
  if (!ed || FKind != Source) return -1;
  const int before = line > 0 ? static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, line - 1)) : 0;
  int lineStart = 0, lengthWithEol = 0;
  const std::string_view text = LineText(ed, line, lineStart, lengthWithEol);
  return SourceTokenAt(text, LexStateOf(before), static_cast<std::size_t>(byteIndex));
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
