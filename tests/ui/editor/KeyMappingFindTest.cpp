// "Find Command" in the key-mapping dialog: a command found by caption, by shortcut or by
// number, and the texts that do not fit the scope refused with the dialog kept open.
#include <Qsci/qscicommand.h>

#include <QComboBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "support/MainWindow.h"
#include "support/ModalDialogs.h"
#include "ui/editor/FindTextInCmdTreeDlg.h"
#include "ui/editor/KeyMappingDlg.h"
#include "ui/editor/SyntMemo.h"

using namespace zarvo;
using zarvo::testing::OnModal;

// Each test gets its own main window: init starts it after SetUp, and cleanup calls TearDown.
class KeyMappingFindTest : public zarvo::testing::MainWindowFixture {
  Q_OBJECT

  std::unique_ptr<TKeyMappingDlg> Dialog() {
    // The key-mapping dialog is built on the current editor, so a file is written and opened
    // first; if opening fails the result is null, which each test checks with QVERIFY before going
    // on.
    home->Write(QStringLiteral("a.pas"), "program a;\n");
    if (!form->Pages().OpenAFile(home->File("a.pas"), false, false)) return nullptr;
    return std::make_unique<TKeyMappingDlg>(*form->CurEditor(), form->Config().LexerLibrary, form.get());
  }
  // Reads the command number kept under Qt::UserRole in column 0 of the KeyTable row, so the row
  // must exist in the table.
  static int CommandAt(TKeyMappingDlg& dialog, int row) {
    return dialog.findChild<QTableWidget*>(QStringLiteral("KeyTable"))->item(row, 0)->data(Qt::UserRole).toInt();
  }

 private slots:
  void init() {
    SetUp();
    QVERIFY(StartMainWindow());
  }
  void cleanup() { TearDown(); }

  // FindCommand returns the table row of the match, or -1 when nothing matches; the tests check
  // that row's stored number rather than a fixed row.
  void findsACommandByCaptionShortcutOrNumber() {
    auto dialog = Dialog();
    QVERIFY(dialog);
    const int byNumber =
        dialog->FindCommand(QString::number(QsciCommand::LineDelete), TCommandFindScope::CommandId, false, false);
    QVERIFY(byNumber >= 0);
    QCOMPARE(CommandAt(*dialog, byNumber), int(QsciCommand::LineDelete));
    // Ctrl+Shift+L deletes the line: the stored text and the system's text both find it.
    for (const char* keys : {"Ctrl+Shift+L", "Shift+Ctrl+L"})
      QCOMPARE(dialog->FindCommand(QString::fromLatin1(keys), TCommandFindScope::Shortcut, false, false), byNumber);
    // An upper-case caption still finds the command while the third flag is false.
    const int byCaption =
        dialog->FindCommand(QStringLiteral("DELETE CURRENT LINE"), TCommandFindScope::Caption, false, false);
    QCOMPARE(CommandAt(*dialog, byCaption), int(QsciCommand::LineDelete));
    // With the third flag set, the same upper-case text finds nothing.
    QCOMPARE(dialog->FindCommand(QStringLiteral("DELETE CURRENT LINE"), TCommandFindScope::Caption, true, false), -1);
    // With the last flag set, the partial text "lin" finds nothing.
    QCOMPARE(dialog->FindCommand(QStringLiteral("lin"), TCommandFindScope::Caption, false, true), -1);
    // A number that no command has gives -1, not a row.
    QCOMPARE(dialog->FindCommand(QStringLiteral("99999"), TCommandFindScope::CommandId, false, false), -1);
  }

  // accept() on the find dialog checks the text against the chosen scope: a refusal shows one
  // message and leaves the result as it was, so the dialog stays open.
  void theFindDialogRefusesWhatDoesNotFitItsScope() {
    auto dialog = Dialog();
    QVERIFY(dialog);
    TFindTextInCmdTreeDlg finder(dialog.get());
    QCOMPARE(finder.windowTitle(), QStringLiteral("Find Command"));
    struct {
      QRadioButton* scope;
      const char* text;
      const char* refusal;  // nullptr: accepted
    } cases[] = {
        {finder.CaptionScope, "", "The search string can not be blank."},
        {finder.ShortcutScope, "Ctrl+Nothing", "Invalid shortcut."},
        {finder.ShortcutScope, "Ctrl+Shift+L", nullptr},
        {finder.CommandIdScope, "12x", "'12x' is not a valid integer value"},
        {finder.CommandIdScope, "2338", nullptr},
    };
    for (const auto& c : cases) {
      // Messages and the result are reset before each case, so a refused case is seen as Rejected
      // rather than as a leftover Accepted from the case before.
      boxes->texts.clear();
      finder.setResult(QDialog::Rejected);
      c.scope->setChecked(true);
      finder.FindTextBox->setEditText(QString::fromLatin1(c.text));
      finder.accept();
      QCOMPARE(finder.result(), c.refusal ? int(QDialog::Rejected) : int(QDialog::Accepted));
      QCOMPARE(boxes->texts, c.refusal ? QStringList{QString::fromLatin1(c.refusal)} : QStringList{});
    }
    // Found through the button: the row becomes the current one.
    OnModal<TFindTextInCmdTreeDlg>([](TFindTextInCmdTreeDlg* asked) {
      // Answers the find dialog once FindClick shows it, searching by number.
      asked->CommandIdScope->setChecked(true);
      asked->FindTextBox->setEditText(QString::number(QsciCommand::LineDelete));
      asked->accept();
    });
    // After the finder is accepted, the matching row becomes the table's current row.
    dialog->FindClick();
    const int row = dialog->findChild<QTableWidget*>(QStringLiteral("KeyTable"))->currentRow();
    QCOMPARE(CommandAt(*dialog, row), int(QsciCommand::LineDelete));
  }
};

QTEST_MAIN(KeyMappingFindTest)
#include "KeyMappingFindTest.moc"
