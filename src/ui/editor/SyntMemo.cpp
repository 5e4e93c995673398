/*
 * Turns a QScintilla editor into the source page editor, with all page state kept in the shared
 * marker and margin numbers set up by DefineMarkers. Error and warning marks live in FMarks as a
 * marker handle plus a column, so each mark follows its line through edits; bookmarks are plain
 * markers found again with markerFindNext. Text edits reported by SCN_MODIFIED mark changed lines,
 * saving turns them into saved lines, and loading clears both. The custom line-number styles write
 * margin texts for the visible lines only, on every UI update. Identifier drags land at a
 * character column, padding short lines with blanks.
 */
#include "ui/editor/SyntMemo.h"

#include <Qsci/qscistyle.h>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

#include "core/common/Paths.h"
#include "core/editor/ChangedSpan.h"
#include "core/editor/SourceLexer.h"
#include "ui/editor/IdentifierDrag.h"
#include "ui/editor/ZarvoLexer.h"

namespace zarvo {
namespace {

// Marker numbers: mark i (0-9) draws its numbered picture in red or green, so its
// picture is defined when the mark is set; bookmarks 0-9 are 10-19; then the two line
// backgrounds and the changed-line states; 24 marks where jumps to declarations started;
// 25-31 belong to folding.
constexpr int kMarkPicture = 0;
// Masks built from these numbers give each band its markers: bits 0-9 are the mark pictures and
// bits 10-19 the bookmarks.
constexpr int kBookmarkPicture = 10;
constexpr int kErrorLine = 20;
constexpr int kWarningLine = 21;
constexpr int kChangedLine = 22;
constexpr int kSavedLine = 23;
// An indicator number, not a marker: Scintilla numbers indicators apart from markers, so 8 does
// not clash with mark 8.
constexpr int kMarkIndicator = 8;  // white text over marked lines

// Used both as the background of an error's numbered picture and as the colour of the whole error
// line.
const QColor kErrorBack(0xff, 0x00, 0x00);
const QColor kWarningBack(0x00, 0x80, 0x00);

// A 14x14 rounded square in the given colour with the number centred in white bold; single digits
// 0-9 fit at 11 pixels.
QPixmap NumberedPicture(int number, const QColor& back) {
  QPixmap pixmap(14, 14);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(back);
  p.drawRoundedRect(QRectF(0, 0, 14, 14), 3, 3);
  QFont font = p.font();
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, 14, 14), Qt::AlignCenter, QString::number(number));
  return pixmap;
}

// Scintilla's marker masks carry one bit per marker number; for example, MarkerBit(10) - 1 = 0x3FF
// covers markers 0-9.
int MarkerBit(int marker) { return 1 << marker; }

}  // namespace

// Five margins give the bands 0-4, and folding goes into the last of them, BandFolding.
TSyntMemo::TSyntMemo(QWidget* tabSheet) : QsciScintilla(tabSheet), FTabSheet(tabSheet) {
  setUtf8(true);
  setMargins(5);
  DefineMarkers();
  setFolding(QsciScintilla::BoxedTreeFoldStyle, BandFolding);
  // Only insertions and deletions count; other modification kinds, such as marker or style
  // changes, leave the changed-line marks alone.
  connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
          [this](int position, int type, const char*, int, int linesAdded, int, int, int, int, int) {
            if (type & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) MarkChangedLines(position, linesAdded);
          });
  // Update-UI also follows scrolling and caret moves, which change which lines the custom number
  // styles must label.
  connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) {
    RefreshLineNumbers();
    emit CaretOrTextChanged();
  });
}

