#pragma once
// TDlgSearchRes ("Global search results"): the stay-on-top tool window that lists the
// matches of the last search in files, one row each in the order found, the match in bold.
// A click on a row asks for its match to be opened; the window keeps its place and size in
// the IDE's configuration.
#include <QWidget>
#include <vector>

#include "core/search/SearchHits.h"
#include "core/settings/IdeConfiguration.h"

class QLabel;
class QListWidget;

namespace zarvo {

class TDlgSearchRes : public QWidget {
  Q_OBJECT

 public:
  TDlgSearchRes(QWidget* parent, TSearchFormGeometry& geometry);

  // The rows of a search; `note` under the list tells what was left out ("" for nothing).
  void ShowResults(const std::vector<TSrchRec>& hits, const QString& note);

  QListWidget* List = nullptr;
  QLabel* Note = nullptr;

 signals:
  void MatchChosen(int row);
  // The mouse left, the window was resized or its empty part clicked: the editor takes over.
  void FocusEditor();

 protected:
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StoreGeometry();

  TSearchFormGeometry& FGeometry;
};

}  // namespace zarvo
