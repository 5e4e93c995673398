#pragma once
// TProjectSlots: the projects in the four slots: loading a project into the current slot,
// saving and closing it, switching between slots and reordering them, the project
// administration opened to load, edit or create a project, the reopen menu with its
// history, and the projects of the previous run.
#include <QObject>
#include <QStringList>

#include "ui/workspace/IEditorPages.h"
#include "ui/workspace/IMessages.h"
#include "ui/workspace/IProjectSlots.h"
#include "ui/workspace/ISymbols.h"
#include "ui/workspace/Workspace.h"

class QAction;
class QMenu;
class QTabWidget;

namespace zarvo {

class TProjectAdmin;

class TProjectSlots : public QObject, public IProjectSlots {
  Q_OBJECT

 public:
  TProjectSlots(const TWorkspace& work, QTabWidget* projPageControl, QMenu* reopenMenu, IEditorPages& pages,
                IMessages& messages, ISymbols& symbols);

  void LoadProject(const QString& name, QChar page, bool sample) override;
  void SaveProject();
  bool CloseProjFiles() override;
  void CloseAllExceptActual();
  void ProjPageControlChange();
  // The current slot when it holds no project, else the first slot that holds none; -1
  // when all are in use.
  int FreeSlot() const;
  // Makes the slot the current one, as a click on its tab does.
  void ActivateSlot(int slot);
  // Moves the slot of project tab `from` to position `to`; the slots between shift by one.
  void MoveProjectSlot(int from, int to);

  // The project administration, made once the window is up.
  void CreateProjectAdmin();
  void ProjBtnClick();
  void ClickOpenSampleProj();
  void NewProject1Click();
  void HistoryClick(QAction* item);
  // Reopens the projects of the previous run ("ProjectLoad").
  void LoadFiles();

  // The reopen menu and HistList after a project was loaded: its key goes to the front.
  void PutKeyFirstInHistory(QString key);
  // The reopen menu from the first ten entries of HistList.
  void RebuildReopenMenu();

  QStringList HistList;
  TProjectAdmin* ProjectAdmin = nullptr;

 signals:
  // A project file was found and read into the current slot.
  void ProjectLoaded();
  // The current slot's project is about to close, its pages saved; it is still loaded.
  void ProjectClosing();
  // The administration loaded the project the user chose or created: its main file may
  // not exist yet.
  void ProjectChosen();

 private:
  enum class TAdminUse { Load, Samples, Create };
  // The administration shown over the closed current slot; afterwards the chosen project
  // is loaded into it, or the one that was there comes back.
  void ShowProjectAdmin(TAdminUse use);

  TWorkspace FWork;
  QTabWidget* FProjPageControl;
  QMenu* FReopenMenu;
  IEditorPages& FPages;
  IMessages& FMessages;
  ISymbols& FSymbols;
};

}  // namespace zarvo
