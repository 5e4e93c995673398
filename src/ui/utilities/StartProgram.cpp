#include "ui/utilities/StartProgram.h"

#include <QProcess>

#include "ui/shared/MessageDlg.h"

namespace zarvo {

bool StartProgram(const QString& program, const QStringList& arguments, const QString& folder) {
  // Detached: the utility runs on its own and outlives the IDE.
  if (QProcess::startDetached(program, arguments, folder)) return true;
  MessageDlgC(QStringLiteral("Program\r") + program + QStringLiteral("\rcould not be started!"), TMsgDlgType::Error,
              QMessageBox::Abort);
  return false;
}

void ReportMissing(const QString& what, const QString& name) {
  MessageDlgC(what + QLatin1Char('\r') + name + QStringLiteral("\rnot found!"), TMsgDlgType::Error, QMessageBox::Abort);
}

}  // namespace zarvo
