#pragma once
// TEditorFinder: find and replace in an editor page. It holds what the find and replace
// dialogs share (the texts, their histories, the options) and searches the page's text with
// the same matcher as the search in files. The first search after a change of text or
// options starts at the caret, or at the scope's start with "Entire scope"; later ones go on
// from the last match and wrap around at the end.
#include <QObject>
#include <QStringList>
#include <optional>
#include <utility>

#include "core/search/SearchOptions.h"

namespace zarvo {

class TSyntMemo;
class TTextMatcher;

class TEditorFinder : public QObject {
  Q_OBJECT

 public:
  explicit TEditorFinder(QObject* parent) : QObject(parent) {}

  QString FindText;
  QString ReplaceText;
  QStringList FindHistory;
  QStringList ReplaceHistory;
  TSearchOptions Options;

  // Text or options changed: the next search starts afresh.
  void ResetSearch() { FStarted = false; }
  // The texts go to the front of their histories.
  void RememberTexts();

  // Selects the next match; tells "Search string '…' not found." when there is none.
  bool FindNext(TSyntMemo& editor);
  // The number of matches in the scope.
  int FindAll(TSyntMemo& editor);
  // Replaces the selected match, if the selection is one, and finds the next.
  bool Replace(TSyntMemo& editor);
  // Replaces every match in the scope as one undo step, asking first for each with
  // "Prompt on replace"; the number replaced.
  int ReplaceAll(TSyntMemo& editor);

 private:
  // The matcher for the current text and options; empty with a message when it cannot be.
  std::optional<TTextMatcher> Matcher();
  // The byte range searched: the selection remembered at the first search, or the text.
  std::pair<long, long> Scope(TSyntMemo& editor);
  void NotFound();

  bool FStarted = false;
  const TSyntMemo* FEditor = nullptr;  // the page the search state belongs to
  long FScopeStart = 0, FScopeEnd = -1;
};

}  // namespace zarvo
