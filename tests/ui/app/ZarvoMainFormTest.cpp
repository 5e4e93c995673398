// The main window after start: layout, captions, commands, and what closing writes.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <memory>
#include <stdexcept>

#include "core/settings/IniEditor.h"
#include "support/MainWindow.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/ZarvoApplication.h"

using namespace zarvo;

// Each test starts its own windows, some of them one after the other.
class ZarvoMainFormTest : public zarvo::testing::UiFixture {
  Q_OBJECT

  TIniEditor Config() const {
    // Reads the same settings file the window reads at start and writes on close, so a test can
    // prepare it before a start and check it after a close.
    TIniEditor ini;
    ini.SetFileLocation(TFileLocation::PathInFileName);
    ini.SetFileName(home->File(QStringLiteral("Zarvo32.ini")).toStdString());
    return ini;
  }

 private slots:
  // Qt calls init and cleanup around every test slot; they run the fixture's SetUp and TearDown so
  // that each test starts from its own fixture state.
  void init() { SetUp(); }

  void cleanup() { TearDown(); }

  void layoutAndCaptionsAfterStart() {
    // A form that is built but never shown has no project yet, so its title ends in empty
    // brackets.
    QCOMPARE(TZarvoMainForm().windowTitle(), QStringLiteral("Norvik Zarvo32 []"));
    auto form = testing::ShowMainWindow();
    QVERIFY(!form->first);
    QCOMPARE(form->Config().HomePath, home->Path());
    QCOMPARE(form->Config().MainIniFile, home->File(QStringLiteral("Zarvo32.ini")));

    auto* sheets = form->findChild<QTabWidget*>(QStringLiteral("SysPageControl"));
    QVERIFY(sheets);
    // The sheets come in a fixed order, and at start the Unit sheet is the current one.
    QCOMPARE(sheets->count(), 4);
    const QStringList sheetCaptions = {"System", "Project", "Unit", "Local"};
    for (int i = 0; i < 4; ++i) QCOMPARE(sheets->tabText(i), sheetCaptions[i]);
    QCOMPARE(sheets->tabText(sheets->currentIndex()), QStringLiteral("Unit"));
    // Four tree slots for each sheet, 16 trees in all; only the Unit tree of slot 0 may be
    // visible.
    for (const char* kind : {"System", "Project", "Unit", "Local"})
      for (int slot = 0; slot < 4; ++slot) {
        auto* tree = form->findChild<QTreeView*>(QStringLiteral("Tree%1%2").arg(kind).arg(slot));
        QVERIFY2(tree, kind);
        QCOMPARE(tree->isVisibleTo(form.get()), slot == 0 && QLatin1String(kind) == QLatin1String("Unit"));
      }

    auto* projects = form->findChild<QTabWidget*>(QStringLiteral("ProjPageControl"));
    QVERIFY(projects);
    // The captions of the unused project tabs differ in their leading spaces, and the comparison
    // is exact.
    const QStringList projectCaptions = {"Project", "  ---", "  ---", "   ---"};
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(projects->tabText(i), projectCaptions[i]);
      QVERIFY(form->findChild<QTabWidget*>(QStringLiteral("PageControl%1").arg(i)));
      QVERIFY(form->findChild<QWidget*>(QStringLiteral("TabSheet%1").arg(i + 1)));
    }
    // The error panel starts hidden although its list already exists.
    QVERIFY(!form->findChild<QWidget*>(QStringLiteral("ErrorPanel"))->isVisible());
    QVERIFY(form->findChild<QListWidget*>(QStringLiteral("ErrorBox")));

    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("ErrorCount"))->text(), QStringLiteral("Errors: 0"));
    for (int i = 2; i <= 9; ++i) QVERIFY(form->findChild<QLabel*>(QStringLiteral("Panel%1").arg(i)));
    // A tree's long hint never blanks the panels of the status line.
    QStatusTipEvent tip(QStringLiteral("Double click: declaration"));
    // A status tip would normally become a temporary status bar message that covers the normal
    // status bar widgets; here the message stays empty and Panel2 stays visible.
    QApplication::sendEvent(form->findChild<QTreeView*>(QStringLiteral("TreeUnit0")), &tip);
    QVERIFY(form->statusBar()->currentMessage().isEmpty());
    QVERIFY(form->findChild<QLabel*>(QStringLiteral("Panel2"))->isVisible());

    QStringList menus;
    for (QAction* menu : form->menuBar()->actions()) menus << menu->text();
    // Compared exactly, including the accelerator marks and the order of the menus.
    QCOMPARE(menus,
             (QStringList{"&File", "&View", "&Edit", "&Search", "&Project", "S&ystem", "&IDE", "&Tools", "I&nfo"}));
  }

  void shortcutTextsUseEnglishKeyNamesAfterShow() {
    auto form = testing::ShowMainWindow();
    QVERIFY(!form->first);
    const struct {
      CommandId id;
      const char* text;
    } items[] = {
        {CommandId::Save1, "&Save File\tCtrl+S"},
        {CommandId::Redo1, "&Redo\tShift+Ctrl+Z"},
        {CommandId::Indent1, "&Indent\tCtrl+Tab"},
        {CommandId::Delete1, "&Delete\tDel"},
        {CommandId::SearchInFiles1, "Search in Files\tShift+Ctrl+F"},
        {CommandId::Exit1, "E&xit\tAlt+F4"},
        {CommandId::SearchAgain1, "Search Again\tF3"},
    };
    // The text after the tab is the shortcut; it is compared character for character, modifier
    // order included.
    for (const auto& item : items) QCOMPARE(form->Commands()[item.id]->text(), QString::fromLatin1(item.text));
  }

  void buildButtonsAreDisabledAndInToolbarOrder() {
    auto form = testing::ShowMainWindow();
    QVERIFY(!form->first);
    const QStringList order = {"SyntaxBtn", "MakeBtn", "OptimizeBtn", "GoBtn",  "CompBtn", "SimBtn",
                               "DebugBtn",  "AsmBtn",  "RomSimBtn",   "OptBtn", "OptFBtn"};
    // Only the first order.size() actions of ToolBar2 are checked: each is in place, disabled at
    // start and has an icon.
    const QList<QAction*> row = form->ToolBar2->actions().mid(0, order.size());
    for (int i = 0; i < order.size(); ++i) {
      QCOMPARE(row[i]->objectName(), order[i]);
      QVERIFY(!row[i]->isEnabled());
      QVERIFY(!row[i]->icon().isNull());
    }
    // The tooltips are compared exactly, odd spacing included.
    QCOMPARE(form->Commands()[CommandId::GoBtn]->toolTip(), QStringLiteral("Make and fast optimize F9"));
    QCOMPARE(form->Commands()[CommandId::JumpBackBtn]->toolTip(), QStringLiteral("Jump back ( ALT + LEFT)"));
  }

  void closingWritesPlacementHistoryAndProjectLoad() {
    TIniEditor config = Config();
    // 75 entries go into the history before start, and the old "History" section gets one more;
    // together they show which entries survive and in which order.
    for (int i = 0; i < 75; ++i) config.WriteStr("History_VOZeza", "A|P" + std::to_string(i), "");
    config.WriteStr("History_VOZeza", "VOZeza|Demo", "");
    config.WriteStr("History", "B|Old", "");
    {
      auto form = testing::ShowMainWindow();
      QVERIFY(!form->first);
      // The history keeps as many projects as it writes: the first 60, the example gone.
      QCOMPARE(form->Projects().HistList.size(), 60);
      // The reopen menu offers only 10 of the 60 kept projects.
      QVERIFY(form->ReopenMenu->isEnabled());
      QCOMPARE(form->ReopenMenu->actions().size(), 10);
      // Set just before closing, so the placement written on close must be 700 by 550.
      form->setGeometry(40, 50, 700, 550);
      QVERIFY(form->close());
    }
    TStringList history;
    config.ReadSection("History_VOZeza", history);
    QCOMPARE(int(history.size()), 60);
    QCOMPARE(QString::fromStdString(history.front()), QStringLiteral("A|P0"));
    QCOMPARE(config.ReadInt("Diverse", "AppWidth", 0), 700);
    QCOMPARE(config.ReadInt("Diverse", "AppHeight", 0), 550);
    // The default of -8000 can only come back if nothing was written, so any larger value shows
    // that AppLeft was stored.
    QVERIFY(config.ReadInt("Diverse", "AppLeft", -8000) > -7999);
    QCOMPARE(config.ReadInt("Diverse", "AppState", -1), 0);
    QCOMPARE(config.ReadInt("ProjectLoad", "Files", -1), 0);
    QCOMPARE(config.ReadInt("ProjectLoad", "OpenProj", -1), 0);
    // The editor options are written on close although this test never changes them; the number is
    // compared as a whole.
    QCOMPARE(config.ReadInt("Editor", "EditorOpt", 0), 5646277);
    QCOMPARE(config.ReadInt("Diverse", "SysPage", 0) > 0, true);

    // The next start takes the placement back.
    auto again = testing::ShowMainWindow();
    QCOMPARE(again->geometry().size(), QSize(700, 550));
  }

  // A settings file marked as UTF-8 that holds bytes which are not UTF-8: what the IDE
  // writes back unchanged keeps its bytes.
  void historyBytesThatAreNotTextSurviveARun() {
    // A byte order mark followed by bytes that are not valid UTF-8, in a history key and in a
    // value the IDE does not change.
    home->Write(QStringLiteral("Zarvo32.ini"),
                "\xEF\xBB\xBF[History_VOZeza]\nA|caf\xE9=\nB|Old \xFF\x80=\n[Diverse]\nName=x\xFEy\n");
    {
      auto form = testing::ShowMainWindow();
      // Both history entries load in spite of their bytes.
      QCOMPARE(form->Projects().HistList.size(), 2);
      QVERIFY(form->close());
    }
    const QByteArray written = home->Read(QStringLiteral("Zarvo32.ini"));
    QVERIFY(written.startsWith("\xEF\xBB\xBF"));
    QVERIFY(written.contains("A|caf\xE9="));
    QVERIFY(written.contains("B|Old \xFF\x80="));
    QVERIFY(written.contains("Name=x\xFEy"));
    // Bytes decoded as UTF-8 and encoded again would come back as this replacement sequence.
    QVERIFY(!written.contains("\xEF\xBF\xBD"));  // no replacement character anywhere
  }

  void firstStartWithoutConfigurationKeepsTheDesignedWindow() {
    auto form = testing::ShowMainWindow();
    QVERIFY(!form->first);
    QVERIFY(!form->isMaximized());
    // The designed size, but never more than the screen has room for.
    QCOMPARE(form->size(), QSize(1024, 700).boundedTo(form->screen()->availableSize()));
    QCOMPARE(form->findChild<QWidget*>(QStringLiteral("PanelLeft"))->width(), 230);
  }

  // A placement stored on a larger or scaled screen, or on one that is gone, comes back
  // inside the screen; so does a dialog designed larger than the screen.
  void windowsAndDialogsFitOnTheScreen() {
    // The stored left and top lie far off the screen and the stored size is larger than any usual
    // screen.
    home->Write(QStringLiteral("Zarvo32.ini"),
                "[Diverse]\nAppLeft=5000\nAppTop=-4000\nAppWidth=4000\nAppHeight=3000\nAppState=0\n");
    auto form = testing::ShowMainWindow();
    const QRect screen = form->screen()->availableGeometry();
    // The window's own area: the frame around it is the window manager's.
    const auto fits = [&screen](const QRect& area) {
      // The window's top-left corner must lie inside the available area, and its width and height
      // must not exceed that area's.
      return area.width() <= screen.width() && area.height() <= screen.height() && screen.contains(area.topLeft());
    };
    QVERIFY(fits(form->geometry()));
    QDialog dialog(form.get());
    // Shown at 500 by 400 more than the available area, so it must be shrunk and moved to fit.
    dialog.resize(screen.width() + 500, screen.height() + 400);
    dialog.show();
    QVERIFY(fits(dialog.geometry()));
  }

  void aFailingCommandEndsInTheErrorBoxAndTheProgramGoesOn() {
    auto form = testing::ShowMainWindow();
    QVERIFY(!form->first);
    QObject sender;
    sender.setObjectName(QStringLiteral("MakeBtn"));
    // RunGuarded catches the exception and shows it in a box: the message, the exception type,
    // then the sender's name and class, in the separators the comparisons spell out.
    RunGuarded(&sender, [] { throw std::runtime_error("tool table broken"); });
    QCOMPARE(boxes->texts.size(), 1);
    QVERIFY(boxes->texts[0].startsWith(QStringLiteral("Es ist folgender Fehler aufgetreten:\n\rtool table broken")));
    QVERIFY(boxes->texts[0].contains(QStringLiteral("Fehlertyp:\n\rstd::runtime_error")));
    QVERIFY(boxes->texts[0].endsWith(QStringLiteral("Sender:\r\nMakeBtn [QObject]")));

    // An exception thrown from an event handler is caught by the application object.
    class Thrower : public QObject {
     public:
      // Throws out of event dispatch, so only the application object's handler stands between the
      // exception and the end of the program.
      bool event(QEvent*) override { throw std::logic_error("handler failed"); }
    } thrower;
    thrower.setObjectName(QStringLiteral("Thrower"));
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);
    QCOMPARE(boxes->texts.size(), 2);
    QVERIFY(boxes->texts[1].contains(QStringLiteral("handler failed")));
    // After two reported failures the window is still shown.
    QVERIFY(form->isVisible());
  }

  void aChangedLexerLibraryIsOfferedForSavingOnClose() {
    home->Write(QStringLiteral("ZARVO.LXL"), "[Keys]\n1=Ctrl+K|Kill line|Edit\n");
    auto form = testing::ShowMainWindow();
    QVERIFY(!form->first);
    QCOMPARE(int(form->Config().LexerLibrary.KeyBindings().size()), 2);  // the file's and the beautifier's
    // Changing a binding marks the library as changed, which makes closing ask whether to save it.
    form->Config().LexerLibrary.SetKeyBinding({1, "Ctrl+Y", "Kill line", "Edit"});

    // Cancel refuses the close, and the settings file gets no [ProjectLoad] section, so nothing of
    // the close was written.
    boxes->answer = QMessageBox::Cancel;
    QVERIFY(!form->close());
    QCOMPARE(boxes->texts, QStringList{QStringLiteral("Save changes to ZARVO.lxl?")});
    QVERIFY(!home->Read(QStringLiteral("Zarvo32.ini")).contains("ProjectLoad"));

    // Yes saves the library with the new binding and lets the close write the settings.
    boxes->answer = QMessageBox::Yes;
    QVERIFY(form->close());
    QVERIFY(home->Read(QStringLiteral("ZARVO.LXL")).contains("1=Ctrl+Y|Kill line|Edit"));
    QVERIFY(home->Read(QStringLiteral("Zarvo32.ini")).contains("[ProjectLoad]"));
  }

  void aBrokenLexerLibraryIsReportedAndStartUpGoesOn() {
    home->Write(QStringLiteral("ZARVO.LXL"), "[Keys]\nnot a binding\n");
    auto form = testing::ShowMainWindow();
    QVERIFY(!form->first);
    QCOMPARE(boxes->texts.size(), 1);
    QVERIFY(boxes->texts[0].contains(QStringLiteral("ZARVO.LXL (2)")));
    // The broken library leaves no styles, yet the window is still shown.
    QVERIFY(form->Config().LexerLibrary.Styles().empty());
  }

  void messageBoxSitsOneThirdDownTheActiveForm() {
    // Worked numbers: x = 100 + 600/2 - 201/2 = 100 + 300 - 100 = 300 in integer division, y = 200
    // + 300/3 - 100/2 = 250, so the box is centred across and sits one third down the form.
    QCOMPARE(MessageBoxPosition(QRect(100, 200, 600, 300), QSize(201, 100)), QPoint(100 + 300 - 100, 200 + 100 - 50));
    // Each of "\r", "\r\n" and "\n\r" becomes a single "\n".
    QCOMPARE(DisplayText(QStringLiteral("a\rb\r\nc\n\rd")), QStringLiteral("a\nb\nc\nd"));
  }
};

int main(int argc, char** argv) {
  // The application object is built before the tests run, so its exception handling is in place
  // for the event handler test.
  TZarvoApplication app(argc, argv);
  ZarvoMainFormTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ZarvoMainFormTest.moc"
