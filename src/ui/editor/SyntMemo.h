#pragma once
// TSyntMemo: the editor of every editor tab. A QScintilla editor showing one source
// document (the file, its recorded date and format, whether it may be edited), with
// numbered error and warning marks, user bookmarks 0 to 9, the line-number styles of the
// options and marks for changed lines.
#include <Qsci/qsciscintilla.h>

#include <QString>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/editor/SourceDocument.h"

namespace zarvo {

class TSyntMemo : public QsciScintilla {
  Q_OBJECT

 public:
  // Gutter bands, left to right.
  enum TBand { BandMarks = 0, BandBookmarks = 1, BandNumbers = 2, BandChanges = 3, BandFolding = 4 };
  // Line-number styles of the options.
  enum TNumberingStyle { NumberingDefault = 0, NumberingBDS = 1, NumberingEach5 = 2, NumberingCurrentLine = 3 };
  static constexpr int kMaxMarks = 10;

  explicit TSyntMemo(QWidget* tabSheet);

  // The file behind the page; the members below hand its state on.
  const TSourceDocument& Document() const { return FDocument; }
  QString FileName() const { return QString::fromStdString(FDocument.FileName()); }
  void SetFileName(const QString& name) { FDocument.SetFileName(name.toStdString()); }
  TFileClass FileClass() const { return FDocument.FileClass(); }
  void SetFileTime(int64_t time) { FDocument.SetFileTime(time); }
  // The date as recorded, also for a file that is gone (-1 once its loss was seen).
  int64_t RecordedFileTime() const { return FDocument.RecordedFileTime(); }
  QWidget* TabSheet() const { return FTabSheet; }
  const TTextFormat& TextFormat() const { return FDocument.Format(); }
  // Whether the page may be edited belongs to the document; the editor follows it.
  void setReadOnly(bool readOnly) override;

  // Loads the file when it exists; the error says why a file could not be shown as text.
  bool LoadFromFile(TLoadError& error);
  // Saves to FileName in the page's encoding; false when the file could not be written.
  bool SaveToFile();
  bool SaveToFile(const QString& fileName);

  void SetErrorMark(int i, int column, bool isWarning, int line);
  void SetError(int i, bool isWarning);
  void GotoErrorMark(int i);
  void ClearAllErrors();
  void ClearAllWarnings();
  int GetErrorCount() const;
  // Removes every gutter mark: error marks and bookmarks.
  void ClearAllMarks();
  void ClearAll();
  void InvalidateLine(int line);

  // User bookmarks 0 to 9 (the bookmark keys: Ctrl+Shift+digit sets or clears, Ctrl+digit
  // goes there).
  void ToggleBookmark(int number);
  void SetBookmark(int number, int line);
  void GotoBookmark(int number);
  int BookmarkLine(int number) const;  // -1 when not set

  // Mouse selections select columns (as with Alt held) while this is on.
  void SetColumnMouseSelection(bool on) { FColumnMouse = on; }
  // Keys of commands the window owns (the beautifier's 888): pressed, they are handed on.
  void SetWindowKey(int command, int keyCode);

  // Line numbers: style, visibility and font size.
  void SetLineNumbering(int style, bool visible, int fontSize);
  // The gutter's background and the colour of its numbers.
  void SetMarginColours(const QColor& background, const QColor& numbers);
  void setFolding(FoldStyle style, int band = 2) override;
  // Every key press in an unmodified text clears the changed-line marks.
  void ClearLineStates();

  // The lexer's token type at a position (2 identifiers, 9 compiler directives), -1 when
  // the page has no syntax lexer.
  int TokenTypeAt(int line, int index) const;
  int CaretLine() const;
  // The characters of a line without its line break.
  int LineTextLength(int line) const;
  // The line and character column under a point of the text area; beyond a line's end
  // the column counts blanks. False over the margins and below the last line.
  bool TextColumnAt(QPoint at, int& line, int& column) const;
  // Inserts text so that it starts at a character column; a shorter line is first padded
  // with blanks up to it.
  void InsertAtColumn(int line, int column, const QString& text);
  // The whole text as UTF-8 bytes.
  std::string Utf8Text() const;
  // Gives the editor a new text (UTF-8) as one undo step. Only the lines that differ are
  // replaced, so the changed-line marks, the restyling and the undo cover no more.
  void ReplaceText(std::string_view text);

  // Folding commands: every fold of the text, or those that start in the selection.
  void SetAllFolded(bool folded);
  void FoldSelection(bool folded);
  // Blanks and line ends shown or hidden.
  void ToggleNonPrinted();

 signals:
  void HelpRequested(const QString& keyword);
  void WindowCommand(int command);
  void CaretOrTextChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // An identifier dragged from a symbol tree lands where the mouse releases it; other
  // drags are the editor's own.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void ColourFoldMarkers();
  struct TMark {
    int handle;  // of the mark's picture marker, which moves with its line
    int column;
    bool isWarning;
  };
  void DefineMarkers();
  void RemoveMark(int i);
  void RemoveMarks(bool warnings);
  void MarkChangedLines(int position, int linesAdded);
  void RefreshLineNumbers();
  void ClearNumberTexts();
  QString NumberTextOf(int line, int caretLine) const;
  // The word at the caret for keyword help; "$" in front inside a compiler directive.
  QString HelpKeyword() const;

  TSourceDocument FDocument;
  QWidget* FTabSheet = nullptr;
  std::map<int, TMark> FMarks;  // mark index 0-9 -> its place
  bool FLoading = false;
  bool FColumnMouse = false;
  std::vector<std::pair<int, int>> FWindowKeys;  // command, key code
  int FNumberingStyle = NumberingBDS;
  QColor FMarginBack{0xf4, 0xf4, 0xf4};
  QColor FMarginText{0x60, 0x60, 0x60};
  bool FNumbersVisible = true;
  int FNumberedFrom = 0, FNumberedTo = -1;  // lines that carry a custom number text
};

}  // namespace zarvo
