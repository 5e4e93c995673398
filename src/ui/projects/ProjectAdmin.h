#pragma once
// TProjectAdmin: the project administration dialog ("Project Administration"): the
// registry of projects on ten book pages, creating, importing, loading, moving,
// commenting and deleting projects, and their working-time accounting. It never opens
// editors: it hands the main window a project name, a book page and a sample flag.
// Each notebook page is a widget of its own; the dialog holds the state they share.
#include <QDialog>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <array>

#include "core/projects/ProjectRegistry.h"
#include "core/settings/IniEditor.h"
#include "ui/projects/BookTabs.h"
#include "ui/projects/ColumnList.h"
#include "ui/workspace/Workspace.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace zarvo {

class TProjectEditPage;
class TProjectLoadPage;
class TRecentProjectsPage;
class TSampleProjectsPage;
class TProjectSlots;

class TProjectAdmin : public QDialog {
  Q_OBJECT

 public:
  // The four pages of the notebook, in order.
  enum TNotePage { EditPage = 0, LoadPage = 1, RecentPage = 2, SamplesPage = 3 };

  TProjectAdmin(const TWorkspace& work, TProjectSlots& projects);
  const TWorkspace& Work() const { return FWork; }
  TProjectSlots& Projects() { return FProjects; }

  // The project name handed to and from the main window.
  QString curProjN;
  // The project named by curProjN is a sample.
  bool sample = false;
  // The edit page holds unsaved changes.
  bool Changed = false;
  // A project was chosen (loaded or created) in this showing of the dialog.
  bool NewProj = false;
  // The dialog was opened to create a project.
  bool CreateProj = false;
  // The project file shown on the edit page.
  QString EditIniF;
  int PROJECTBUILD = 0;
  // The shown project's information file (ProjectName, Path, MainFile, clock, VCC,
  // CPUname, UnitList).
  TProjectInfo Info;
  // Book page a drag started from / would drop on; -1 when none.
  int DragPage = -1;
  int DropPage = -1;
  QListWidget* ProjListBox = nullptr;  // the list of the active book page
  QListWidget* DragListBox = nullptr;  // the list a drag started from

  // "A" plus the index of the active book page; setting it selects that page (a letter
  // outside "A".."J" selects A).
  QChar CurPage() const;
  void SetCurPage(QChar page);

  // Shows the dialog modally on one of its pages; the dialog's result.
  int Execute(int page);
  // Closing saves the edit page on request; the result is OK once a project was chosen.
  void done(int result) override;

  // Rebuilds all lists from the registry and the sample list, selects `name` (or
  // curProjN) and shows its data.
  void ReloadAll(const QString& name);
  // Shows a project on the edit page; an empty name takes the active list's selection,
  // an empty prefix CurPage.
  void GetProjParams(const QString& name, const QString& prefix);
  // Writes the edit page into the project file when something changed.
  void SaveProjParams(bool prompt);
  // Shows or edits the comment of the selected project.
  void HandleComment(bool canEdit);

  QString BookPageCaption(int page) const;
  // "Diverse"/"GroupA".."GroupJ" from the book pages' captions, in one write.
  void WriteGroupCaptions(TIniEditor& config) const;

  // Edit page commands.
  void DirBtnClick();
  void MainFileBtnClick();
  void UpdateClick();
  void ClearAccountClick();
  void NewProjectClick();
  void SaveClick();
  void InfoClick();
  // Load / delete page commands.
  void ProjectClick();
  void LoadClick();
  void ImportClick();
  void DeleteClick();
  void EditTabCaption();
  // Recent and sample pages.
  void RecentClick();
  void RecentLoadClick();
  void SampleClick();
  void SampleLoadClick();

  // Dragging a project between book pages.
  bool StartDrag(QListWidget* list);
  bool DragOverTabs(QPoint at);
  bool DropAccepted() const;
  void DropProject();

  QTabWidget* NoteBook = nullptr;
  QLineEdit* NameEdit = nullptr;
  QLineEdit* DirEdit = nullptr;
  QLineEdit* MainFileEdit = nullptr;
  QSpinBox* ProjBldEdit = nullptr;
  QLabel* FirstAccessPanel = nullptr;
  QLabel* LastAccessPanel = nullptr;
  QLabel* CurAccountPanel = nullptr;
  QLabel* TotAccountPanel = nullptr;
  std::array<QPushButton*, 4> InfoButtons{};  // one per notebook page
  TBookTabs* TabControl = nullptr;
  std::array<TColumnList*, kBookPageCount> BookLists{};
  TColumnList* RecentList = nullptr;
  TColumnList* SampleList = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TIniEditor& Config();
  std::string Home() const;

  TWorkspace FWork;
  TProjectSlots& FProjects;
  // The sample list, read by the edit page and listed by the samples page.
  TIniEditor FSamples;
  // The notebook's pages; their widgets are reachable from the dialog as well.
  TProjectEditPage* FEditPage = nullptr;
  TProjectLoadPage* FLoadPage = nullptr;
  TRecentProjectsPage* FRecentPage = nullptr;
  TSampleProjectsPage* FSamplesPage = nullptr;
};

}  // namespace zarvo
