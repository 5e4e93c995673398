#pragma once
// THelpCommands: help and reference: the toolchain's help file (F1, the editors' "Search
// over keyword"), the manuals of the Info menu, the forum, the desktop's calculator and the
// program's About box.
#include <QList>
#include <QObject>

#include "core/toolchain/Documents.h"
#include "ui/workspace/IEditorPages.h"
#include "ui/workspace/Workspace.h"

class QAction;
class QMenu;

namespace zarvo {

class THelpCommands : public QObject {
  Q_OBJECT

 public:
  THelpCommands(const TWorkspace& work, IEditorPages& pages, QMenu* editPopup);

  void OpenHelpFile();
  void OpenDocument(const TDocument& document);
  void OpenForum();
  // One command per manual of the Info menu, in the toolchain's order.
  const QList<QAction*>& DocumentActions() const { return FDocumentActions; }

 private:
  // The desktop's calculator, or empty when none is installed.
  static QString FindCalculator();

  TWorkspace FWork;
  QList<QAction*> FDocumentActions;
};

}  // namespace zarvo
