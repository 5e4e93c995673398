#pragma once
// TProjectAdmin: the project administration dialog ("Project Administration"): the
// registry of projects on ten book pages, creating, importing, loading, moving,
// commenting and deleting projects, and their working-time accounting. It never opens
// editors: it hands the main window a project name, a book page and a sample flag.
#include <QDialog>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "core/projects/ProjectRegistry.h"
#include "core/settings/IniEditor.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;

namespace zarvo {

class TProjectSlots;
class TSlots;
struct TIdeConfig;

// The book pages' tab strip: two rows of five button-style tabs, 100 by 20 pixels, first
// row A to E, second row F to J. A project dragged from a list is put down on a tab.
class TBookTabs : public QWidget {
 public:
  static constexpr int kTabWidth = 100;
  static constexpr int kTabHeight = 20;
  explicit TBookTabs(QWidget* parent);

  QString Caption(int page) const { return FCaptions[page]; }
  void SetCaption(int page, const QString& caption);
  int CurrentIndex() const { return FCurrent; }
  void SetCurrentIndex(int page);
  // The page a drop at this point goes to, or -1: the first row for y 4 to 15, else the
  // second; the columns x 5-95, 105-195, 205-295, 305-395, 405-495.
  static int DropPageAt(QPoint at);

  std::function<void(int page)> OnSelect;       // the user chose a tab
  std::function<bool(QPoint at)> OnDragOver;    // whether a drop here is accepted
  std::function<void()> OnDrop;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  static QRect TabRect(int page);
  std::array<QString, kBookPageCount> FCaptions;
  int FCurrent = 0;
};

// A list of project names in four columns, filled top to bottom. Book-page lists are
// where a drag starts, and a drop may end on them.
class TColumnList : public QListWidget {
 public:
  explicit TColumnList(QWidget* parent);

  std::function<bool()> OnStartDrag;  // false: nothing to drag
  std::function<bool()> OnDragOver;   // whether a drop would be accepted
  std::function<void()> OnDrop;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

// What a drag of a project carries.
inline constexpr const char* kProjectMimeType = "application/x-zarvo32-project";

class TProjectAdmin : public QDialog {
  Q_OBJECT

 public:
  // The four pages of the notebook, in order.
  enum TNotePage { EditPage = 0, LoadPage = 1, RecentPage = 2, SamplesPage = 3 };

  TProjectAdmin(TProjectSlots& projects, TSlots& projectSlots, TIdeConfig& config, QWidget* parent);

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
  QListWidget* ProjListBox = nullptr;   // the list of the active book page
  QListWidget* DragListBox = nullptr;   // the list a drag started from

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
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildEditPage();
  QWidget* BuildLoadPage();
  // A page of one list, its "Info" button, an optional notice and its "Load" button.
  QWidget* BuildListPage(TNotePage which, TColumnList*& list, const QString& listName, const QString& loadName,
                         void (TProjectAdmin::*click)(), void (TProjectAdmin::*load)(), QWidget* notice);
  QWidget* BuildRecentPage();
  QWidget* BuildSamplesPage();
  void PageChanged(int page);
  void RebuildRecentList();
  // Steps of showing a project found at `path`: folder, main file, accounting, build
  // counter and information file.
  void ShowProjectFile(const std::string& path);
  void ShowAccounting();
  void EnableInfo(bool enabled);
  // Refuses a name the registry's keys could not carry, telling the user why.
  bool NameAcceptable(const QString& name, const std::string& what);
  void AddToActiveList(const QString& name);
  TIniEditor& Config();
  TIniEditor& ProjectIni();
  std::string Home() const;

  TProjectSlots& FProjects;
  TSlots& FSlots;
  TIdeConfig& FConfig;
  QStackedWidget* FPageStack = nullptr;
  TIniEditor FSamples;
};

}  // namespace zarvo
