#pragma once
// The editor's two syntax lexers over the core's line lexers: one for the dialect's
// sources, one for assembler listings. They style only the lines the editor asks for, and
// hand their styles over in one piece; the state at each line's end is kept in the
// editor's line state, so an edit restyles from its own line on.
#include <Qsci/qscilexercustom.h>

#include <QColor>
#include <QFont>

#include <vector>

#include "core/editor/FileKinds.h"
#include "core/editor/LexerLibrary.h"
#include "core/editor/LineStyling.h"
#include "core/settings/EditorOptions.h"

namespace zarvo {

class TZarvoLexer : public QsciLexerCustom {
  Q_OBJECT

 public:
  // Which line lexer: sources or listings.
  enum TKind { Source, Listing };
  TZarvoLexer(TKind kind, const TLexerLibrary& library, const TEditorOptions& options, QObject* parent);

  const char* language() const override;
  QString description(int style) const override;
  void styleText(int start, int end) override;

  // Applies the library's styles (or the options' colours where it has none).
  void ApplyStyles(const TLexerLibrary& library, const TEditorOptions& options);

  // The kind of token at a byte position of a line (the lexer's token type).
  int TokenTypeAt(int line, int byteIndex) const;

  static constexpr int kStyleCount = 13;

 private:
  // Where a line starts; the text's end past the last line.
  long LineStart(int line) const;
  // Styles the lines from firstLine to lastLine, the first starting in `before`; returns
  // what the last hands on.
  TLineCarry StyleLines(int firstLine, int lastLine, TLineCarry before);

  TKind FKind;
  TLineStyler FStyler;
  std::vector<char> FStyles;        // the styles of the lines being styled
  std::vector<TStyledLine> FLines;  // their fold levels and states
};

// The lexer for a file, or nullptr for files that have none.
TZarvoLexer* LexerForFile(TFileClass fileClass, const TLexerLibrary& library, const TEditorOptions& options,
                          QObject* parent);

}  // namespace zarvo
