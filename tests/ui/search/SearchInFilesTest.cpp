// Search in files from the main window: the dialog's presets, the search off the window's
// thread, the result window's rows (in the order found, the match marked) and a row
// opening its match; a search without matches keeps the results shown before.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "support/MainWindow.h"
#include "support/ModalDialogs.h"
#include "ui/editor/SyntMemo.h"
#include "ui/search/DlgSearchRes.h"
#include "ui/search/FindInFilesDlg.h"
#include "ui/search/SearchCommands.h"

using namespace zarvo;
using zarvo::testing::OnModal;

// init only writes the project tree. Each test starts the window itself, so it can first add files
// or a configuration for the window to read at start.
class SearchInFilesTest : public zarvo::testing::MainWindowFixture {
  Q_OBJECT

  TSearchCommands& Search() { return form->Search(); }

  // Runs the search and waits for its end.
  bool Run(TFileSearchRequest request) {
    // The spy is made before the start so that an early finish is still caught. A refused start
    // returns false without waiting.
    QSignalSpy finished(&Search(), &TSearchCommands::SearchFinished);
    return Search().StartSearch(std::move(request)) && finished.wait(10000);
  }
  // Search in Files with the dialog answered by `answer`; true once the search has ended.
  bool RunThroughDialog(std::function<void(TFindInFilesDlg*)> answer) {
    // The answer is registered before the click that opens the dialog, and the spy before the
    // search can finish.
    OnModal<TFindInFilesDlg>(std::move(answer));
    QSignalSpy finished(&Search(), &TSearchCommands::SearchFinished);
    Search().SearchInFilesClick();
    return finished.wait(10000);
  }
  // Builds a whole-word search through a folder of the home, subfolders included.
  TFileSearchRequest InFolder(const QString& text, const QString& folder) {
    TFileSearchRequest request;
    request.findText = text.toStdString();
    request.options.wholeWords = true;
    request.where = TSearchWhere::Folders;
    request.folder = home->File(folder).toStdString();
    request.includeSubDirs = true;
    return request;
  }
  QStringList Rows() {
    QStringList rows;
    QListWidget* list = Search().ResultWindow()->List;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
  }

 private slots:
  void init() {
    SetUp();
    QDir(home->Path()).mkpath("proj/sub");
    home->Write("proj/main.pas", "program main;\n" + QByteArray(10, '\n') + "   x := 1;\nend.\n");
    home->Write("proj/sub/defs.inc", "const x = 2; { x }\n");
    home->Write("proj/notes.txt", "x\n");
    // notes.txt and main.asm hold x too but never appear in the rows below: the folder search
    // leaves them out.
    home->Write("proj/main.asm", "x\n");
  }
  void cleanup() { TearDown(); }

  void aFolderSearchListsTheMatchesAndARowOpensItsMatch() {
    QVERIFY(StartMainWindow());
    QVERIFY(Run(InFolder("x", "proj")));
    TDlgSearchRes* window = Search().ResultWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Global search results"));
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    // There is one row per match, so defs.inc's line appears twice. Each row shows the file name,
    // the zero-based line number right-aligned in six places, and the line with its leading spaces
    // dropped.
    QCOMPARE(Rows(), (QStringList{"main.pas (    11): x := 1;", "defs.inc (     0): const x = 2; { x }",
                                  "defs.inc (     0): const x = 2; { x }"}));
    // The bold span is the match: where it starts and how long it is.
    QListWidgetItem* second = window->List->item(2);
    // Row 2 is the match in "{ x }". UserRole holds where the bold span starts in the row text,
    // and UserRole + 1 holds its length.
    QCOMPARE(second->text().mid(second->data(Qt::UserRole).toInt(), second->data(Qt::UserRole + 1).toInt()),
             QStringLiteral("x"));
    // The prefix up to "{ " is 34 characters, so the span starts at 34.
    QCOMPARE(second->data(Qt::UserRole).toInt(), QStringLiteral("defs.inc (     0): const x = 2; { ").size());
    QVERIFY(!window->Note->isVisible());

    emit window->List->itemClicked(window->List->item(0));
    TSyntMemo* editor = form->CurEditor();
    QVERIFY(editor);
    QCOMPARE(QDir::cleanPath(editor->FileName()), QDir::cleanPath(home->File("proj/main.pas")));
    int line = 0, index = 0;
    editor->getCursorPosition(&line, &index);
    // The column, 3, counts the leading spaces the row dropped: the caret goes to the start of the
    // match's place in the file.
    QCOMPARE(QPair(line, index), QPair(11, 3));
    emit window->List->itemDoubleClicked(window->List->item(2));
    editor = form->CurEditor();
    editor->getCursorPosition(&line, &index);
    QVERIFY(editor->FileName().endsWith("defs.inc"));
    // Column 15 is the second x in "const x = 2; { x }": a double click opens the match just as a
    // single click does.
    QCOMPARE(QPair(line, index), QPair(0, 15));

    // Nothing found: the earlier rows stay, and a box says so.
    QVERIFY(Run(InFolder("nothing", "proj")));
    // Unlike the find dialog's message, this one has no closing full stop.
    QCOMPARE(boxes->texts.last(), QStringLiteral("Search string 'nothing' not found"));
    QCOMPARE(Rows().size(), 3);
    // The stored search text stays the one whose rows are still listed.
    QCOMPARE(Search().FileSearchText(), QStringLiteral("x"));
  }

