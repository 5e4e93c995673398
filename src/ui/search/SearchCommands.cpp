/*
 * Wires the window's search commands to the find, replace and find-in-files dialogs and to one
 * shared TEditorFinder. The find and replace dialogs are modeless and share the finder: each
 * button goes through Act, which copies the dialog's fields into the finder, records the histories
 * and runs the action on the current editor. Find in files runs on a QThread with a shared control
 * and result and a polled progress dialog. When the thread ends, the hits go to a results window
 * built on first use, whose rows open the file at the match. FSearching keeps a second file search
 * from starting meanwhile.
 */
#include "ui/search/SearchCommands.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressDialog>
#include <QScreen>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <memory>

#include "ui/editor/SyntMemo.h"
#include "ui/search/DialogPlacement.h"
#include "ui/search/DlgSearchRes.h"
#include "ui/search/EditorFinder.h"
#include "ui/search/EditorView.h"
#include "ui/search/FindInFilesDlg.h"
#include "ui/search/ReplaceTextDlg.h"
#include "ui/shared/DialogParts.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"

namespace zarvo {
namespace {

// A selection up to this long becomes the find text; a longer one is the scope.
constexpr int kFindTextSelection = 30;

QString WordAtCaret(TSyntMemo& editor) {
  int line = 0, index = 0;
  editor.getCursorPosition(&line, &index);
  return editor.wordAtLineIndex(line, index);
}

// Example: 1 gives "1 occurrence found.", and 0 gives "0 occurrence found." too, since only 2 and
// more take the plural.
QString Occurrences(int n, const char* what) {
  return QString::number(n) + (n < 2 ? QStringLiteral(" occurrence ") : QStringLiteral(" occurrences ")) +
         QLatin1String(what);
}

// Where the selected match is on the screen.
QRect MatchOnScreen(TSyntMemo& editor) {
  const long start = editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
  const long end = editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
  const auto x = [&](long pos) {
    return static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, pos));
  };
  const int y = static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, start));
  const long line = editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, start);
  const int height = static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, line));
  const QPoint topLeft = editor.viewport()->mapToGlobal(QPoint(x(start), y));
  // Screen coordinates of the selection on its first line; the width is at least 1, so an empty or
  // multi-line selection still gives a rectangle.
  return QRect(topLeft, QSize(std::max(1, x(end) - x(start)), height));
}

}  // namespace

// The dialogs are created once, parented to the window, and kept hidden between uses; both get the
// same handlers for SearchChanged and Find.
TSearchCommands::TSearchCommands(const TWorkspace& work, IEditorPages& pages)
    : QObject(work.Window), FWork(work), FPages(pages) {
  FFinder = new TEditorFinder(this);
  FFindDlg = new TFindTextDlg(work.Window);
  FReplaceDlg = new TReplaceTextDlg(work.Window);
  for (TFindTextDlg* dialog : {FFindDlg, static_cast<TFindTextDlg*>(FReplaceDlg)}) {
    connect(dialog, &TFindTextDlg::SearchChanged, FFinder, &TEditorFinder::ResetSearch);
    connect(dialog, &TFindTextDlg::FindRequested, this, [this, dialog] {
      Act(*dialog, [this, dialog](TSyntMemo& editor) {
        const bool found = FFinder->FindNext(editor);
        dialog->SearchDone(found);
        // The dialog is moved clear of the match only while it is shown.
        if (found && dialog->isVisible()) {
          const QRect screen = dialog->screen()->availableGeometry();
          dialog->move(PlaceClearOf(dialog->frameGeometry(), MatchOnScreen(editor), screen));
        }
      });
    });
  }
  connect(FFindDlg, &TFindTextDlg::FindAllRequested, this, [this] {
    Act(*FFindDlg, [this](TSyntMemo& editor) {
      const int n = FFinder->FindAll(editor);
      MessageDlgC(Occurrences(n, "found."), TMsgDlgType::Information, QMessageBox::Ok);
    });
  });
  connect(FFindDlg, &TFindTextDlg::FindInFilesRequested, this, [this] { SearchInFilesClick(); });
  connect(FReplaceDlg, &TReplaceTextDlg::ReplaceRequested, this, [this] {
    Act(*FReplaceDlg, [this](TSyntMemo& editor) { FReplaceDlg->SearchDone(FFinder->Replace(editor)); });
  });
  connect(FReplaceDlg, &TReplaceTextDlg::ReplaceAllRequested, this, [this] {
    Act(*FReplaceDlg, [this](TSyntMemo& editor) {
      const int n = FFinder->ReplaceAll(editor);
      MessageDlgC(Occurrences(n, "replaced."), TMsgDlgType::Information, QMessageBox::Ok);
    });
  });

  using C = CommandId;
  for (C id : {C::Find1, C::FindBtn}) work.Commands.Bind(id, [this] { FindClick(); });
  for (C id : {C::Replace1, C::ReplaceBtn}) work.Commands.Bind(id, [this] { ReplaceClick(); });
  work.Commands.Bind(C::SearchAgain1, [this] { SearchAgainClick(); });
  work.Commands.Bind(C::SearchInFiles1, [this] { SearchInFilesClick(); });
  work.Commands.Bind(C::ShowFoundList1, [this] {
    if (FResults && !FSearchRec.empty()) FResults->show();
  });
  EnableCommands();
}

