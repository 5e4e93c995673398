// The file-list commands of the main window's menus and popups.
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "ui/editor/SyntMemo.h"
#include "ui/filelists/AddDlg.h"
#include "ui/filelists/FileLists.h"
#include "ui/filelists/UnitNewDlg.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"

namespace zarvo {

void TFileLists::AddUnitBtnClick() {
  // Beeps when no editor page is open. Otherwise it works the same as the project-files command.
  if (!FPages.HaveEditor()) return QApplication::beep();
  ProjFilesItemClick();
}

void TFileLists::ProjFilesItemClick() {
  // Beeps when no project file is open. The list dialog runs modally and makes all its list
  // changes directly.
  if (!Project()) return QApplication::beep();
  TAddDlg dialog(FWork, *this);
  dialog.exec();
}

void TFileLists::CreateUnitItemClick() {
  if (!Project()) return QApplication::beep();
  // Here adding is allowed, so the new unit can also be listed from the dialog.
  TUnitNewDlg dialog(FWork, *this, FPages, true);
  dialog.Run();
}

void TFileLists::OpenMainClick() {
  if (FWork.Slots.Slot().ProjMainFile.isEmpty()) return;
  // A main file that does not exist yet is made, and MakeMainFile also opens it.
  if (!QFileInfo::exists(FWork.Slots.Slot().ProjMainFile)) return MakeMainFile();
  OpenMainEditor();
}

void TFileLists::OpenallprojectfilesClick() {
  TIniEditor* project = Project();
  if (!project) return;
  const TListedNames lists = ReadFileLists(*project);
  // Any-files are not opened. Each listed name that cannot be found shows its own error.
  for (const std::string& unit : lists.units) OpenUnit(Q(unit));
  for (const std::string& include : lists.includes) OpenInclude(Q(include));
}

void TFileLists::OpenPathItemClick() {
  const QString folder = FWork.Slots.Slot().ProjPath;
  if (!folder.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void TFileLists::openFilePathItemClick() {
  if (!FPages.HaveEditor()) return;
  // Opens the folder that holds the active page's file, not the project folder.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(FPages.CurEditor()->FileName()).absolutePath()));
}

void TFileLists::ShowfilepathItemClick() {
  if (!FPages.HaveEditor()) return;
  const QFileInfo file(FPages.CurEditor()->FileName());
  MessageDlgC(QStringLiteral("File path for\r%1\r%2").arg(file.fileName(), file.absolutePath()),
              TMsgDlgType::Confirmation, QMessageBox::Ok);
}

}  // namespace zarvo