// Mark pictures start out red; SetErrorMark redefines a mark's picture each time it is set, so it
// becomes red or green.
void TSyntMemo::DefineMarkers() {
  for (int i = 0; i < kMaxMarks; ++i) {
    markerDefine(NumberedPicture(i, kErrorBack), kMarkPicture + i);
    markerDefine(NumberedPicture(i, QColor(0x1f, 0x5f, 0xa8)), kBookmarkPicture + i);
  }
  // Markers 20 and 21 are in no band's mask: as Background markers they colour the text line
  // itself.
  markerDefine(QsciScintilla::Background, kErrorLine);
  setMarkerBackgroundColor(kErrorBack, kErrorLine);
  markerDefine(QsciScintilla::Background, kWarningLine);
  setMarkerBackgroundColor(kWarningBack, kWarningLine);
  markerDefine(QsciScintilla::FullRectangle, kChangedLine);
  setMarkerBackgroundColor(QColor(0xff, 0xd7, 0x00), kChangedLine);
  markerDefine(QsciScintilla::FullRectangle, kSavedLine);
  setMarkerBackgroundColor(QColor(0x3c, 0xb3, 0x71), kSavedLine);
  indicatorDefine(QsciScintilla::TextColorIndicator, kMarkIndicator);
  setIndicatorForegroundColor(Qt::white, kMarkIndicator);

  // Bands: marks, bookmarks, line numbers, changed lines; folding behind them.
  setMarginType(BandMarks, SymbolMargin);
  setMarginWidth(BandMarks, 16);
  // Markers 0-9 only: the numbered error and warning pictures.
  setMarginMarkerMask(BandMarks, MarkerBit(kBookmarkPicture) - 1);
  setMarginType(BandBookmarks, SymbolMargin);
  setMarginWidth(BandBookmarks, 25);
  // (1 << 20) - 1 with bits 0-9 cleared leaves bits 10-19, the ten bookmarks.
  setMarginMarkerMask(BandBookmarks,
                      (MarkerBit(kBookmarkPicture + kMaxMarks) - 1) & ~(MarkerBit(kBookmarkPicture) - 1));
  setMarginType(BandNumbers, NumberMargin);
  setMarginWidth(BandNumbers, 30);
  // The numbers band shows no marker pictures at all.
  setMarginMarkerMask(BandNumbers, 0);
  setMarginType(BandChanges, SymbolMargin);
  setMarginWidth(BandChanges, 4);
  setMarginMarkerMask(BandChanges, MarkerBit(kChangedLine) | MarkerBit(kSavedLine));
  setMarginsBackgroundColor(FMarginBack);
}

// QScintilla lifts the lock for its own edits through this too, and puts it back, so the
// document and the editor agree whenever a call returns.
void TSyntMemo::setReadOnly(bool readOnly) {
  // The document's flag is set first, so it is already current when the editor's own setter runs.
  FDocument.SetReadOnly(readOnly);
  QsciScintilla::setReadOnly(readOnly);
}

// A missing file is not a failure: the call returns true and leaves the editor's text as it was;
// any other load error returns false.
bool TSyntMemo::LoadFromFile(TLoadError& error) {
  std::optional<std::string> text = FDocument.Load(error);
  if (!text) return error == TLoadError::Missing;
  const bool wasReadOnly = isReadOnly();
  // A read-only editor refuses setText, so the lock is lifted for the load and put back
  // afterwards.
  setReadOnly(false);
  // Loading is not an edit: no changed-line marks.
  FLoading = true;
  setText(QString::fromStdString(*text));
  FLoading = false;
  setReadOnly(wasReadOnly);
  // New lines typed afterwards use the line ending the loaded file was found to have.
  setEolMode(FDocument.Format().lineEnding == TLineEnding::CrLf ? EolWindows : EolUnix);
  // Removes states left over from the text before; the load itself set none because FLoading was
  // on.
  markerDeleteAll(kChangedLine);
  markerDeleteAll(kSavedLine);
  return true;
}

bool TSyntMemo::SaveToFile() { return SaveToFile(FileName()); }

bool TSyntMemo::SaveToFile(const QString& fileName) {
  // Nothing changes on the editor side when the write fails, so changed lines keep showing as
  // unsaved.
  if (!FDocument.SaveTo(fileName.toStdString(), text().toStdString())) return false;
  // Lines changed since the last save now show as saved.
  for (int line = markerFindNext(0, MarkerBit(kChangedLine)); line >= 0;
       line = markerFindNext(line + 1, MarkerBit(kChangedLine))) {
    markerDelete(line, kChangedLine);
    markerAdd(line, kSavedLine);
  }
  return true;
}