  void theListStopsAtItsLimitAndSaysSo() {
    home->Write("proj/many.pas", QByteArray("x\n").repeated(1002));
    QVERIFY(StartMainWindow());
    TFileSearchRequest request = InFolder("x", "proj");
    // A mask in the folder, without subfolders, takes main.pas and many.pas: 1 + 1002 = 1003
    // matches, of which the list keeps 1001.
    request.folder = home->File("proj/*.pas").toStdString();
    request.includeSubDirs = false;
    QVERIFY(Run(request));
    QCOMPARE(Search().ResultWindow()->List->count(), 1001);
    QVERIFY(Search().ResultWindow()->Note->isVisible());
    QCOMPARE(Search().ResultWindow()->Note->text(), QStringLiteral("Only the first 1001 matches are listed."));
  }

  void theDialogStartsFromThePageAndSearchesItsUnsavedText() {
    QVERIFY(StartMainWindow());
    QVERIFY(form->Pages().OpenAFile(home->File("proj/main.pas"), false, false));
    TSyntMemo* editor = form->CurEditor();
    // Column 9 falls in "main" of "program main;", which becomes the preset find text.
    editor->setCursorPosition(0, 9);
    editor->insertAt(QStringLiteral("fresh := 5;\n"), 1, 0);
    bool checked = false;
    // The checks are gathered in one flag and verified after the search, so the handler always
    // goes on to enter a text and press OK.
    QVERIFY(RunThroughDialog([&](TFindInFilesDlg* dialog) {
      checked = dialog->windowTitle() == QStringLiteral("Find In Files") &&
                dialog->FindTextBox->currentText() == QStringLiteral("main") && dialog->WholeWords->isChecked() &&
                !dialog->CaseSensitive->isChecked() && dialog->OpenFiles->isChecked() &&
                !dialog->ProjectFiles->isEnabled() && dialog->DirectoryBox->count() == 3 &&
                dialog->DirectoryBox->itemText(1).endsWith(QStringLiteral("*.inc")) &&
                dialog->DirectoryBox->itemText(2).endsWith(QStringLiteral("*.*"));
      dialog->FindTextBox->setEditText(QString());
      // An empty find text disables OK.
      checked = checked && !dialog->OkButton->isEnabled();
      dialog->FindTextBox->setEditText(QStringLiteral("fresh"));
      dialog->OkButton->click();
    }));
    QVERIFY(checked);
    QCOMPARE(Rows(), QStringList{"main.pas (     1): fresh := 5;"});
  }

  void theProjectsFilesAreThoseOfItsSymbolFileAndAMissingOneIsPassedOver() {
    QVERIFY(StartMainWindow());
    tProjRec& slot = form->Slots().Slot();
    slot.IsOpen = true;
    // A bare entry such as "main.pas" is found under ProjPath; the third entry is a full path.
    slot.ProjPath = home->File("proj/");
    auto symbols = std::make_shared<TSlotSymbols>();
    // FileNum counts the entries, which are filled from index 1.
    symbols->FileNum = 3;
    symbols->FileNameArr[1].fName = "main.pas";
    symbols->FileNameArr[2].fName = "gone.pas";
    symbols->FileNameArr[3].fName = home->File("proj/sub/defs.inc").toStdString();
    slot.Symbols = symbols;
    bool offered = false;
    QVERIFY(RunThroughDialog([&](TFindInFilesDlg* dialog) {
      offered = dialog->ProjectFiles->isEnabled();
      dialog->ProjectFiles->setChecked(true);
      dialog->FindTextBox->setEditText(QStringLiteral("x"));
      dialog->OkButton->click();
    }));
    QVERIFY(offered);
    // main.pas gives one row and defs.inc two. gone.pas does not exist and counts only in the
    // note.
    QCOMPARE(Rows().size(), 3);
    // main.pas, the first entry, gives the first row.
    QVERIFY(Rows().first().startsWith(QStringLiteral("main.pas")));
    QCOMPARE(Search().ResultWindow()->Note->text(), QStringLiteral("Files or folders that could not be read: 1."));
  }

  void theWindowTakesItsPlaceFromTheConfiguration() {
    // The configuration is written before the window starts, so the result window takes this size
    // when it first opens.
    home->Write("Zarvo32.ini", "[SearchForm]\nPosX=50\nPosY=60\nsizeX=400\nsizeY=120\n");
    QVERIFY(StartMainWindow());
    QVERIFY(Run(InFolder("x", "proj")));
    TDlgSearchRes* window = Search().ResultWindow();
    QCOMPARE(window->size(), QSize(400, 120));
    window->resize(500, 130);
    // A resize is written to the configuration at once, without closing the window.
    QCOMPARE(form->Config().SearchForm.sizeX, 500);
    QCOMPARE(form->Config().SearchForm.sizeY, 130);
  }
};

QTEST_MAIN(SearchInFilesTest)
#include "SearchInFilesTest.moc"
