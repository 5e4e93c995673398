#pragma once
// TSearchCommands: the Search menu. Find and replace work on the current page through the
// finder and its two dialogs; "Search in Files" asks with its dialog, searches the project's
// files, the open pages or a folder tree on a worker thread (with progress, Esc stops it),
// and lists the matches in the result window, whose rows open their match.
#include <QObject>
#include <QStringList>
#include <vector>

#include "core/search/FileSearch.h"
#include "ui/workspace/IEditorPages.h"
#include "ui/workspace/Workspace.h"

namespace zarvo {

class TDlgSearchRes;
class TEditorFinder;
class TFindTextDlg;
class TReplaceTextDlg;

class TSearchCommands : public QObject {
  Q_OBJECT

 public:
  TSearchCommands(const TWorkspace& work, IEditorPages& pages);

  TEditorFinder& Finder() { return *FFinder; }
  TFindTextDlg& FindDialog() { return *FFindDlg; }
  TReplaceTextDlg& ReplaceDialog() { return *FReplaceDlg; }
  // The result window, made at the first search.
  TDlgSearchRes* ResultWindow() const { return FResults; }

  // The commands follow the current page.
  void EnableCommands();
  void FindClick();
  void SearchAgainClick();
  void ReplaceClick();
  // Asks and searches; the results are shown when the search ends.
  void SearchInFilesClick();
  // Runs a search (on a worker thread) and shows its outcome; false while one runs.
  bool StartSearch(TFileSearchRequest request);
  bool Searching() const { return FSearching; }
  // The match of a result row opened in its page.
  void OpenMatch(int row);

  // The matches shown and the text they were found for.
  const std::vector<TSrchRec>& SearchRec() const { return FSearchRec; }
  const QString& FileSearchText() const { return FFileSearchText; }

 signals:
  void SearchFinished();

 private:
  void ShowFindDialog(TFindTextDlg& dialog);
  void Act(TFindTextDlg& dialog, const std::function<void(TSyntMemo&)>& action);
  void AutoFill(TSyntMemo& editor);
  // The project's sources as the last symbol load named them, made absolute.
  QStringList ProjectFiles() const;
  void ShowOutcome(const TFileSearchRequest& request, const TFileSearchResult& result);
  TDlgSearchRes& Results();

  TWorkspace FWork;
  IEditorPages& FPages;
  TEditorFinder* FFinder;
  TFindTextDlg* FFindDlg;
  TReplaceTextDlg* FReplaceDlg;
  TDlgSearchRes* FResults = nullptr;
  std::vector<TSrchRec> FSearchRec;
  QString FFileSearchText;
  QStringList FFileHistory, FDirHistory;
  TSearchOptions FFileOptions;
  TSearchWhere FWhere = TSearchWhere::OpenFiles;
  bool FIncludeSubDirs = false;
  bool FSearching = false;
};

}  // namespace zarvo
