/*
 * Turns paths handed over from outside into open editors or loaded projects. Open sorts each path:
 * project files go to OpenProjectFile, missing files are reported, and other files open as pages
 * of the current slot. OpenProjectFile brings an already open project to the front; otherwise it
 * registers the project when needed and loads it into the first free slot.
 */
#include "ui/projects/OpenRequests.h"

#include <QFileInfo>

#include "core/common/Paths.h"
#include "core/projects/ProjectRegistry.h"
#include "ui/editor/SameFile.h"
#include "ui/projects/ImportRefusal.h"
#include "ui/projects/ProjectSlots.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"

namespace zarvo {

// Every argument that is not empty and does not start with "-" is kept; a relative one is resolved
// against the process's current directory, so "src/a.pas" becomes that directory plus "src/a.pas".
QStringList HandedOverFiles(const QStringList& arguments) {
  QStringList files;
  for (const QString& argument : arguments)
    if (!argument.isEmpty() && !argument.startsWith(QLatin1Char('-'))) files << QFileInfo(argument).absoluteFilePath();
  return files;
}

TOpenRequests::TOpenRequests(const TWorkspace& work, TProjectSlots& projects, IEditorPages& pages)
    : QObject(work.Window), FWork(work), FProjects(projects), FPages(pages) {}

void TOpenRequests::Open(const QStringList& paths) {
  for (const QString& path : paths) {
    if (IsProjectFile(S(path))) {
      OpenProjectFile(path);
    } else if (!QFileInfo(path).isFile()) {
      MessageDlgC(QStringLiteral("File \"%1\" not found").arg(path), TMsgDlgType::Error, QMessageBox::Ok);
    } else {
      FPages.OpenAFile(path, false, FWork.Slots.Slot().ReadOnly);
    }
  }
  // The buttons are refreshed once, after all paths, not once per file.
  FPages.UpdateButtons();
}

bool TOpenRequests::OpenProjectFile(const QString& file) {
  const std::string path = S(QFileInfo(file).absoluteFilePath());
  // A project a slot holds already comes to the front.
  for (int slot = 0; slot < static_cast<int>(FWork.Slots.ProjRecs.size()); ++slot)
    if (FWork.Slots.ProjRecs[static_cast<std::size_t>(slot)].IsOpen &&
        SameFile(FWork.Slots.ProjRecs[static_cast<std::size_t>(slot)].ProjIniF, Q(path))) {
      FProjects.ActivateSlot(slot);
      return true;
    }
  // FreeSlot below zero means every slot holds a project; nothing is registered then.
  const int free = FProjects.FreeSlot();
  if (free < 0) {
    MessageDlgC(QStringLiteral("All project slots are in use:\rclose a project to open\r%1").arg(file),
                TMsgDlgType::Error, QMessageBox::Ok);
    return false;
  }
  // Registered already: loaded under its key; otherwise registered on book page A.
  QString name, page;
  // The registry's paths may be stored relative to the home folder, so each is resolved before it
  // is compared with the absolute path.
  for (const TRegisteredProject& project : ReadRegistry(FWork.Config.MainIni))
    if (SameFile(Q(ResolveHomeRelative(project.path, S(FWork.Config.HomePath))), Q(path))) {
      name = Q(project.name);
      page = QChar(QLatin1Char(BookPageLetter(project.page)));
      break;
    }
  if (name.isEmpty()) {
    const TImportCheck check = CheckImport(FWork.Config.MainIni, path, 'A');
    if (check.result != TImportResult::Accepted) {
      MessageDlgC(QStringLiteral("Project \r%1\rcannot be opened: %2").arg(file, ImportRefusal(check)),
                  TMsgDlgType::Error, QMessageBox::Ok);
      return false;
    }
    name = Q(check.name);
    page = QChar(QLatin1Char(BookPageLetter(0)));
    // Only an accepted import is written to the registry, under the key built from page A and the
    // checked name.
    FWork.Config.MainIni.WriteStr(kProjectsSection, ProjectKey(S(page), check.name), path);
  }
  FProjects.ActivateSlot(free);
  FProjects.LoadProject(name, page.front(), false);
  // The result is whether the slot is open after loading, so a failed load returns false.
  return FWork.Slots.Slot().IsOpen;
}

}  // namespace zarvo
