// Editor pages as a user meets them: opening, NONAME pages, saving, read-only files,
// changes on disk, Go to line and the gutter's error marks.
#include <Qsci/qscilexer.h>
#include <QFile>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <memory>

#include "support/MainWindow.h"
#include "ui/editor/KeyBindings.h"
#include "ui/editor/KeyMappingDlg.h"
#include "ui/editor/SyntMemo.h"
#include "ui/shared/FileDialogs.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/PaletteColours.h"
#include "ui/shared/ZarvoApplication.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <QKeySequenceEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace zarvo;

class EditorPagesTest : public zarvo::testing::MainWindowFixture {
  Q_OBJECT

  QTabWidget* Pages() { return form->EditorsPageCtrl(); }
  QStringList TabTexts() {
    QStringList texts;
    for (int i = 0; i < Pages()->count(); ++i) texts << Pages()->tabText(i);
    return texts;
  }

 private slots:
  void init() {
    SetUp();
    // Every question is answered Yes unless a test sets another answer.
    boxes->answer = QMessageBox::Yes;
    home->Write(QStringLiteral("a.pas"), "program a;\nbegin\nend.\n");
    QVERIFY(StartMainWindow());
  }

  void cleanup() { TearDown(); }

  void theSameFileTwiceActivatesItsTab() {
    QVERIFY(form->Pages().OpenAFile(home->File("a.pas"), false, false));
    form->Pages().NewFileClick();
    QCOMPARE(Pages()->currentIndex(), 1);
    // The page for a.pas already exists, so opening it again adds no tab and makes its tab the
    // current one.
    QVERIFY(form->Pages().OpenAFile(home->File("A.PAS").replace("A.PAS", "a.pas"), false, false));
    QCOMPARE(Pages()->count(), 2);
    QCOMPARE(Pages()->currentIndex(), 0);
    QCOMPARE(TabTexts().front(), QStringLiteral("a"));  // ".PAS" without its extension
    QCOMPARE(form->windowTitle(), QStringLiteral("Norvik Zarvo32 []-[a.pas]"));
  }

  void pcuFilesAndMissingFilesOpenNoPage() {
    home->Write(QStringLiteral("unit1.pcu"), "compiled");
    QVERIFY(!form->Pages().OpenAFile(home->File("unit1.pcu"), false, false));
    QVERIFY(!form->Pages().OpenAFile(home->File("gone.pas"), false, false));
    QCOMPARE(Pages()->count(), 0);
  }

  void aBinaryFileIsRefusedWithAClearMessage() {
    home->Write(QStringLiteral("image.pas"), QByteArray("BM\0\0\x01", 5));
    QVERIFY(!form->Pages().OpenAFile(home->File("image.pas"), false, false));
    QCOMPARE(Pages()->count(), 0);
    QCOMPARE(boxes->texts.size(), 1);
    QVERIFY(boxes->texts[0].contains(QStringLiteral("is not a text file")));
  }

  void noNameNumbersComeBackAfterSaveAs() {
    for (int i = 0; i < 3; ++i) form->Pages().NewFileClick();
    // New pages take increasing numbers while lower ones are still in use.
    QCOMPARE(TabTexts(), (QStringList{"NONAME1", "NONAME2", "NONAME3"}));
    Pages()->setCurrentIndex(1);
    form->CurEditor()->setText(QStringLiteral("x"));
    // Queues the name that the next file chooser will return.
    choosers->files << home->File("b.pas");
    QVERIFY(form->Pages().SaveClick());  // a NONAME page goes to Save As
    QCOMPARE(choosers->titles, QStringList{QStringLiteral("Save NONAME2 As")});
    QCOMPARE(home->Read("b.pas"), QByteArray("x"));
    QCOMPARE(Pages()->tabText(1), QStringLiteral("b"));
    form->Pages().NewFileClick();
    // Saving NONAME2 under a name freed its number, and the next new page takes the lowest free
    // number again.
    QCOMPARE(Pages()->tabText(3), QStringLiteral("NONAME2"));
  }