void TSyntMemo::SetErrorMark(int i, int column, bool isWarning, int line) {
  if (i < 0 || i >= kMaxMarks || line < 0 || line > lines()) return;
  // One past the last line (the end of a text without a final line break) marks the last.
  line = std::min(line, lines() - 1);
  // Each index has at most one mark, so an earlier place for i is removed before the new one is
  // set.
  RemoveMark(i);
  markerDefine(NumberedPicture(i, isWarning ? kWarningBack : kErrorBack), kMarkPicture + i);
  const int handle = markerAdd(line, kMarkPicture + i);
  // A negative handle means the marker could not be added; then no line colour is set and FMarks
  // gets no entry.
  if (handle < 0) return;
  markerAdd(line, isWarning ? kWarningLine : kErrorLine);
  // The white-text indicator covers the line's text so that it stays readable over the red or
  // green background.
  fillIndicatorRange(line, 0, line, lineLength(line), kMarkIndicator);
  FMarks[i] = {handle, column, isWarning};
  update();
  if (focusPolicy() != Qt::NoFocus && isVisible()) setFocus();
}

// Marks the caret's line and keeps the caret's index as the column GotoErrorMark returns to.
void TSyntMemo::SetError(int i, bool isWarning) {
  int line = 0, index = 0;
  getCursorPosition(&line, &index);
  SetErrorMark(i, index, isWarning, line);
}

void TSyntMemo::GotoErrorMark(int i) {
  const auto mark = FMarks.find(i);
  if (mark == FMarks.end()) return;
  // markerLine gives -1 once the mark's line was deleted, and the jump is then skipped.
  const int line = markerLine(mark->second.handle);
  if (line < 0) return;
  setCursorPosition(line, mark->second.column);
  ensureLineVisible(line);
  setFocus();
}

void TSyntMemo::RemoveMark(int i) {
  const auto mark = FMarks.find(i);
  if (mark == FMarks.end()) return;
  // The line must be read before the handle is deleted; afterwards the handle no longer leads to a
  // line.
  const int line = markerLine(mark->second.handle);
  markerDeleteHandle(mark->second.handle);
  if (line >= 0) {
    // The line keeps its colour while another mark of the same kind stands on it.
    bool sameKindLeft = false;
    for (const auto& [other, m] : FMarks)
      if (other != i && m.isWarning == mark->second.isWarning && markerLine(m.handle) == line) sameKindLeft = true;
    if (!sameKindLeft) {
      markerDelete(line, mark->second.isWarning ? kWarningLine : kErrorLine);
      clearIndicatorRange(line, 0, line, lineLength(line), kMarkIndicator);
    }
  }
  FMarks.erase(mark);
}

void TSyntMemo::RemoveMarks(bool warnings) {
  // Indices are collected first because RemoveMark erases from FMarks, which would break a loop
  // over the map itself.
  std::vector<int> doomed;
  for (const auto& [i, mark] : FMarks)
    if (mark.isWarning == warnings) doomed.push_back(i);
  for (int i : doomed) RemoveMark(i);
}

void TSyntMemo::ClearAllErrors() { RemoveMarks(false); }

void TSyntMemo::ClearAllWarnings() { RemoveMarks(true); }

// Counts errors and warnings alike, and only marks whose marker still stands; a mark whose line
// was deleted stays in FMarks but is not counted.
int TSyntMemo::GetErrorCount() const {
  int count = 0;
  for (const auto& entry : FMarks)
    if (markerLine(entry.second.handle) >= 0) ++count;
  return count;
}

// Changed-line and saved-line states are not touched here.
void TSyntMemo::ClearAllMarks() {
  ClearAllErrors();
  ClearAllWarnings();
  for (int n = 0; n < kMaxMarks; ++n) markerDeleteAll(kBookmarkPicture + n);
}

void TSyntMemo::ClearAll() { clear(); }

void TSyntMemo::InvalidateLine(int line) {
  const int from = static_cast<int>(SendScintilla(SCI_POSITIONFROMLINE, line));
  const int to = static_cast<int>(SendScintilla(SCI_GETLINEENDPOSITION, line));
  // Restyles the line through the lexer before the repaint, so a token change on it shows at once.
  SendScintilla(SCI_COLOURISE, from, to);
  viewport()->update();
}

// SetBookmark keeps a number on one line at most, so the first line found is its only line.
int TSyntMemo::BookmarkLine(int number) const {
  if (number < 0 || number >= kMaxMarks) return -1;
  return markerFindNext(0, MarkerBit(kBookmarkPicture + number));
}

