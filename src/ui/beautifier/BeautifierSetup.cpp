#include "ui/beautifier/BeautifierSetup.h"

#include "core/beautifier/CodeFormatterSettings.h"
#include "core/common/Paths.h"
#include "ui/beautifier/CodeFormatterConfig.h"
#include "ui/shared/MessageDlg.h"

namespace zarvo {

bool EditBeautifierSettings(QWidget* parent, const QString& homePath) {
  const std::string file = WithTrailingSeparator(homePath.toStdString()) + "Beauti.ini";
  TCodeFormatterSettings settings;
  TCodeFormatterConfigHandler::ImportFromFile(file, settings);
  if (!TfmCodeFormatterConfig::Execute(settings, parent)) return false;
  // The handler writes through a temporary file, so a failed write leaves the old file.
  if (TCodeFormatterConfigHandler::ExportToFile(file, settings)) return true;
  MessageDlgC(QStringLiteral("File %1\rcould not be written.").arg(QString::fromStdString(file)), TMsgDlgType::Error,
              QMessageBox::Ok);
  return false;
}

}  // namespace zarvo