// Find, replace and search again need a current editor; find in files is off while a search runs;
// the results list needs results.
void TSearchCommands::EnableCommands() {
  using C = CommandId;
  const bool editor = FPages.CurEditor() != nullptr;
  for (C id : {C::Find1, C::FindBtn, C::Replace1, C::ReplaceBtn, C::SearchAgain1}) FWork.Commands.Enable(id, editor);
  FWork.Commands.Enable(C::SearchInFiles1, !FSearching);
  FWork.Commands.Enable(C::ShowFoundList1, !FSearchRec.empty());
}

// Does nothing without an editor, and then the finder is left untouched too. The fields go into
// the finder before the histories take its texts and before the action reads them.
void TSearchCommands::Act(TFindTextDlg& dialog, const std::function<void(TSyntMemo&)>& action) {
  if (!FPages.HaveEditor()) return;
  dialog.GiveTo(*FFinder);
  FFinder->RememberTexts();
  action(*FPages.CurEditor());
}

// Example: a 12-character selection on one line becomes the find text and the whole page is
// searched. A longer, multi-line or rectangular selection clears the find text and becomes the
// scope, searched forward from its start.
void TSearchCommands::AutoFill(TSyntMemo& editor) {
  if (!editor.hasSelectedText()) {
    FFinder->FindText = WordAtCaret(editor);
    return;
  }
  const QString selected = editor.selectedText();
  const bool columns =
      editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONMODE) != QsciScintillaBase::SC_SEL_STREAM;
  if (!columns && selected.size() <= kFindTextSelection && !selected.contains(QLatin1Char('\n'))) {
    FFinder->FindText = selected;
    FFinder->Options.selectedOnly = false;
    return;
  }
  FFinder->FindText.clear();
  FFinder->Options.selectedOnly = true;
  FFinder->Options.entireScope = true;
  FFinder->Options.backward = false;
}

// Only one of the two dialogs is shown at a time. ResetSearch comes before TakeFrom, so the first
// search after opening takes its scope anew.
void TSearchCommands::ShowFindDialog(TFindTextDlg& dialog) {
  (&dialog == FFindDlg ? static_cast<TFindTextDlg*>(FReplaceDlg) : FFindDlg)->hide();
  FFinder->ResetSearch();
  dialog.TakeFrom(*FFinder);
  dialog.show();
  dialog.raise();
  dialog.activateWindow();
  dialog.FindTextBox->setFocus();
}

void TSearchCommands::FindClick() {
  if (!FPages.HaveEditor()) return;
  AutoFill(*FPages.CurEditor());
  ShowFindDialog(*FFindDlg);
}

void TSearchCommands::SearchAgainClick() {
  if (!FPages.HaveEditor()) return;
  // With no find text yet, the find dialog opens instead of searching.
  if (FFinder->FindText.isEmpty()) return FindClick();
  FFinder->FindNext(*FPages.CurEditor());
}