  // A new page is a source; saving it under a name without extension makes it a ".pas"
  // file, and the highlighting follows whatever name it is saved under.
  void saveAsFollowsThePagesKindOfFile() {
    form->Pages().NewFileClick();
    TSyntMemo* editor = form->CurEditor();
    QVERIFY(editor->lexer());
    editor->setText(QStringLiteral("program FanCtl;\nbegin\nend.\n"));
    // Each case saves the same page once more: with no extension the name gets .pas, a .txt name
    // loses the highlighting, and a .pas name gets it back.
    const struct {
      QString answer, written, tab;
      bool highlighted;
    } cases[] = {
        {home->File("FanCtl"), home->File("FanCtl.pas"), "FanCtl", true},
        {home->File("notes.txt"), home->File("notes.txt"), "notes.txt", false},
        {home->File("FanCtl2.pas"), home->File("FanCtl2.pas"), "FanCtl2", true},
    };
    for (const auto& c : cases) {
      choosers->files << c.answer;
      QVERIFY(form->Pages().SaveAsClick());
      QVERIFY2(QFile::exists(c.written), qPrintable(c.written));
      QCOMPARE(editor->FileName(), c.written);
      QCOMPARE(Pages()->tabText(0), c.tab);
      QCOMPARE(editor->lexer() != nullptr, c.highlighted);
    }
  }

  // On a dark desktop theme the default black-on-white editor turns dark with readable
  // words; colours the user chose stay.
  void aDarkThemeGetsADarkEditorUnlessTheUserChoseColours() {
    const QPalette before = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    QApplication::setPalette(dark);
    // Restores the desktop palette when the test ends so that later tests start from the default
    // theme.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    QVERIFY(form->Pages().OpenAFile(home->File("a.pas"), false, false));
    QsciLexer* lexer = form->CurEditor()->lexer();
    QVERIFY(lexer);
    QVERIFY(lexer->defaultPaper().lightnessF() < 0.3);
    for (int style = 0; style < 8; ++style)
      QVERIFY2(Contrast(lexer->color(style), lexer->defaultPaper()) >= 4.5,
               qPrintable(QString::number(style) + lexer->color(style).name()));

    form->Config().Options.TextBack = 0xE0FFFF;  // the user's own paper (BGR)
    form->Pages().ApplyEditorLook(form->CurEditor());
    // The BGR value 0xE0FFFF has blue E0, green FF and red FF, which gives the RGB colour FF,FF,E0
    // once applied to the lexer.
    QCOMPARE(lexer->defaultPaper(), QColor(0xFF, 0xFF, 0xE0));
  }

  // A name its project could not record and read back is refused, whichever way it comes.
  void aNameWithALineBreakOrBytesThatAreNotTextIsRefused() {
    // A line break, a tab and the Unicode replacement character each make a name that the project
    // file could not hold as a line of text.
    const QString names[] = {home->File("two\nlines.pas"), home->File("tab\there.pas"),
                             home->File(QStringLiteral("bad") + QChar(QChar::ReplacementCharacter) + ".pas")};
    for (const QString& name : names) {
      boxes->texts.clear();
      QVERIFY(!form->Pages().OpenAFile(name, true, false));
      QCOMPARE(boxes->texts.size(), 1);
      QVERIFY(boxes->texts[0].contains(QStringLiteral("cannot be used")));
    }
    QCOMPARE(Pages()->count(), 0);

    form->Pages().NewFileClick();
    form->CurEditor()->setText(QStringLiteral("x"));
    choosers->files << names[0];
    // The Save As answer is refused, so the page keeps its NONAME name and its unsaved mark, and
    // no file is created.
    QVERIFY(!form->Pages().SaveAsClick());
    QCOMPARE(Pages()->tabText(0), QStringLiteral("NONAME1*"));
    QVERIFY(form->CurEditor()->isModified());
    QVERIFY(!QFile::exists(names[0]));
  }

