#pragma once
// TFileLists: the files a project lists beside its main file (units, include files, any
// other files) and the commands around them: the list dialog, a new unit, the main file
// opened and made when missing, all listed files opened, and the folders of the project
// and of the active page shown in the desktop's file manager.
#include <QObject>
#include <QString>
#include <functional>

#include "core/projects/FileLists.h"
#include "ui/workspace/IEditorPages.h"
#include "ui/workspace/Workspace.h"

namespace zarvo {

// Starts the application wizard with a project file and waits for it.
using TWizardStart = std::function<void(const QString& projectFile)>;

class TFileLists : public QObject {
  Q_OBJECT

 public:
  TFileLists(const TWorkspace& work, IEditorPages& pages, TWizardStart startWizard);

  // Lists a file in the current project; false, after saying why, when it is refused.
  bool AddUnit(const QString& path) { return AddToList(TListKind::Units, path); }
  bool AddInclude(const QString& path) { return AddToList(TListKind::Includes, path); }
  bool AddAnyFile(const QString& path) { return AddToList(TListKind::AnyFiles, path); }
  // Opens a listed unit or include file in a page; false when it is not listed.
  bool OpenUnit(const QString& name) { return OpenListed(TListKind::Units, name); }
  bool OpenInclude(const QString& name) { return OpenListed(TListKind::Includes, name); }
  // A project whose main file does not exist yet gets it: through the application wizard
  // when one is configured, else as a copy of the template, else as an empty page.
  void MakeMainFile();

  // The commands.
  void AddUnitBtnClick();
  void ProjFilesItemClick();
  void CreateUnitItemClick();
  void OpenMainClick();
  void OpenallprojectfilesClick();
  void OpenPathItemClick();
  void openFilePathItemClick();
  void ShowfilepathItemClick();

  // The current project file, or null when the slot holds none.
  TIniEditor* Project();
  std::string ProjectFolder() const;
  IEditorPages& Pages() { return FPages; }

 private:
  bool AddToList(TListKind kind, const QString& path);
  bool OpenListed(TListKind kind, const QString& name);
  // The main file as the slot's main editor, an empty page when it does not exist.
  void OpenMainEditor();
  void Beep() const;

  TWorkspace FWork;
  IEditorPages& FPages;
  TWizardStart FStartWizard;
};

}  // namespace zarvo
