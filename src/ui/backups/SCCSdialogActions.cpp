// The work of the versions dialog on files: storing, restoring, deleting a version, and
// copying the project to another folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "core/backups/ProjectCopies.h"
#include "core/backups/ProjectNames.h"
#include "core/backups/VersionStore.h"
#include "core/projects/ProjectRegistry.h"
#include "core/settings/ReopenHistory.h"
#include "ui/backups/ProjNameDlg.h"
#include "ui/backups/SCCSdialog.h"
#include "ui/backups/ShowHistFile.h"
#include "ui/shared/FileDialogs.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"

namespace zarvo {
namespace {

QString CannotCreate(const QString& folder) { return QStringLiteral("can not create\r\n%1").arg(folder); }

// Joins the paths with CRLF, so each one appears on its own line in a message box.
QString Lines(const std::vector<std::string>& paths) {
  QStringList lines;
  for (const std::string& path : paths) lines << Q(path);
  return lines.join(QStringLiteral("\r\n"));
}

// Adds the native separator unless the path already ends in '/' or in that separator, so a file
// name can be appended directly.
QString WithSeparator(const QString& folder) {
  return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
}

}  // namespace

void TSCCSdialog::ReportFailures(const std::vector<std::string>& failed) const {
  if (failed.empty()) return;
  MessageDlgC(QStringLiteral("These files could not be copied:\r\n%1").arg(Lines(failed)), TMsgDlgType::Error,
              QMessageBox::Ok);
}

// An empty list passes without a dialog; otherwise only Yes allows the replacement.
bool TSCCSdialog::MayReplace(const std::vector<std::string>& existing) const {
  return existing.empty() ||
         MessageDlgC(QStringLiteral("These files exist already and will be replaced:\r\n%1").arg(Lines(existing)),
                     TMsgDlgType::Warning, QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes;
}

// Writes the project file under the key built from page and name, replacing any path already
// stored under that key.
void TSCCSdialog::Register(char page, const QString& name, const QString& projectFile) const {
  FWork.Config.MainIni.WriteStr(kProjectsSection, ProjectKey(std::string(1, page), S(name)), S(projectFile));
}

void TSCCSdialog::StoreVersion(bool automatic) {
  if (ProjectFile().isEmpty()) return;
  // One stamp serves both the new folder's name and the comment header.
  const TStamp stamp = LocalStamp();
  const QString folder = Q(NewVersionPath(S(ProjectFile()), stamp));
  if (automatic &&
      MessageDlgC(
          QStringLiteral("Automatic SCCS backup selected for:\r\n%1\r\nPlease confirm operation").arg(ProjectName()),
          TMsgDlgType::Information, QMessageBox::Yes | QMessageBox::Cancel) != QMessageBox::Yes)
    return;
  // A closing project has saved its pages already.
  if (!automatic) FPages.SaveEditorFiles(false, true);
  // The qualified name is needed because this member function hides the free function of the same
  // name.
  const TStoreResult stored = zarvo::StoreVersion(S(ProjectFile()), S(folder));
  // When the folder could not be made, nothing is refreshed and no comment is asked for.
  if (!stored.created) {
    MessageDlgC(CannotCreate(folder), TMsgDlgType::Error, QMessageBox::Cancel);
    return;
  }
  // Refresh comes first, so the new version is listed before the copy failures are shown.
  Refresh();
  ReportFailures(stored.failed);

  TShowHistFile editor(this);
  editor.setWindowTitle(QStringLiteral("Edit a comment for this backup version"));
  editor.Memo->setPlainText(Q(CommentHeader(S(ProjectName()), stamp)) + QLatin1Char('\n'));
  editor.Memo->moveCursor(QTextCursor::End);
  editor.exec();
  // The comment is written however the editor was closed, including the prefilled header when it
  // is left untouched.
  if (!WriteVersionComment(stored.folder, S(editor.Memo->toPlainText())))
    MessageDlgC(CannotCreate(folder + QLatin1String(kVersionComment)), TMsgDlgType::Error, QMessageBox::Cancel);
}

void TSCCSdialog::DeleteVersion() {
  QString version = SelectedVersion();
  if (version.isEmpty()) return;
  Beep();
  // The selected path ends in a separator; chopping it hands the folder itself to the trash.
  version.chop(1);
  if (QFile::moveToTrash(version))
    MessageDlgC(QStringLiteral("Version moved to RecycleBin"), TMsgDlgType::Information, QMessageBox::Ok);
  else
    MessageDlgC(QStringLiteral("Version delete failed!"), TMsgDlgType::Error, QMessageBox::Ok);
  // The list is rebuilt after success or failure, which also clears the selection.
  Refresh();
}

void TSCCSdialog::RestoreVersion() {
  const QString version = SelectedVersion();
  if (version.isEmpty()) return;
  const QString chosen =
      ChooseFolder(this, QStringLiteral("Restore project [%1] to").arg(ProjectName()), ProjectFolder());
  if (chosen.isEmpty()) return;
  const QString target = WithSeparator(chosen);
  Beep();
  // Restoring into the project's own folder overwrites it in place, and any other folder gets a
  // renamed copy. Both ask first.
  if (SameFolder(S(target), S(ProjectFolder()))) {
    if (MessageDlgC(QStringLiteral("This will overwrite files of the current version!"), TMsgDlgType::Warning,
                    QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes)
      RestoreInPlace(version);
  } else if (MessageDlgC(QStringLiteral("This will copy files of the stored version into a different folder!"),
                         TMsgDlgType::Warning, QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes) {
    RestoreAsCopy(version, target);
  }
}

void TSCCSdialog::RestoreAsCopy(const QString& version, const QString& target) {
  const char page = CurPage();
  TProjNameDlg names(this, FWork.Config.MainIni, page);
  // The proposed name comes from the registry on the current page, and the name dialog refuses any
  // name that does not pass its check.
  names.NameEdit->setText(Q(ProposedCopyName(FWork.Config.MainIni, page, S(ProjectName()))));
  if (names.exec() != QDialog::Accepted) return;
  const TCopyTarget copyTarget{S(target), S(names.ProjName)};
  const std::string projectFileName = S(QFileInfo(ProjectFile()).fileName());
  if (!MayReplace(VersionCopyConflicts(S(version), projectFileName, copyTarget))) return;
  const TCopyResult copy = CopyVersion(S(version), projectFileName, copyTarget);
  // The copy is registered only when it produced a project file. The dialog closes in any case,
  // after failures are reported.
  if (!copy.projectFile.empty()) Register(page, names.ProjName, Q(copy.projectFile));
  ReportFailures(copy.failed);
  accept();
}

void TSCCSdialog::RestoreInPlace(const QString& version) {
  // The slot forgets its project when it closes; what reloads it is kept first.
  const QString projectFile = ProjectFile(), name = ProjectName(), key = FWork.Slots.Slot().ProjSearch;
  FMessages.HideError();
  // When closing fails (the user kept an unsaved page open), no file is restored and nothing is
  // reloaded.
  if (!FProjects.CloseProjFiles()) return;
  const std::vector<std::string> failed = RestoreVersionInPlace(S(version), S(projectFile));
  ReportFailures(failed);
  // A key whose first '|' section equals the example prefix reloads as a sample; an empty key
  // reloads from page 'A'.
  const bool sample = key.section(QLatin1Char('|'), 0, 0) == QLatin1String(kExamplePrefix);
  FProjects.LoadProject(name, key.isEmpty() ? QLatin1Char('A') : key[0], sample);
  accept();
}

void TSCCSdialog::SaveProjectAs() {
  if (ProjectFile().isEmpty()) return;
  const QString chosen =
      ChooseFolder(FWork.Window, QStringLiteral("Save project [%1] as").arg(ProjectName()), ProjectFolder());
  if (chosen.isEmpty()) return;
  const QString target = WithSeparator(chosen);
  // Copying the project onto its own folder is refused.
  if (SameFolder(S(target), S(ProjectFolder()))) {
    Beep();
    MessageDlgC(QStringLiteral("Select a different directory!"), TMsgDlgType::Error, QMessageBox::Cancel);
    return;
  }
  if (!QDir().mkpath(target)) {
    MessageDlgC(CannotCreate(target), TMsgDlgType::Error, QMessageBox::Cancel);
    return;
  }
  const QString file =
      ChooseSaveFile(FWork.Window, QStringLiteral("Save project as"), target + QFileInfo(ProjectFile()).fileName(),
                     QStringLiteral("Project files (*.ppro)"));
  if (file.isEmpty()) return;
  // The new name is the chosen file's complete base name, for example "Demo.v2" from
  // "Demo.v2.ppro".
  const QString name = QFileInfo(file).completeBaseName();
  const TProjectNameVerdict verdict = CheckNewProjectName(FWork.Config.MainIni, CurPage(), S(name));
  // Only the Forbidden verdict stops here. Other verdicts go on, and a name already registered
  // under the same key brings the replace question further down.
  if (verdict == TProjectNameVerdict::Forbidden) {
    MessageDlgC(Q(ProjectNameMessage(verdict, S(name))), TMsgDlgType::Error, QMessageBox::Cancel);
    return;
  }
  // Saving first means the copy is taken from the pages as saved.
  FPages.SaveEditorFiles(false, true);
  const TCopyTarget copyTarget{S(target), S(name)};
  if (!MayReplace(ProjectCopyConflicts(S(ProjectFile()), copyTarget))) return;
  const TCopyResult copy = CopyProject(S(ProjectFile()), copyTarget);
  ReportFailures(copy.failed);
  // Without a resulting project file there is nothing to register.
  if (copy.projectFile.empty()) return;
  if (MessageDlgC(QStringLiteral("Add new project to project list?"), TMsgDlgType::Confirmation,
                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  // An entry counts as present when a non-empty path is stored under the same page-and-name key.
  const bool registered = !RegisteredPath(FWork.Config.MainIni, ProjectKey(std::string(1, CurPage()), S(name))).empty();
  if (registered &&
      MessageDlgC(QStringLiteral("Project %1 is in the project list already.\r\nReplace its entry?").arg(name),
                  TMsgDlgType::Confirmation, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  Register(CurPage(), name, Q(copy.projectFile));
}

}  // namespace zarvo