  // Typing and Ctrl+S save the page, with no menu ever opened.
  void ctrlSSavesWhatWasJustTyped() {
    QVERIFY(form->Pages().OpenAFile(home->File("a.pas"), false, false));
    TSyntMemo* editor = form->CurEditor();
    editor->setFocus();
    QTest::keyClicks(editor, "{x}");
    QVERIFY(editor->isModified());
    QCOMPARE(Pages()->tabText(0), QStringLiteral("a*"));  // the tab shows unsaved changes
    QVERIFY(form->Commands()[CommandId::Save1]->isEnabled());
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!editor->isModified());
    QVERIFY(home->Read(QStringLiteral("a.pas")).startsWith("{x}"));
    QCOMPARE(Pages()->tabText(0), QStringLiteral("a"));
    form->Pages().ShowMainCaption();
    QCOMPARE(form->windowTitle(), QStringLiteral("Norvik Zarvo32  []-[a]"));
  }

  void savingAReadOnlyFileOffersSaveAsAndCancellingKeepsTheChange() {
    QVERIFY(form->Pages().OpenAFile(home->File("a.pas"), false, false));
    // Leaves only read permission for the owner, so the save goes to the read-only branch.
    std::filesystem::permissions(home->File("a.pas").toStdString(), std::filesystem::perms::owner_read);
    form->CurEditor()->append(QStringLiteral("// more\n"));
    QVERIFY(!form->Pages().SaveClick());
    QCOMPARE(boxes->texts,
             QStringList{QStringLiteral("Destination of File a.pas\r\nis read-only !\r\ncan not save File")});
    // No name was queued, so the offered Save As dialog returns nothing, which counts as a cancel.
    QCOMPARE(choosers->titles.size(), 1);  // Save As was offered and cancelled
    QVERIFY(form->CurEditor()->isModified());
    QCOMPARE(home->Read("a.pas"), QByteArray("program a;\nbegin\nend.\n"));

    // Closing: Yes to saving, Save As cancelled again: the page stays.
    form->Pages().CloseFileClick();
    QCOMPARE(Pages()->count(), 1);
  }

  void aFileChangedOnDiskIsReloadedOrItsNewDateRecorded() {
    QVERIFY(form->Pages().OpenAFile(home->File("a.pas"), false, false));
    TSyntMemo* editor = form->CurEditor();
    home->Write(QStringLiteral("a.pas"), "program changed;\n");
    // Moving the modification time forward makes the file's date differ from the recorded one even
    // when the rewrite falls inside the same timestamp tick as the open.
    std::filesystem::last_write_time(home->File("a.pas").toStdString(),
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    boxes->answer = QMessageBox::Cancel;
    form->Pages().RefreshFiles(false);
    QCOMPARE(boxes->texts.size(), 1);
    // With Cancel as the answer the page keeps its old text.
    QCOMPARE(boxes->texts[0], QStringLiteral("File Date/Time\ra.pas\r+ has changed! Reload File?"));
    QVERIFY(editor->text().startsWith(QStringLiteral("program a;")));
    form->Pages().RefreshFiles(false);  // the declined date is recorded: no second question
    QCOMPARE(boxes->texts.size(), 1);

    home->Write(QStringLiteral("a.pas"), "program again;\n");
    std::filesystem::last_write_time(home->File("a.pas").toStdString(),
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(9));
    boxes->answer = QMessageBox::Yes;
    // The third check finds a new date and this time reloads: one more question, the disk text,
    // and an unmodified page.
    form->Pages().RefreshFiles(false);
    QCOMPARE(boxes->texts.size(), 2);
    QCOMPARE(editor->text(), QStringLiteral("program again;\n"));
    QVERIFY(!editor->isModified());
  }

  // Saving another page checks every page against the disk; one with unsaved edits asks
  // first instead of being reloaded quietly.
  void aModifiedPageIsNeverReloadedWithoutAsking() {
    home->Write(QStringLiteral("b.pas"), "program b;\nbegin\nend.\n");
    QVERIFY(form->Pages().OpenAFile(home->File("a.pas"), false, false));
    TSyntMemo* edited = form->CurEditor();
    edited->insert(QStringLiteral("{ unsaved }"));
    QVERIFY(edited->isModified());
    QVERIFY(form->Pages().OpenAFile(home->File("b.pas"), false, false));
    // Makes b.pas modified so that SaveClick has something to write; saving then checks every page
    // against the disk.
    form->CurEditor()->insert(QStringLiteral(" "));
    home->Write(QStringLiteral("a.pas"), "program changed elsewhere;\n");
    std::filesystem::last_write_time(home->File("a.pas").toStdString(),
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    boxes->answer = QMessageBox::Cancel;
    QVERIFY(form->Pages().SaveClick());
    QCOMPARE(boxes->texts, QStringList{QStringLiteral("File Date/Time\ra.pas\r+ has changed! Reload File?")});
    // Answering Cancel keeps the unsaved edit in a.pas, and the page stays modified.
    QVERIFY(edited->text().startsWith(QStringLiteral("{ unsaved }")));
    QVERIFY(edited->isModified());
  }

  void aPageLockedForEditingStaysLockedThroughAReload() {
    QVERIFY(form->Pages().OpenAFile(home->File("a.pas"), false, false));
    TSyntMemo* editor = form->CurEditor();
    editor->setReadOnly(true);
    // Setting the editor read-only also locks its document, and unsetting it at the end unlocks
    // both.
    QVERIFY(editor->Document().ReadOnly());
    home->Write(QStringLiteral("a.pas"), "program b;\r\n");
    std::filesystem::last_write_time(home->File("a.pas").toStdString(),
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    form->Pages().RefreshFiles(true);
    QCOMPARE(editor->text(), QStringLiteral("program b;\r\n"));
    QVERIFY(editor->isReadOnly());
    // Reloading CRLF text switches the page to Windows line endings and leaves the lock in place.
    QCOMPARE(editor->eolMode(), QsciScintilla::EolWindows);
    editor->setReadOnly(false);
    QVERIFY(!editor->Document().ReadOnly());
    QVERIFY(!editor->isReadOnly());
  }

  void goToLineFiveLandsOnIndexFour() {
    // Seven lines, each ending in a newline, give eight lines counting the empty last one, so the
    // prompt offers 1 to 8.
    home->Write(QStringLiteral("long.pas"), "1\n2\n3\n4\n5\n6\n7\n");
    QVERIFY(form->Pages().OpenAFile(home->File("long.pas"), false, false));
    QString prompt;
    SetDialogAnswers({{},
                      {},
                      [&](const QString&, const QString& asked) {
                        prompt = asked;
                        return std::optional<QString>(QStringLiteral("5"));
                      },
                      {}});
    form->EditCommands().GotoLineClick();
    QCOMPARE(prompt, QStringLiteral("Enter Line Number (1 to 8)"));
    QCOMPARE(form->CurEditor()->CaretLine(), 4);
    SetDialogAnswers({{}, {}, [](const QString&, const QString&) { return std::optional<QString>("five"); }, {}});
    form->EditCommands().GotoLineClick();
    // Input that is not a number leaves the caret where it was.
    QCOMPARE(form->CurEditor()->CaretLine(), 4);
  }

  void errorMarksBeyondIndexNineOrPastTheLastLineAreIgnored() {
    QVERIFY(form->Pages().OpenAFile(home->File("a.pas"), false, false));
    TSyntMemo* editor = form->CurEditor();  // 4 lines: the last one is empty
    editor->SetErrorMark(10, 0, false, 1);
    editor->SetErrorMark(0, 0, false, 5);
    editor->SetErrorMark(0, 0, false, -1);
    QCOMPARE(editor->GetErrorCount(), 0);
    editor->SetErrorMark(0, 3, false, 1);
    editor->SetErrorMark(9, 0, true, 4);
    editor->SetErrorMark(1, 0, true, 2);
    QCOMPARE(editor->GetErrorCount(), 3);
    editor->ClearAllWarnings();
    // The two marks set with true are warnings, so clearing warnings leaves only mark 0.
    QCOMPARE(editor->GetErrorCount(), 1);
    editor->setCursorPosition(0, 0);
    editor->GotoErrorMark(0);
    int line = 0, index = 0;
    editor->getCursorPosition(&line, &index);
    QCOMPARE(line, 1);
    QCOMPARE(index, 3);
    editor->ClearAllErrors();
    QCOMPARE(editor->GetErrorCount(), 0);
  }

  void bookmarksFollowTheirLines() {
    QVERIFY(form->Pages().OpenAFile(home->File("a.pas"), false, false));
    TSyntMemo* editor = form->CurEditor();
    editor->SetBookmark(3, 2);
    editor->setCursorPosition(0, 0);
    editor->insert(QStringLiteral("// head\n"));
    QCOMPARE(editor->BookmarkLine(3), 3);
    editor->GotoBookmark(3);
    QCOMPARE(editor->CaretLine(), 3);
    form->EditCommands().ClearMarkersClick();
    // Clearing the markers removes the bookmark, and its line then reads -1.
    QCOMPARE(editor->BookmarkLine(3), -1);
  }

  void aChangedKeyGoesIntoTheLibraryAndTheEditors() {
    QVERIFY(form->Pages().OpenAFile(home->File("a.pas"), false, false));
    TSyntMemo* editor = form->CurEditor();
    TKeyMappingDlg dialog(*editor, form->Config().LexerLibrary, form.get());
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("KeyTable"));
    int row = -1;
    for (int i = 0; i < table->rowCount() && row < 0; ++i)
      if (table->item(i, 0)->data(Qt::UserRole).toInt() == QsciCommand::LineDelete) row = i;
    QVERIFY(row >= 0);
    table->setCurrentCell(row, 0);
    dialog.findChild<QKeySequenceEdit*>(QStringLiteral("KeyEdit"))
        ->setKeySequence(QKeySequence(QStringLiteral("Ctrl+Shift+K")));
    dialog.findChild<QPushButton*>()->click();  // "Assign" is the first button
    // Assigning a key changes only the dialog; the library is modified only after StoreChanges.
    QVERIFY(!form->Config().LexerLibrary.Modified());
    dialog.StoreChanges();
    QVERIFY(form->Config().LexerLibrary.Modified());
    // Applying the library's bindings puts the new key on the editor's LineDelete command.
    ApplyKeyBindings(*editor, form->Config().LexerLibrary);
    QCOMPARE(editor->standardCommands()->find(QsciCommand::LineDelete)->key(),
             QKeySequence(QStringLiteral("Ctrl+Shift+K"))[0].toCombined());
    // Only what changed is stored: the beautifier's key and the new one.
    QCOMPARE(int(form->Config().LexerLibrary.KeyBindings().size()), 2);
  }

  void savingKeepsTheFilesLineEndings() {
    home->Write(QStringLiteral("dos.pas"), "a;\r\nb;\r\n");
    QVERIFY(form->Pages().OpenAFile(home->File("dos.pas"), false, false));
    form->CurEditor()->setCursorPosition(2, 0);
    QTest::keyClicks(form->CurEditor(), "c;");
    QTest::keyClick(form->CurEditor(), Qt::Key_Return);
    QVERIFY(form->Pages().SaveClick());
    // The new line gets CRLF like the file's other lines.
    QCOMPARE(home->Read("dos.pas"), QByteArray("a;\r\nb;\r\nc;\r\n"));
    QVERIFY(!form->CurEditor()->isModified());
  }
};

int main(int argc, char** argv) {
  // The test runs under the program's own application class instead of the plain one that
  // QTEST_MAIN would create.
  TZarvoApplication app(argc, argv);
  EditorPagesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "EditorPagesTest.moc"