void TSearchCommands::ReplaceClick() {
  if (!FPages.HaveEditor()) return;
  // The replace dialog starts from default options with whole words on and the word at the caret,
  // whatever the find dialog had set.
  FFinder->Options = {};
  FFinder->Options.wholeWords = true;
  FFinder->FindText = WordAtCaret(*FPages.CurEditor());
  ShowFindDialog(*FReplaceDlg);
}

// Entry 0 of FileNameArr is skipped; the loop goes up to FileNum but never past the array's end,
// drops empty names and makes each name absolute against the project's folder.
QStringList TSearchCommands::ProjectFiles() const {
  QStringList files;
  const tProjRec& slot = FWork.Slots.Slot();
  if (!slot.IsOpen || !slot.Symbols) return files;
  const QDir folder(slot.ProjPath);
  for (int32_t i = 1; i <= slot.Symbols->FileNum && i < static_cast<int32_t>(slot.Symbols->FileNameArr.size()); ++i) {
    const QString name = Q(slot.Symbols->FileNameArr[static_cast<std::size_t>(i)].fName);
    if (!name.isEmpty()) files << QDir::cleanPath(folder.absoluteFilePath(name));
  }
  return files;
}

// The dialog is modal and lives only for this call. The histories are copied, so the word at the
// caret and the page's folders are offered without being stored; only what the accepted search
// used goes into the kept histories.
void TSearchCommands::SearchInFilesClick() {
  if (FSearching) return;
  const QStringList projectFiles = ProjectFiles();
  TFindInFilesDlg dialog(FWork.Window, !projectFiles.isEmpty());
  QStringList history = FFileHistory, dirHistory = FDirHistory;
  TSearchOptions options;
  options.wholeWords = true;
  TSearchWhere where = FWhere;
  if (FPages.HaveEditor()) {
    TSyntMemo& editor = *FPages.CurEditor();
    RememberInHistory(history, WordAtCaret(editor));
    const QString folder = QFileInfo(editor.FileName()).absolutePath();
    for (const QString& entry : {folder + QStringLiteral("/*.*"), folder + QStringLiteral("/*.inc"), folder})
      RememberInHistory(dirHistory, QDir::toNativeSeparators(entry));
    where = TSearchWhere::OpenFiles;
  }
  dialog.SetFields(history, dirHistory, options, where, FIncludeSubDirs);
  if (dialog.exec() != QDialog::Accepted) return;
  TFileSearchRequest request = dialog.Request();
  RememberInHistory(FFileHistory, Q(request.findText));
  RememberInHistory(FDirHistory, Q(request.folder));
  FWhere = request.where;
  FIncludeSubDirs = request.includeSubDirs;
  // The project's files are added whatever place was chosen.
  for (const QString& file : projectFiles) request.files.push_back(S(file));
  StartSearch(std::move(request));
}

// Returns false while a search runs. The request is copied into the worker's lambda and into the
// finished handler. control is shared across threads: the progress dialog sets stop, and the poll
// reads its counts.
bool TSearchCommands::StartSearch(TFileSearchRequest request) {
  if (FSearching) return false;
  // The open pages are searched as they are now, unsaved changes included.
  if (request.where == TSearchWhere::OpenFiles) {
    QTabWidget* tabs = FWork.Slots.EditorsPageCtrl();
    for (int i = 0; tabs && i < tabs->count(); ++i)
      if (TSyntMemo* editor = FPages.GetEditor(i)) request.pages.push_back({S(editor->FileName()), editor->Utf8Text()});
  }
  FSearching = true;
  EnableCommands();
  auto control = std::make_shared<TSearchControl>();
  auto result = std::make_shared<TFileSearchResult>();
  auto* progress = new QProgressDialog(QStringLiteral("Searching for '%1' ...").arg(Q(request.findText)),
                                       QStringLiteral("Stop"), 0, 0, FWork.Window);
  progress->setWindowTitle(QStringLiteral("Search in Files"));
  progress->setWindowModality(Qt::WindowModal);
  // The range 0..0 shows a busy bar until the first poll sets a maximum; 400 ms keeps short
  // searches from flashing the dialog; with auto reset and close off, the dialog stays until the
  // finished handler deletes it.
  progress->setMinimumDuration(400);
  progress->setAutoReset(false);
  progress->setAutoClose(false);
  // Esc and the button both stop the search; what was found so far is shown.
  connect(progress, &QProgressDialog::canceled, this, [control] { control->stop = true; });
  // The timer is a child of the progress dialog, so it goes with it.
  auto* poll = new QTimer(progress);
  connect(poll, &QTimer::timeout, progress, [progress, control] {
    progress->setMaximum(control->filesTotal);
    progress->setValue(control->filesDone);
  });
  poll->start(100);
  QThread* worker = QThread::create([control, result, request] { *result = SearchInFiles(request, *control); });
  // The receiver lives on the UI thread, so this handler runs there after the worker has ended,
  // and only then is the result read.
  connect(worker, &QThread::finished, this, [this, worker, progress, result, request] {
    worker->deleteLater();
    progress->deleteLater();
    FSearching = false;
    ShowOutcome(request, *result);
    EnableCommands();
    emit SearchFinished();
  });
  // The program waits for a search still running when the window goes.
  connect(this, &QObject::destroyed, worker, [worker, control] {
    control->stop = true;
    worker->wait();
  });
  worker->start();
  return true;
}