void TSyntMemo::SetBookmark(int number, int line) {
  if (number < 0 || number >= kMaxMarks) return;
  // Clearing first keeps each number on a single line; a line of -1 or beyond the text leaves the
  // bookmark cleared.
  markerDeleteAll(kBookmarkPicture + number);
  if (line >= 0 && line < lines()) markerAdd(line, kBookmarkPicture + number);
}

void TSyntMemo::ToggleBookmark(int number) {
  int line = 0, index = 0;
  getCursorPosition(&line, &index);
  // Pressing the key on the bookmark's own line clears it; on any other line it moves the bookmark
  // there.
  SetBookmark(number, BookmarkLine(number) == line ? -1 : line);
}

void TSyntMemo::GotoBookmark(int number) {
  const int line = BookmarkLine(number);
  if (line < 0) return;
  setCursorPosition(line, 0);
  ensureLineVisible(line);
}

void TSyntMemo::MarkChangedLines(int position, int linesAdded) {
  if (FLoading) return;
  const int first = static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, position));
  for (int line = first; line <= first + std::max(0, linesAdded); ++line) {
    const unsigned markers = markersAtLine(line);
    // A line edited after saving goes back from saved to changed.
    if (markers & MarkerBit(kSavedLine)) markerDelete(line, kSavedLine);
    if (!(markers & MarkerBit(kChangedLine))) markerAdd(line, kChangedLine);
  }
}

void TSyntMemo::ClearLineStates() {
  markerDeleteAll(kChangedLine);
  markerDeleteAll(kSavedLine);
}

void TSyntMemo::SetLineNumbering(int style, bool visible, int fontSize) {
  FNumberingStyle = style;
  FNumbersVisible = visible;
  QFont font(QStringLiteral("Monospace"));
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(fontSize);
  setMarginsFont(font);
  // Texts of the old style are cleared before the band's type changes.
  ClearNumberTexts();
  setMarginType(BandNumbers, style == NumberingDefault ? NumberMargin : TextMargin);
  // The width is measured on six digits, matching the six-character right-justified texts
  // RefreshLineNumbers writes.
  setMarginWidth(BandNumbers, visible ? QStringLiteral("000000") : QString());
  if (!visible) setMarginWidth(BandNumbers, 0);
  RefreshLineNumbers();
}

void TSyntMemo::SetMarginColours(const QColor& background, const QColor& numbers) {
  FMarginBack = background;
  FMarginText = numbers;
  setMarginsBackgroundColor(background);
  setMarginsForegroundColor(numbers);
  // Both fold-margin colours take the background, so the folding band looks like the rest of the
  // gutter.
  setFoldMarginColors(background, background);
  ColourFoldMarkers();
  RefreshLineNumbers();
}

void TSyntMemo::setFolding(FoldStyle style, int band) {
  // Fold markers are defined again by QScintilla here, so they are coloured after it.
  QsciScintilla::setFolding(style, band);
  ColourFoldMarkers();
}

// The fold boxes and lines in the gutter's colours (QScintilla draws them white and black).
void TSyntMemo::ColourFoldMarkers() {
  // The seven folding marker numbers: each box and line is drawn in the gutter background with the
  // number colour inside.
  for (int marker = int{SC_MARKNUM_FOLDEREND}; marker <= int{SC_MARKNUM_FOLDEROPEN}; ++marker) {
    setMarkerForegroundColor(FMarginBack, marker);
    setMarkerBackgroundColor(FMarginText, marker);
  }
}

void TSyntMemo::ClearNumberTexts() {
  // Only the range written last is cleared, bounded by lines() because the text may have shrunk
  // since.
  for (int line = FNumberedFrom; line <= FNumberedTo && line < lines(); ++line) clearMarginText(line);
  FNumberedFrom = 0;
  FNumberedTo = -1;
}

QString TSyntMemo::NumberTextOf(int line, int caretLine) const {
  const int number = line + 1;
  const bool current = line == caretLine;
  switch (FNumberingStyle) {
    case NumberingBDS:
      if (current || number == 1 || number % 10 == 0) return QString::number(number);
      return number % 5 == 0 ? QStringLiteral("-") : QStringLiteral("\u00b7");
    case NumberingEach5: return (current || number == 1 || number % 5 == 0) ? QString::number(number) : QString();
    case NumberingCurrentLine: return current ? QString::number(number) : QString();
    default: return QString::number(number);
  }
}

