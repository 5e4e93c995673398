/*
 * Runs the folder chooser for the option dialogs' "..." buttons and returns the choice as a native
 * path ending in a separator.
 */
#include "ui/projectoptions/FolderChooser.h"

#include <QDir>
#include <QFileInfo>

#include "core/common/Paths.h"
#include "ui/projects/DirEditDlg.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"

namespace zarvo {

QString ChooseFolder(QWidget* parent, const TFolderRequest& request) {
  TDirEditDlg chooser(parent);
  chooser.setWindowTitle(request.caption);
  chooser.SetNewPathVisible(false);
  chooser.SetProjectName(request.name);
  chooser.mask = request.mask;
  chooser.CurDirectory = Q(NativePath(S(request.start)));
  chooser.MsgBeep = request.beep;
  // Cancelling or an empty choice gives an empty string, which the callers treat as no change.
  if (chooser.exec() != QDialog::Accepted || chooser.Result().isEmpty()) return {};
  const QString folder = Q(WithTrailingSeparator(NativePath(S(chooser.Result()))));
  // A missing folder is offered for creation, and it is returned even when the offer is declined
  // or creating it fails.
  if (!QFileInfo(folder).isDir() &&
      MessageDlgC(QStringLiteral("Create new directory?"), TMsgDlgType::Confirmation,
                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes &&
      !QDir().mkpath(folder))
    MessageDlgC(QStringLiteral("Cannot create the directory\r") + folder, TMsgDlgType::Error, QMessageBox::Ok);
  return folder;
}

}  // namespace zarvo
