// Process start: fixed formats, the single-instance guard, the main window.
#include <QIcon>
#include <clocale>
#include <cstdio>
#include <locale>

#include "ui/app/InstanceGuard.h"
#include "ui/app/ZarvoMainForm.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/ZarvoApplication.h"

int main(int argc, char** argv) {
  zarvo::TZarvoApplication app(argc, argv);
  // Dates and numbers the system shows or stores never follow the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  std::locale::global(std::locale::classic());
  QLocale::setDefault(QLocale::c());

  zarvo::InstanceGuard guard;
  if (!guard.TryAcquire()) {
    std::fputs("Zarvo32 already running!\n", stderr);
    zarvo::MessageDlgC(QStringLiteral("Zarvo32 already running!"), zarvo::TMsgDlgType::Error, QMessageBox::Abort);
    return 1;
  }

  QApplication::setApplicationName(QStringLiteral("Zarvo32"));
  // Desktops match the window to the installed "zarvo32.desktop" entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("zarvo32"));
  zarvo::TZarvoMainForm mainForm;
  mainForm.show();
  return app.exec();
}