void TSyntMemo::RefreshLineNumbers() {
  // The default style uses a number band that Scintilla fills by itself, so there are no texts to
  // write.
  if (FNumberingStyle == NumberingDefault || !FNumbersVisible) return;
  const int firstVisible = static_cast<int>(SendScintilla(SCI_GETFIRSTVISIBLELINE));
  // The first visible display line is turned into a document line, since folded lines hide some of
  // them.
  const int first = static_cast<int>(SendScintilla(SCI_DOCLINEFROMVISIBLE, firstVisible));
  // One line beyond the screen's line count is labelled too, and never past the last line.
  const int last = std::min(lines() - 1, first + static_cast<int>(SendScintilla(SCI_LINESONSCREEN)) + 1);
  int caretLine = 0, caretIndex = 0;
  getCursorPosition(&caretLine, &caretIndex);
  ClearNumberTexts();
  const QsciStyle numberStyle(-1, QStringLiteral("Line number"), FMarginText, FMarginBack,
                              QFont(QStringLiteral("Monospace"), 9));
  for (int line = first; line <= last; ++line) {
    const QString text = NumberTextOf(line, caretLine);
    if (!text.isEmpty()) setMarginText(line, text.rightJustified(6), numberStyle);
  }
  FNumberedFrom = first;
  FNumberedTo = last;
}

// -1 also when the page has a lexer of another kind or none at all.
int TSyntMemo::TokenTypeAt(int line, int index) const {
  const auto* syntax = qobject_cast<const TZarvoLexer*>(lexer());
  return syntax ? syntax->TokenTypeAt(line, index) : -1;
}

QString TSyntMemo::HelpKeyword() const {
  int line = 0, index = 0;
  getCursorPosition(&line, &index);
  const QString word = wordAtLineIndex(line, index);
  // A word inside a compiler directive is prefixed with "$"; an empty word is returned as it is.
  return (!word.isEmpty() && TokenTypeAt(line, index) == tkDirective) ? QStringLiteral("$") + word : word;
}

int TSyntMemo::LineTextLength(int line) const {
  QString content = text(line);
  while (content.endsWith(QLatin1Char('\n')) || content.endsWith(QLatin1Char('\r'))) content.chop(1);
  return static_cast<int>(content.size());
}

int TSyntMemo::CaretLine() const {
  int line = 0, index = 0;
  getCursorPosition(&line, &index);
  return line;
}

void TSyntMemo::SetAllFolded(bool folded) {
  for (int line = 0; line < lines(); ++line) {
    const int level = static_cast<int>(SendScintilla(SCI_GETFOLDLEVEL, line));
    // A header is toggled when its expanded state equals the wanted folded state: to fold,
    // expanded headers are toggled shut, and to unfold, folded ones open.
    if ((level & SC_FOLDLEVELHEADERFLAG) && static_cast<bool>(SendScintilla(SCI_GETFOLDEXPANDED, line)) == folded)
      SendScintilla(SCI_TOGGLEFOLD, line);
  }
}

void TSyntMemo::FoldSelection(bool folded) {
  int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
  getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
  // With no selection the line values are -1, and then only the caret's line is looked at.
  if (lineFrom < 0) lineFrom = lineTo = CaretLine();
  for (int line = lineFrom; line <= lineTo; ++line) {
    const int level = static_cast<int>(SendScintilla(SCI_GETFOLDLEVEL, line));
    if ((level & SC_FOLDLEVELHEADERFLAG) && static_cast<bool>(SendScintilla(SCI_GETFOLDEXPANDED, line)) == folded)
      SendScintilla(SCI_TOGGLEFOLD, line);
  }
}

void TSyntMemo::ToggleNonPrinted() {
  // The state of whitespace display decides the toggle, and line ends follow it.
  const bool show = whitespaceVisibility() == WsInvisible;
  setWhitespaceVisibility(show ? WsVisible : WsInvisible);
  setEolVisibility(show);
}

