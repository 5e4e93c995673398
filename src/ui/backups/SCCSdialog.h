#pragma once
// TSCCSdialog: the versions of the current project: the list of stored versions, the files
// of the selected one, and the work on them: store a version (on demand, or automatically
// when the project closes), view a stored file or the version's comment, restore the
// version as a copy in another folder or over the project, move it to the trash. It also
// copies the whole project to another folder ("Save Project as").
#include <QDialog>
#include <QStringList>

#include "core/settings/IniEditor.h"
#include "ui/workspace/IEditorPages.h"
#include "ui/workspace/IMessages.h"
#include "ui/workspace/IProjectSlots.h"
#include "ui/workspace/Workspace.h"

class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace zarvo {

class TSCCSdialog : public QDialog {
  Q_OBJECT

 public:
  TSCCSdialog(const TWorkspace& work, IEditorPages& pages, IMessages& messages, IProjectSlots& projects);

  // Caption, both lists and the mode from the current project; nothing selected.
  void Refresh();
  // Stores a version of the current project; automatic asks first (the project is closing).
  void StoreVersion(bool automatic);
  void SelectVersion(int row);
  void SelectFile(int row);
  void ViewFile();
  void ViewInfo();
  void DeleteVersion();
  void RestoreVersion();
  // Copies the current project into another folder under a new name.
  void SaveProjectAs();

  QStringList hList;  // the version folders, in the order of HistList
  QString SCCSPath;   // the selected version's folder, with a trailing separator
  int IncludePos = 0, AnyFilePos = 0;
  TIniEditor IniEditor;  // the selected version's project file
  QListWidget* HistList;
  QListWidget* ListBox;
  QGroupBox* ModeSelector;
  QRadioButton* ManualMode;
  QRadioButton* CloseMode;
  QPushButton* SaveButton;
  QPushButton* RestoreButton;
  QPushButton* DeleteButton;
  QPushButton* InfoButton;
  QPushButton* ViewButton;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Beep() const;
  // The current slot's project: file, folder, name, and the book page it is registered on.
  QString ProjectFile() const;
  QString ProjectFolder() const;
  QString ProjectName() const;
  char CurPage() const;
  // The selected version's folder; empty when none is selected.
  QString SelectedVersion() const;
  // Lists files that could not be copied; nothing when all were.
  void ReportFailures(const std::vector<std::string>& failed) const;
  // Asks before replacing files of a target; true when there are none or the user agrees.
  bool MayReplace(const std::vector<std::string>& existing) const;
  void RestoreAsCopy(const QString& version, const QString& target);
  void RestoreInPlace(const QString& version);
  void Register(char page, const QString& name, const QString& projectFile) const;

  TWorkspace FWork;
  IEditorPages& FPages;
  IMessages& FMessages;
  IProjectSlots& FProjects;
};

}  // namespace zarvo
