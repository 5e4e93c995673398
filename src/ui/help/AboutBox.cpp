/*
 * Builds and runs a modal message box showing the program's icon, its version and build date from
 * build-time macros, and the Qt and QScintilla versions. qVersion() reports the Qt library loaded
 * at run time, while QSCINTILLA_VERSION_STR is the version the program was compiled against. The
 * icon set's licence text fills the detail area, and exec() blocks until the box is closed.
 */
#include "ui/help/AboutBox.h"

#include <Qsci/qsciglobal.h>

#include <QMessageBox>
#include <QtGlobal>

#include "ZarvoBuildDate.h"
#include "ui/shared/ToolIcons.h"

namespace zarvo {

void ShowAboutBox(QWidget* parent) {
  QMessageBox box(parent);
  box.setObjectName(QStringLiteral("AboutBox"));
  box.setWindowTitle(QStringLiteral("About Zarvo32"));
  box.setIconPixmap(ApplicationIcon().pixmap(64));
  box.setText(QStringLiteral("<h3>Zarvo32 %1</h3><p>Built on %2</p>")
                  .arg(QLatin1String(ZARVO_VERSION), QLatin1String(ZARVO_BUILD_DATE)));
  box.setInformativeText(QStringLiteral("<p>Made with these components:</p>"
                                        "<p>Qt %1: GNU LGPL version 3<br>"
                                        "QScintilla %2: GNU GPL version 3<br>"
                                        "Breeze icons (KDE): GNU LGPL version 3 or later</p>"
                                        "<p>The icons' copyright and licence: Show Details...</p>")
                             .arg(QLatin1String(qVersion()), QLatin1String(QSCINTILLA_VERSION_STR)));
  box.setDetailedText(IconSetLicence());
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

}  // namespace zarvo