void TSyntMemo::mousePressEvent(QMouseEvent* event) {
  // A press that already holds Alt, or any other button, goes through unchanged.
  if (!FColumnMouse || event->button() != Qt::LeftButton || (event->modifiers() & Qt::AltModifier))
    return QsciScintilla::mousePressEvent(event);
  // The editor starts a column selection when Alt is held at the press.
  QMouseEvent columnPress(event->type(), event->position(), event->scenePosition(), event->globalPosition(),
                          event->button(), event->buttons(), event->modifiers() | Qt::AltModifier);
  QsciScintilla::mousePressEvent(&columnPress);
}

void TSyntMemo::SetWindowKey(int command, int keyCode) {
  // A command keeps at most one key; a key code of 0 just removes it.
  std::erase_if(FWindowKeys, [command](const auto& entry) { return entry.first == command; });
  if (keyCode != 0) FWindowKeys.emplace_back(command, keyCode);
}

void TSyntMemo::keyPressEvent(QKeyEvent* event) {
  // An unmodified text, as after saving or undoing back to the save point, shows no changed or
  // saved lines.
  if (!isModified()) ClearLineStates();
  const int key = event->key();
  // Only Ctrl, Shift and Alt count, so other modifier bits such as the keypad flag do not spoil
  // the comparison.
  const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  // Window keys are tried before F1, the bookmark keys and the editor's own bindings, so they win
  // over all of them.
  for (const auto& [command, keyCode] : FWindowKeys) {
    if (keyCode == QKeyCombination(mods, Qt::Key(key)).toCombined()) {
      emit WindowCommand(command);
      return;
    }
  }
  if (key == Qt::Key_F1 && mods == Qt::NoModifier) {
    emit HelpRequested(HelpKeyword());
    return;
  }
  // Bookmark keys: Ctrl+Shift+digit sets or clears, Ctrl+digit goes there.
  const int digit = event->nativeVirtualKey() >= '0' && event->nativeVirtualKey() <= '9'
                        ? static_cast<int>(event->nativeVirtualKey()) - '0'
                        : (key >= Qt::Key_0 && key <= Qt::Key_9 ? key - Qt::Key_0 : -1);
  if (digit >= 0 && (mods == (Qt::ControlModifier | Qt::ShiftModifier) || mods == Qt::ControlModifier)) {
    if (mods & Qt::ShiftModifier)
      ToggleBookmark(digit);
    else
      GotoBookmark(digit);
    return;
  }
  QsciScintilla::keyPressEvent(event);
}

bool TSyntMemo::TextColumnAt(QPoint at, int& line, int& column) const {
  // The text area starts after the left padding and the width of every margin; a point left of
  // that is over the gutter.
  long textLeft = SendScintilla(SCI_GETMARGINLEFT);
  for (int margin = 0; margin < margins(); ++margin) textLeft += SendScintilla(SCI_GETMARGINWIDTHN, margin);
  if (at.x() < textLeft) return false;
  const long position = SendScintilla(SCI_POSITIONFROMPOINT, at.x(), at.y());
  const long found = SendScintilla(SCI_LINEFROMPOSITION, position);
  const long start = SendScintilla(SCI_POSITIONFROMLINE, found);
  const long top = SendScintilla(SCI_POINTYFROMPOSITION, 0, start);
  // POSITIONFROMPOINT gives the nearest position even below the last line, so the found line's
  // vertical extent is checked too.
  if (at.y() < top || at.y() >= top + SendScintilla(SCI_TEXTHEIGHT, found)) return false;
  const long end = SendScintilla(SCI_GETLINEENDPOSITION, found);
  const long endX = SendScintilla(SCI_POINTXFROMPOSITION, 0, end);
  line = static_cast<int>(found);
  if (at.x() <= endX) {
    column = static_cast<int>(SendScintilla(SCI_COUNTCHARACTERS, start, position));
    return true;
  }
  // Beyond the end of the line: as many blanks as fit up to the point.
  const long blank = std::max(1L, SendScintilla(SCI_TEXTWIDTH, STYLE_DEFAULT, " "));
  // Blanks are rounded to the nearest: with the line ending at x 200, blanks 8 pixels wide and a
  // point at x 213, (13 + 4) / 8 = 2 blanks past the line's end.
  column = static_cast<int>(SendScintilla(SCI_COUNTCHARACTERS, start, end) + (at.x() - endX + blank / 2) / blank);
  return true;
}

