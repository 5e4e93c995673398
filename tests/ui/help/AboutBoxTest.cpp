// The About box, as the Info menu's last item opens it: the program, its build and its
// components with their licences.
#include <Qsci/qsciglobal.h>

#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

#include "support/MainWindow.h"
#include "support/ModalDialogs.h"

using namespace zarvo;
using zarvo::testing::OnModal;

// Each test starts a fresh main window in init and tears it down in cleanup.
class AboutBoxTest : public zarvo::testing::MainWindowFixture {
  Q_OBJECT

 private slots:
  void init() {
    SetUp();
    QVERIFY(StartMainWindow());
  }

  void cleanup() { TearDown(); }

  void theInfoMenuEndsWithTheAboutBox() {
    auto* info = form->findChild<QMenu*>(QStringLiteral("InfoMenu"));
    QVERIFY(info);
    // The About item must be both the menu's last action and the very action registered as
    // CommandId::About1.
    QAction* about = info->actions().last();
    QCOMPARE(about, form->Commands()[CommandId::About1]);
    QCOMPARE(about->text(), QStringLiteral("&About..."));
    QVERIFY(about->isEnabled());

    QString title, text, components, details;
    bool showsIcon = false;
    // The box's texts and icon are read while it is shown, and it is then accepted so that trigger
    // can return.
    OnModal<QMessageBox>([&](QMessageBox* box) {
      title = box->windowTitle();
      text = box->text();
      components = box->informativeText();
      details = box->detailedText();
      showsIcon = !box->iconPixmap().isNull();
      box->accept();
    });
    about->trigger();

    QCOMPARE(title, QStringLiteral("About Zarvo32"));
    QVERIFY(showsIcon);
    // On failure, QVERIFY2 prints the whole text, showing which version or build-date pattern was
    // missing.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Zarvo32 \\d+\\.\\d+\\.\\d+"))), qPrintable(text));
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Built on \\d{4}-\\d{2}-\\d{2}"))), qPrintable(text));
    // The Qt line uses the runtime version from qVersion; the QScintilla line uses the
    // compile-time version string.
    for (const QString& part :
         {QStringLiteral("Qt %1: GNU LGPL version 3").arg(QLatin1String(qVersion())),
          QStringLiteral("QScintilla %1: GNU GPL version 3").arg(QLatin1String(QSCINTILLA_VERSION_STR)),
          QStringLiteral("Breeze icons (KDE): GNU LGPL version 3 or later")})
      QVERIFY2(components.contains(part), qPrintable(part));
    // The icon set's licence travels with the program.
    QVERIFY(details.contains(QStringLiteral("Upstream-Name: breeze-icons")));
    QVERIFY(details.contains(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE")));
    // Opening the About box records no other message box.
    QVERIFY(boxes->texts.isEmpty());
  }
};

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