TDlgSearchRes& TSearchCommands::Results() {
  // Built on first use; later calls reuse the same window.
  if (!FResults) {
    FResults = new TDlgSearchRes(FWork.Window, FWork.Config.SearchForm);
    connect(FResults, &TDlgSearchRes::MatchChosen, this, &TSearchCommands::OpenMatch);
    connect(FResults, &TDlgSearchRes::FocusEditor, this, [this] {
      if (TSyntMemo* editor = FPages.CurEditor()) editor->setFocus();
    });
  }
  return *FResults;
}

// Each failure shows one message and returns before the stored results change; a stopped search
// with no hits shows nothing.
void TSearchCommands::ShowOutcome(const TFileSearchRequest& request, const TFileSearchResult& result) {
  if (!result.patternError.empty()) {
    MessageDlgC(Q(result.patternError), TMsgDlgType::Error, QMessageBox::Ok);
    return;
  }
  if (result.folderMissing) {
    MessageDlgC(QStringLiteral("Folder '%1' not found.").arg(Q(request.folder)), TMsgDlgType::Error, QMessageBox::Ok);
    return;
  }
  if (result.hits.empty()) {
    // The previous results stay in the (hidden) window.
    if (!result.stopped)
      MessageDlgC(QStringLiteral("Search string '%1' not found").arg(Q(request.findText)), TMsgDlgType::Information,
                  QMessageBox::Ok);
    return;
  }
  FSearchRec = result.hits;
  FFileSearchText = Q(request.findText);
  QStringList notes;
  if (result.truncated) notes << QStringLiteral("Only the first %1 matches are listed.").arg(kMaxSearchResults);
  if (result.stopped) notes << QStringLiteral("The search was stopped.");
  if (result.filesSkipped > 0)
    notes << QStringLiteral("Files or folders that could not be read: %1.").arg(result.filesSkipped);
  Results().ShowResults(FSearchRec, notes.join(QLatin1Char(' ')));
  FResults->show();
  FResults->raise();
}

// A row outside the results, a file gone from disk or a failed open ends the call with nothing
// shown. The column is clamped to the line's end, so a line that got shorter since the search
// still gives a place on it.
void TSearchCommands::OpenMatch(int row) {
  if (row < 0 || row >= static_cast<int>(FSearchRec.size())) return;
  const TSrchRec& hit = FSearchRec[static_cast<std::size_t>(row)];
  const QString file = Q(hit.fName);
  if (!QFileInfo::exists(file)) return;
  if (!FPages.OpenAFile(file, false, FWork.Slots.Slot().ReadOnly) || !FPages.HaveEditor()) return;
  TSyntMemo& editor = *FPages.CurEditor();
  const long lineStart = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, hit.Line);
  const long lineEnd = editor.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, hit.Line);
  // Scintilla gives -1 for a line past the end of the document.
  if (lineStart < 0) return;
  ShowInEditor(editor, std::min(lineStart + hit.Column, lineEnd), 0);
  editor.setFocus();
}

}  // namespace zarvo
