// Process start: fixed formats, the single-instance guard, the main window.
#include <QIcon>
#include <QThread>
#include <clocale>
#include <cstdio>
#include <locale>

#include "ui/app/InstanceGuard.h"
#include "ui/app/ZarvoMainForm.h"
#include "ui/projects/OpenRequests.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/ThAppComm.h"
#include "ui/shared/ZarvoApplication.h"

int main(int argc, char** argv) {
  zarvo::TZarvoApplication app(argc, argv);
  // Dates and numbers the system shows or stores never follow the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  std::locale::global(std::locale::classic());
  QLocale::setDefault(QLocale::c());

  // Files and projects named on the command line open in the running copy when there is
  // one; only a start without any says that a copy is running.
  const QStringList files = zarvo::HandedOverFiles(QCoreApplication::arguments().mid(1));
  zarvo::InstanceGuard guard;
  if (!guard.TryAcquire()) {
    // The running copy may still be starting: it takes messages once its window is made.
    zarvo::TThAppComm messenger;
    for (int attempt = 0; !files.isEmpty() && attempt < 50; ++attempt) {
      if (messenger.SendToWin(QLatin1String(zarvo::kMainWindowClass), files.join(QLatin1Char('\n')).toUtf8(),
                              zarvo::kOpenFilesKey))
        return 0;
      QThread::msleep(100);
    }
    std::fputs("Zarvo32 already running!\n", stderr);
    zarvo::MessageDlgC(QStringLiteral("Zarvo32 already running!"), zarvo::TMsgDlgType::Error, QMessageBox::Abort);
    return 1;
  }

  QApplication::setApplicationName(QStringLiteral("Zarvo32"));
  // Desktops match the window to the installed "zarvo32.desktop" entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("zarvo32"));
  zarvo::TZarvoMainForm mainForm;
  mainForm.OpenAtStart(files);
  mainForm.show();
  return app.exec();
}