void TSyntMemo::InsertAtColumn(int line, int column, const QString& text) {
  if (line < 0 || line >= lines() || column < 0) return;
  // Padding and insertion form one undo step.
  beginUndoAction();
  const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
  const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
  const long length = SendScintilla(SCI_COUNTCHARACTERS, start, end);
  // For example, on the line "ab" with column 5, three blanks are appended and the text then
  // starts at column 5.
  if (length < column) SendScintilla(SCI_INSERTTEXT, end, QByteArray(column - length, ' ').constData());
  // Counts characters, not bytes, from the line start, so multi-byte UTF-8 characters before the
  // column are handled.
  const long at = SendScintilla(SCI_POSITIONRELATIVE, start, column);
  const QByteArray bytes = text.toUtf8();
  SendScintilla(SCI_INSERTTEXT, at, bytes.constData());
  // The caret ends just after the inserted text.
  SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(at + bytes.size()));
  endUndoAction();
}

std::string TSyntMemo::Utf8Text() const {
  const auto* text = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
  // The length comes from SCI_GETLENGTH, so the buffer is not read up to a terminator.
  return text ? std::string(text, static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH))) : std::string();
}

void TSyntMemo::ReplaceText(std::string_view text) {
  const auto* current = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
  // The span is worked out before any change, while the pointer into the editor's buffer is still
  // valid.
  const std::string_view before(current ? current : "", static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH)));
  // Bytes from..beforeEnd of the old text stand for bytes from..afterEnd of the new text; an empty
  // span means the texts are equal and no undo step is made.
  const TChangedSpan span = ChangedSpan(before, text);
  if (span.Empty()) return;
  beginUndoAction();
  SendScintilla(SCI_SETTARGETRANGE, span.from, static_cast<long>(span.beforeEnd));
  SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(span.afterEnd - span.from), text.data() + span.from);
  endUndoAction();
}

namespace {

bool CarriesIdentifier(const QMimeData* mime) {
  // A null MIME object counts as no identifier.
  return mime && mime->hasFormat(QString::fromLatin1(kIdentifierMimeType));
}

// The caret follows the mouse (to the line's end when the mouse is beyond it); the drop
// is accepted where a column of a line lies under the mouse.
void IdentifierDragOver(TSyntMemo& editor, QDragMoveEvent* event) {
  int line = 0, column = 0;
  if (editor.isReadOnly() || !editor.TextColumnAt(event->position().toPoint(), line, column)) {
    event->ignore();
    return;
  }
  const long start = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
  const long end = editor.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
  const long length = editor.SendScintilla(QsciScintillaBase::SCI_COUNTCHARACTERS, start, end);
  // Beyond the line's end the caret stops at the line's last character, while the drop itself
  // still uses the blank-counted column.
  editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, editor.SendScintilla(QsciScintillaBase::SCI_POSITIONRELATIVE,
                                                                            start, std::min<long>(column, length)));
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

}  // namespace

void TSyntMemo::dragEnterEvent(QDragEnterEvent* event) {
  if (!CarriesIdentifier(event->mimeData())) return QsciScintilla::dragEnterEvent(event);
  // A drag refused at its entry would see no further moves: it usually enters over the
  // gutter, so the editor takes it and each move decides whether a drop may land there.
  if (isReadOnly()) return event->ignore();
  // A move over the gutter ignores the event, and the accept below overrides that for the entry
  // only.
  IdentifierDragOver(*this, event);
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void TSyntMemo::dragMoveEvent(QDragMoveEvent* event) {
  if (!CarriesIdentifier(event->mimeData())) return QsciScintilla::dragMoveEvent(event);
  IdentifierDragOver(*this, event);
}

void TSyntMemo::dropEvent(QDropEvent* event) {
  if (!CarriesIdentifier(event->mimeData())) return QsciScintilla::dropEvent(event);
  int line = 0, column = 0;
  if (isReadOnly() || !TextColumnAt(event->position().toPoint(), line, column)) {
    event->ignore();
    return;
  }
  // The identifier arrives as UTF-8 bytes under its own MIME type and goes in at the column,
  // padding the line with blanks when it is shorter.
  InsertAtColumn(line, column, QString::fromUtf8(event->mimeData()->data(QString::fromLatin1(kIdentifierMimeType))));
  // Focus moves to the editor so that typing can continue at the inserted identifier.
  setFocus();
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

}  // namespace zarvo
