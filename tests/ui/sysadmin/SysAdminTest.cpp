// The system administration dialog as a user meets it: the control rows as read and as
// written back, the rows' editors and choosers, the mask and error-definition dialogs, and
// the language page with its languages and syntax items.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "core/settings/IniEditor.h"
#include "support/ModalDialogs.h"
#include "support/UiFixture.h"
#include "ui/shared/ZarvoApplication.h"
#include "ui/sysadmin/ErrDefDlg.h"
#include "ui/sysadmin/MaskDlg.h"
#include "ui/sysadmin/SysAdmin.h"

using namespace zarvo;
using zarvo::testing::OnModal;

namespace {

// Collects the text of every item in list order, so assertions can compare a whole list at once.
QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

// The match is exact and case-sensitive. If nothing matches, QVERIFY2 records a failure with the
// text as message and returns from this helper only, so the calling test goes on.
void Select(QListWidget* list, const QString& text) {
  const auto found = list->findItems(text, Qt::MatchExactly);
  QVERIFY2(!found.isEmpty(), qPrintable(text));
  list->setCurrentItem(found.front());
}

// Selecting all first makes the typed keys replace the field's text instead of appending to it.
// keyClicks sends real key events, so handlers that react to user edits fire, as the delimiter
// fields need.
void Type(QLineEdit* field, const QString& text) {
  field->selectAll();
  QTest::keyClicks(field, text);
}

}  // namespace

class SysAdminTest : public zarvo::testing::UiFixture {
  Q_OBJECT

  TIniEditor control;
  // The editor for Zarvo32.ini, whose "Languages" section lists the languages as Lang1 to Lang9.
  TIniEditor config;
  // Editor colours handed to the dialog; the syntax page takes its item editor's background and
  // default text colour from them.
  TEditorOptions options;

  // Expected rows are built by prefixing this path; the rows show that "{$i}" in the control file
  // is read as this prefix.
  QString H() const { return home->Path(); }

  // Shown at once because the dialog reloads its control rows on show, as the end of the first
  // test relies on.
  std::unique_ptr<TSysAdmin> Open() {
    auto dialog = std::make_unique<TSysAdmin>(control, config, H(), options, nullptr);
    dialog->show();
    return dialog;
  }

  // Looks a child up by object name and defaults to a push button; a wrong name yields null.
  template <typename T = QPushButton>
  T* Child(QWidget* parent, const char* name) const {
    return parent->findChild<T*>(QLatin1String(name));
  }

  // Reads every row through the dialog's own RowText, so the list matches what the dialog would
  // write back.
  QStringList Rows(const TSysAdmin& dialog) const {
    QStringList rows;
    for (int row = 0; row < dialog.ControlBox->rowCount(); ++row) rows << dialog.RowText(row);
    return rows;
  }

  // Cuts a section from the header "[name]" up to the next line that starts with "[", or to the
  // end. For "[A]\nx=1\n[B]\n" and name "A" it yields "[A]\nx=1"; a missing header gives an empty
  // string.
  QString Section(const QByteArray& text, const QByteArray& name) const {
    const qsizetype start = text.indexOf("[" + name + "]");
    if (start < 0) return {};
    const qsizetype end = text.indexOf("\n[", start);
    return QString::fromUtf8(text.mid(start, end < 0 ? -1 : end - start)).trimmed();
  }

  // The New button must show the name field with ".pas" already in the extension. Return in the
  // name field ends the entry, whether or not the language is accepted.
  void NewLanguage(TSysAdmin& dialog, const QString& name, const QString& ext) {
    Child(&dialog, "NewBtn")->click();
    QVERIFY(dialog.NameField->isVisible());
    QCOMPARE(dialog.ExtField->text(), QStringLiteral(".pas"));
    dialog.NameField->setText(name);
    dialog.ExtField->setText(ext);
    QTest::keyClick(dialog.NameField, Qt::Key_Return);
  }

 private slots:
  // Each test starts from fresh editors, so nothing read or written by one test reaches the next.
  // PathInFileName lets each file name carry the full path into the fixture's home folder.
  void init() {
    SetUp();
    boxes->answer = QMessageBox::Yes;  // once boxes->answers, the answers in turn, run out
    control = TIniEditor();
    control.SetFileLocation(TFileLocation::PathInFileName);
    control.SetFileName(home->File(QStringLiteral("VOZeza.Ctrl")).toStdString());
    config = TIniEditor();
    config.SetFileLocation(TFileLocation::PathInFileName);
    config.SetFileName(home->File(QStringLiteral("Zarvo32.ini")).toStdString());
    options = TEditorOptions();
  }

  void cleanup() { TearDown(); }

  // Keys are normalised one by one: Compiler, Debugger, Optimiser, RomSim, Language and HelpFile
  // gain the home prefix, even when written relative or without "{$i}". Make, MakeOpt, Simulator,
  // Assembler and the others keep their text as written.
  void rowsAreNormalisedPerKeyAndWrittenBackRelative() {
    home->Write(QStringLiteral("VOZeza.Ctrl"),
                "[Controls]\n"
                "Make=..\\make.exe\n"
                "Compiler=..\\Brisko\\comp.exe %Proj\n"
                "MakeOpt=mo.exe\n"
                "Simulator=\"C:\\Sim\\sim.exe\" -x\n"
                "Debugger={$i}dbg.exe\n"
                "Assembler=|2|7\n"
                "DisAsm=\n"
                "Optimiser=opt.exe\n"
                "RomSim={$i}\\prog.exe -p\n"
                "ErrorFile=%Mp\\%Mb.err\n"
                "HelpFile={$i}help.chm\n"
                "Template=unit.tmpl\n"
                "AppWiz=/opt/wiz\n"
                "DOSpath=TRUE\n"
                "[Diverse]\nLanguage=VOZeza.pas\n"
                "[Waits]\nDebugW=False\n");
    // The control file is written before Open so the dialog reads it on construction.
    auto dialog = Open();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("System Administration"));
    QCOMPARE(dialog->PageControl->tabText(0), QStringLiteral("Controls"));
    QCOMPARE(dialog->PageControl->tabText(1), QStringLiteral("Syntax"));
    QCOMPARE(dialog->PageControl->currentIndex(), 0);

    // "PostProc" is missing: an empty row, not the chain the main window runs.
    const QStringList rows = {"..\\make.exe",
                              H() + "..\\Brisko\\comp.exe %Proj",
                              "mo.exe",
                              "",
                              "\"C:\\Sim\\sim.exe\" -x",
                              H() + "dbg.exe",
                              "|2|7",
                              "",
                              H() + "opt.exe",
                              H() + "prog.exe -p",
                              H() + "VOZeza.pas",
                              "%Mp\\%Mb.err",
                              H() + "help.chm",
                              "unit.tmpl",
                              "/opt/wiz",
                              "TRUE"};
    QCOMPARE(Rows(*dialog), rows);
    // Only the first ten rows have their captions checked.
    const QStringList captions = {"1 Make",  "2 Compiler", "3 MakeOpt",    "4 MakeOptF",  "5 Simulator",
                                  "6 Debug", "7 Asm",      "8 OptimiserF", "9 Optimiser", "10 Prom"};
    for (int row = 0; row < 16; ++row) {
      if (row < 10) QCOMPARE(dialog->ControlBox->item(row, 0)->text(), captions[row]);
      // Column 2 carries a folder picture on rows 0 to 9 and on row 14 only; the other rows have
      // none.
      QCOMPARE(!dialog->ControlBox->item(row, 2)->icon().isNull(), row < 10 || row == 14);
    }
    // SimulatorW and RomSimW are absent from "[Waits]" and read as checked; only DebugW=False
    // unchecks its box.
    QVERIFY(dialog->SimWait->isChecked());
    QVERIFY(!dialog->DebugWait->isChecked());
    QVERIFY(dialog->RomSimWait->isChecked());
    // The edit field stays disabled until a row's text is clicked.
    QVERIFY(!dialog->ControlEdit->isEnabled());

    // Nothing changed: the button writes nothing.
    const QByteArray before = home->Read(QStringLiteral("VOZeza.Ctrl"));
    // With CtrlChanged unset the save button leaves the file byte for byte as it was.
    dialog->CtrlSaveBtn->click();
    QCOMPARE(home->Read(QStringLiteral("VOZeza.Ctrl")), before);

    // Toggling a wait box is enough to mark the control as changed.
    dialog->RomSimWait->click();
    QVERIFY(dialog->CtrlChanged);
    dialog->CtrlSaveBtn->click();
    // An explicit save asks nothing, and it clears the changed flag.
    QVERIFY(boxes->texts.isEmpty());
    QVERIFY(!dialog->CtrlChanged);
    const QByteArray saved = home->Read(QStringLiteral("VOZeza.Ctrl"));
    // The home prefix is stripped again when written (Debugger=dbg.exe). The absent PostProc is
    // written empty, and the toggled RomSim wait becomes False.
    for (const char* line : {"Make=..\\make.exe\n", "Compiler=..\\Brisko\\comp.exe %Proj\n", "PostProc=\n",
                             "Debugger=dbg.exe\n", "Optimiser=opt.exe\n", "RomSim=prog.exe -p\n", "HelpFile=help.chm\n",
                             "AppWiz=/opt/wiz\n", "Language=VOZeza.pas\n", "RomSimW=False\n", "DebugW=False\n"})
      QVERIFY2(saved.contains(line), line);

    // Afterwards the rows are empty and the page rests until the dialog shows again.
    QCOMPARE(Rows(*dialog), QStringList(16, QString()));
    // While the table is disabled, folder and row clicks open no chooser.
    QVERIFY(!dialog->ControlBox->isEnabled());
    dialog->FolderClick(0);
    dialog->ControlBoxClick(12);
    QVERIFY(choosers->titles.isEmpty());
    // Showing the dialog again reloads the rows from the saved file, with the home prefix restored
    // on Optimiser.
    dialog->hide();
    dialog->show();
    QVERIFY(dialog->ControlBox->isEnabled());
    QCOMPARE(dialog->RowText(8), H() + "opt.exe");
  }

  void editsThroughTheRowsReachTheFileInItsOrder() {
    // Two languages give the mask dialog's pick list something to choose from.
    config.WriteStr("Languages", "Lang1", "Motor.asm");
    config.WriteStr("Languages", "Lang2", "VOZeza.pas");
    auto dialog = Open();
    // Waits for exposure so that clicks at item rectangles land on the visible table.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    // A click on a row's text puts it into the edit field; "store" writes it back.
    QTableWidget* box = dialog->ControlBox;
    // A click on column 1 of row 0 enables the editor with that row's text.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(0, 1)).center());
    QVERIFY(dialog->ControlEdit->isEnabled());
    dialog->ControlEdit->setText(H() + "Tools/make.exe %Proj");
    // Store writes the edit text into the row and disables the editor again.
    dialog->StoreBtn->click();
    QVERIFY(!dialog->ControlEdit->isEnabled());
    QCOMPARE(dialog->RowText(0), H() + "Tools/make.exe %Proj");

    // The folder pictures and the help and template rows choose files.
    choosers->files = {H() + "asm/avrasm.exe", "/elsewhere/help.chm", H() + "templates/unit.tmpl", H() + "wizard/wiz"};
    // The folder picture of row 6 opens a chooser titled after the assembler.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(6, 2)).center());
    dialog->ControlBoxClick(12);
    dialog->ControlBoxClick(13);
    dialog->FolderClick(14);
    dialog->ControlBoxClick(14);  // the wizard's text is edited like a tool's
    QVERIFY(dialog->ControlEdit->isEnabled());
    QCOMPARE(choosers->titles, (QStringList{"Select Exe for Assembler", "HelpFile for VOZeza", "Template for VOZeza",
                                            "Select Exe for Application Wizard"}));
    // No answers left, so the next chooser counts as cancelled.
    choosers->files.clear();
    dialog->FolderClick(1);  // cancelled: the row stays
    QCOMPARE(choosers->titles.last(), QStringLiteral("Select Exe for Compile"));
    QCOMPARE(dialog->RowText(1), QString());

    QStringList picked;
    // The handler runs when the mask dialog opens modally, which ControlBoxClick(10) does below.
    OnModal<TMaskDlg>([&](TMaskDlg* mask) {
      QCOMPARE(mask->windowTitle(), QStringLiteral("Define Syntax and File Masks"));
      picked = Items(mask->LangPick);
      QVERIFY(mask->LangField->isReadOnly());
      // A double-click in the pick list puts that language into the read-only language field and
      // becomes row 10's text.
      emit mask->LangPick->itemDoubleClicked(mask->LangPick->item(1));
      mask->MaskFields[0]->setText(QStringLiteral("Sources"));
      mask->MaskFields[1]->setText(QStringLiteral("*.pas"));
      // Code 123 becomes "{" and is written as TComDel1L; the untouched delimiters are written as
      // the character with code 020.
      Type(mask->DelimCodes[0], QStringLiteral("123"));
      mask->accept();
    });
    dialog->ControlBoxClick(10);
    QCOMPARE(picked, (QStringList{"Motor.asm", "VOZeza.pas"}));
    QCOMPARE(dialog->RowText(10), QStringLiteral("VOZeza.pas"));

    // Row 11 opens the error definitions; their edits go to "[Delimiters]" and the file name
    // becomes row 11's text.
    OnModal<TErrDefDlg>([](TErrDefDlg* errors) {
      QCOMPARE(errors->windowTitle(), QStringLiteral("Error Definitions"));
      QCOMPARE(errors->NLeftEdit->text(), QString());
      errors->ErrFileEdit->setText(QStringLiteral("%Mp%Mb.err"));
      errors->NLeftEdit->setText(QStringLiteral("*"));
      errors->NRightEdit->setText(QStringLiteral("#"));
      errors->TLeftEdit->setText(QStringLiteral("# :"));
      errors->accept();
    });
    dialog->ControlBoxClick(11);
    // DebugW is absent here, so the box starts checked and this click turns it off.
    dialog->DebugWait->click();

    // A dialog left with Cancel takes nothing back.
    OnModal<TErrDefDlg>([](TErrDefDlg* errors) {
      errors->ErrFileEdit->setText(QStringLiteral("lost"));
      errors->reject();
    });
    dialog->ControlBoxClick(11);
    QCOMPARE(dialog->RowText(11), QStringLiteral("%Mp%Mb.err"));

    // The answers are used in turn, and then the default answer; this one agrees to the save
    // prompt on close.
    boxes->answers = {QMessageBox::Yes};
    dialog->close();
    QCOMPARE(boxes->texts, QStringList{"Control changed. Save?"});
    // Every key is written in a fixed order, even when empty. Paths chosen under the home folder
    // lose its prefix, and the one outside it stays absolute. DOSpath is absent and written as
    // false; the masks are joined as "Sources|*.pas".
    QCOMPARE(QString::fromUtf8(home->Read(QStringLiteral("VOZeza.Ctrl"))),
             QStringLiteral("[Controls]\n"
                            "Make=Tools/make.exe %Proj\nCompiler=\nMakeOpt=\nPostProc=\nSimulator=\nDebugger=\n"
                            "Assembler=asm/avrasm.exe\nDisAsm=\nOptimiser=\nRomSim=\nErrorFile=%Mp%Mb.err\n"
                            "HelpFile=/elsewhere/help.chm\nTemplate=templates/unit.tmpl\nAppWiz=wizard/wiz\n"
                            "DOSpath=false\n"
                            "\n[Diverse]\nLanguage=VOZeza.pas\nFileMasks=Sources|*.pas\n"
                            "\n[Waits]\nSimulatorW=True\nDebugW=False\nRomSimW=True\n"
                            "\n[Delimiters]\nTLeftDelim=# :\nTRightDelim=\nNLeftDelim=*\nNRightDelim=#\n"
                            "TComDel1R=\x14\nTComDel2R=\x14\nTComDel1L={\nTComDel2L=\x14\n"));
  }

  // Row 4 is the simulator; Return in the edit field stores like the store button.
  void aChangedControlLeftWithNoIsNotWritten() {
    auto dialog = Open();
    dialog->ControlBoxClick(4);
    dialog->ControlEdit->setText(QStringLiteral("sim.exe"));
    QTest::keyClick(dialog->ControlEdit, Qt::Key_Return);
    QCOMPARE(dialog->RowText(4), QStringLiteral("sim.exe"));
    // Refusing the save on close means the control file is never created.
    boxes->answers = {QMessageBox::No};
    dialog->close();
    QCOMPARE(boxes->texts, QStringList{"Control changed. Save?"});
    QVERIFY(!QFile::exists(home->File(QStringLiteral("VOZeza.Ctrl"))));
  }

  // Ends of each field are trimmed ("Src " gives "Src"), while the last of the ten fields keeps
  // its inner bars and spaces.
  void fileMasksSplitAndJoin() {
    const struct {
      QString text;
      QStringList fields;
      QString joined;
    } cases[] = {
        {"Src | *.pas|Inc|*.inc", {"Src", "*.pas", "Inc", "*.inc"}, "Src|*.pas|Inc|*.inc"},
        // The last mask takes all that remains.
        {"a|b|c|d|e|f|g|h|i|j|k| l",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j|k| l"},
         "a|b|c|d|e|f|g|h|i|j|k| l"},
        // Joining stops at the first empty field.
        {"A||C|*.c", {"A", "", "C", "*.c"}, "A"},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
      const TMaskFields fields = SplitFileMasks(c.text);
      // value(k) gives an empty string past the expected fields, so every field not listed must be
      // empty.
      for (int k = 0; k < kMaskFieldCount; ++k) QCOMPARE(fields[k], c.fields.value(k));
      QCOMPARE(JoinFileMasks(fields), c.joined);
    }
  }

  void commentDelimitersShowTheirCodes() {
    const struct {
      QString character;
      QString code;
    } toCode[] = {{"{", "123"}, {"", "000"}, {"\x14", "020"}, {"\u00FF", "255"}};
    for (const auto& c : toCode) QCOMPARE(DelimiterCode(c.character), c.code);
    const struct {
      QString code;
      QString character;
    } toCharacter[] = {{"123", "{"}, {"040", "("}, {"999", "\u00FF"}, {"0", ""}, {"", ""}};
    for (const auto& c : toCharacter) QCOMPARE(DelimiterOfCode(c.code), c.character);

    // Typed into the dialog, each field shows the other.
    TMaskDlg mask(nullptr);
    TCommentDelimiters comments;
    comments.TComDel1L = "(";
    mask.SetValues({}, {}, QStringLiteral("Units|*.pas"), comments);
    // DelimCodes 0 to 3 stand for TComDel1L, TComDel1R, TComDel2L and TComDel2R. Delimiters left
    // default-constructed show code 020.
    QCOMPARE(mask.DelimCodes[0]->text(), QStringLiteral("040"));
    QCOMPARE(mask.DelimCodes[1]->text(), QStringLiteral("020"));
    QCOMPARE(mask.MaskFields[1]->text(), QStringLiteral("*.pas"));
    QVERIFY(mask.DelimCodes[1]->toolTip().contains(QStringLiteral("250 -> 1 char\n255 -> eol")));
    // Typing a character updates its code field (")" gives 041), and typing a code updates the
    // character.
    Type(mask.DelimChars[1], QStringLiteral(")"));
    QCOMPARE(mask.DelimCodes[1]->text(), QStringLiteral("041"));
    Type(mask.DelimCodes[2], QStringLiteral("999"));
    QCOMPARE(mask.DelimChars[2]->text(), QStringLiteral("\u00FF"));
    // Deleting the whole code leaves the character empty, which reads back as an empty TComDel2R.
    mask.DelimCodes[3]->selectAll();
    QTest::keyClick(mask.DelimCodes[3], Qt::Key_Delete);
    QCOMPARE(mask.DelimChars[3]->text(), QString());
    const TCommentDelimiters back = mask.CommentDelimiters();
    QCOMPARE(back.TComDel1L, std::string("("));
    QCOMPARE(back.TComDel1R, std::string(")"));
    QCOMPARE(back.TComDel2L, std::string("\u00FF"));
    QCOMPARE(back.TComDel2R, std::string());
  }

  // From the cases: names need at least three characters and extensions more than "." alone. An
  // existing language is matched without regard to case. A new one fills the first empty LangN
  // entry (Lang2, not Lang4). Nine filled entries refuse any more.
  void newLanguagesNeedANameAnExtensionAndAFreeEntry() {
    const struct {
      const char* name;
      const char* ext;
      QStringList entries;  // Lang1 .. before
      const char* message;  // nullptr: added
      QStringList after;    // Lang1 .. afterwards
    } cases[] = {
        {"ab", ".pas", {"VOZeza.pas"}, "Name too short", {"VOZeza.pas"}},
        {"Motor", ".", {"VOZeza.pas"}, "File-Extension too short", {"VOZeza.pas"}},
        {"vozeza", ".PAS", {"", "VOZeza.pas"}, "Language exists", {"", "VOZeza.pas"}},
        {"Motor", ".asm", {"VOZeza.pas", "", "Pump.c", ""}, nullptr, {"VOZeza.pas", "Motor.asm", "Pump.c", ""}},
        {"Motor", ".asm", QStringList(9, QStringLiteral("x.pas")), "No free language entry: at most 9 languages",
         QStringList(9, QStringLiteral("x.pas"))},
    };
    for (const auto& c : cases) {
      // The section is erased per case so entries of one case do not leak into the next.
      config.EraseSection("Languages");
      for (int k = 0; k < c.entries.size(); ++k)
        config.WriteStr("Languages", "Lang" + std::to_string(k + 1), c.entries[k].toStdString());
      boxes->texts.clear();
      auto dialog = Open();
      dialog->PageControl->setCurrentIndex(1);
      NewLanguage(*dialog, QLatin1String(c.name), QLatin1String(c.ext));
      // Both fields hide after Return whether the entry was refused or added.
      QVERIFY(!dialog->NameField->isVisible());
      QVERIFY(!dialog->ExtField->isVisible());
      QCOMPARE(boxes->texts, c.message ? QStringList{QLatin1String(c.message)} : QStringList());
      for (int k = 0; k < c.after.size(); ++k)
        QCOMPARE(QString::fromStdString(config.ReadStr("Languages", "Lang" + std::to_string(k + 1), "?")), c.after[k]);
      QCOMPARE(Items(dialog->LangBox).contains(QStringLiteral("Motor.asm")), c.message == nullptr);
    }
  }

  void leavingTheNameFieldEndsTheEntryButMovingToTheExtensionDoesNot() {
    auto dialog = Open();
    // The window must be active so that setFocus delivers the focus changes the name field reacts
    // to.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    dialog->PageControl->setCurrentIndex(1);
    Child(dialog.get(), "NewBtn")->click();
    QTest::keyClicks(dialog->NameField, QStringLiteral("Motor"));
    // Focus moving from the name field to the extension field keeps the entry open.
    dialog->ExtField->setFocus();
    QVERIFY(dialog->NameField->isVisible());
    Type(dialog->ExtField, QStringLiteral(".asm"));
    // Focus leaving both fields ends the entry and adds the language with no Return pressed.
    dialog->SyntaxBox->setFocus();
    QVERIFY(!dialog->NameField->isVisible());
    QCOMPARE(Items(dialog->LangBox), QStringList{"Motor.asm"});
  }

  void deletingALanguageEmptiesItsEntriesAndKeepsItsFile() {
    config.WriteStr("Languages", "Lang1", "Motor.asm");
    config.WriteStr("Languages", "Lang2", "VOZeza.pas");
    config.WriteStr("Languages", "Lang3", "motor.ASM");
    // A language's syntax file is its name plus ".lng"; "ld | 0" loads as one item.
    home->Write(QStringLiteral("Motor.asm.lng"), "ld | 0\n");
    auto dialog = Open();
    Select(dialog->LangBox, QStringLiteral("Motor.asm"));
    Child(dialog.get(), "LoadBtn")->click();
    QCOMPARE(Items(dialog->SyntaxBox), QStringList{"ld"});

    // Answering No keeps all three languages listed.
    boxes->answers = {QMessageBox::No};
    Child(dialog.get(), "DeleteBtn")->click();
    QCOMPARE(boxes->texts, QStringList{"Delete Language ?"});
    QCOMPARE(dialog->LangBox->count(), 3);

    // The answers are used up, so the default Yes applies. Lang1 and Lang3, which differ only in
    // case, are both emptied, while the list drops only the selected item.
    Child(dialog.get(), "DeleteBtn")->click();
    QCOMPARE(Items(dialog->LangBox), (QStringList{"VOZeza.pas", "motor.ASM"}));
    // The deleted language was loaded, so its syntax items and LangList are cleared too.
    QCOMPARE(dialog->SyntaxBox->count(), 0);
    QVERIFY(dialog->LangList.Lines().empty());
    QCOMPARE(config.ReadStr("Languages", "Lang1", "?"), std::string());
    QCOMPARE(config.ReadStr("Languages", "Lang2", "?"), std::string("VOZeza.pas"));
    QCOMPARE(config.ReadStr("Languages", "Lang3", "?"), std::string());
    QVERIFY(QFile::exists(home->File(QStringLiteral("Motor.asm.lng"))));
  }

  void syntaxItemsAreEditedStoredDeletedAndSaved() {
    control.WriteStr("Diverse", "Language", "VOZeza.pas");
    config.WriteStr("Languages", "Lang1", "VOZeza.pas");
    config.WriteStr("Languages", "Lang2", "Motor.asm");
    // Read tolerantly: a line without "|" and one whose number does not convert have 0.
    home->Write(QStringLiteral("VOZeza.pas.lng"), "var\nend | 16777344\nBegin|x\nrecord | 33587200 | old\n");
    const QByteArray controlBefore = home->Read(QStringLiteral("VOZeza.Ctrl"));
    // Colours hold red in the low byte: 0x00FFFF is yellow, and 0x008000 is green.
    options.TextBack = 0x00FFFF;
    options.TextColor = 0x008000;
    auto dialog = Open();

    // The configured language is loaded at once; the box keeps no selection.
    QCOMPARE(Items(dialog->LangBox), (QStringList{"VOZeza.pas", "Motor.asm"}));
    QVERIFY(!dialog->LangBox->currentItem());
    QCOMPARE(Items(dialog->SyntaxBox), (QStringList{"Begin", "end", "record", "var"}));
    QCOMPARE(dialog->ItemEdit->palette().color(QPalette::Base), QColor(Qt::yellow));
    QCOMPARE(dialog->ItemColour(), TColor(0x008000));

    // Editing shows the attribute: "end" is italic maroon, 16777344 = 1 x 2^24 + 0x80.
    const struct {
      const char* word;
      TColor colour;
      TSysAdmin::TStyleButton style;
      bool matchCase;
      int gridCell;  // -1: not a grid colour
    } shown[] = {{"end", 0x80, TSysAdmin::StyleItalic, false, 1},
                 {"record", 0x8000, TSysAdmin::StyleBold, false, 2},
                 {"Begin", 0, TSysAdmin::StyleNormal, false, 0},
                 {"var", 0, TSysAdmin::StyleNormal, false, 0}};
    for (const auto& s : shown) {
      Select(dialog->SyntaxBox, QLatin1String(s.word));
      Child(dialog.get(), "EditBtn")->click();
      QCOMPARE(dialog->ItemEdit->text(), QLatin1String(s.word));
      QCOMPARE(dialog->ItemColour(), s.colour);
      // The editor's text colour is compared with red taken from the low byte of the stored
      // colour.
      QCOMPARE(dialog->ItemEdit->palette().color(QPalette::Text).rgb() & 0xFFFFFF,
               QColor(s.colour & 0xFF, (s.colour >> 8) & 0xFF, s.colour >> 16).rgb() & 0xFFFFFF);
      QCOMPARE(dialog->StyleGroup->checkedId(), int(s.style));
      QCOMPARE(dialog->ItemEdit->font().italic(), s.style == TSysAdmin::StyleItalic);
      QCOMPARE(dialog->ItemEdit->font().bold(), s.style == TSysAdmin::StyleBold);
      QCOMPARE(dialog->CaseBox->isChecked(), s.matchCase);
      // Exactly the grid button of the item's colour is checked.
      for (int i = 0; i < 16; ++i) QCOMPARE(dialog->ColourGrid[i]->isChecked(), i == s.gridCell);
    }

    // "begin" bold red with Case replaces "Begin": 18 x 2^24 + 255.
    Select(dialog->SyntaxBox, QStringLiteral("end"));
    // Surrounding spaces are trimmed before the item is stored.
    dialog->ItemEdit->setText(QStringLiteral("  begin "));
    dialog->ColourGrid[9]->click();
    dialog->StyleGroup->button(TSysAdmin::StyleBold)->click();
    QVERIFY(dialog->ItemEdit->font().bold());
    dialog->CaseBox->setChecked(true);
    Child(dialog.get(), "ItemStoreBtn")->click();
    QVERIFY(dialog->LangChanged);
    // Store empties the editor, and the selection stays on "end". Case adds 16 to the flags: 16 +
    // 2 = 18, and grid cell 9 gives 255.
    QCOMPARE(dialog->ItemEdit->text(), QString());
    QCOMPARE(Items(dialog->SyntaxBox), (QStringList{"begin", "end", "record", "var"}));
    QCOMPARE(dialog->SyntaxBox->currentItem()->text(), QStringLiteral("end"));
    QCOMPARE(dialog->LangList.Find("begin")->attribute, 18 * (1 << 24) + 255);

    // An empty editor stores nothing.
    dialog->ItemEdit->setText(QStringLiteral("   "));
    Child(dialog.get(), "ItemStoreBtn")->click();
    QCOMPARE(dialog->SyntaxBox->count(), 4);

    Select(dialog->SyntaxBox, QStringLiteral("var"));
    Child(dialog.get(), "DelBtn")->click();
    QCOMPARE(Items(dialog->SyntaxBox), (QStringList{"begin", "end", "record"}));

    // Loading another language offers the changed one; No keeps the file as it was.
    boxes->answers = {QMessageBox::No};
    Select(dialog->LangBox, QStringLiteral("Motor.asm"));
    Child(dialog.get(), "LoadBtn")->click();
    // The message breaks its line with "\r".
    QCOMPARE(boxes->texts, QStringList{"Language VOZeza.pas\rchanged. Save?"});
    // Motor.asm has no syntax file, so nothing loads.
    QCOMPARE(dialog->SyntaxBox->count(), 0);  // no file yet
    QCOMPARE(dialog->LangFName, H() + "Motor.asm.lng");
    // No throws the edits away, and the file keeps its first line "var".
    QVERIFY(home->Read(QStringLiteral("VOZeza.pas.lng")).startsWith("var\n"));

    // Edited again and saved with the button: the lines sorted, the rest as it was read.
    boxes->texts.clear();
    // A double-click loads the language just as Load does, fresh from its file.
    emit dialog->LangBox->itemDoubleClicked(dialog->LangBox->item(0));
    dialog->ItemEdit->setText(QStringLiteral("begin"));
    dialog->ColourGrid[9]->click();
    dialog->StyleGroup->button(TSysAdmin::StyleBold)->click();
    dialog->CaseBox->setChecked(true);
    Child(dialog.get(), "ItemStoreBtn")->click();
    Child(dialog.get(), "SaveBtn")->click();
    QVERIFY(!dialog->LangChanged);
    // Lines are written sorted. Items with attribute 0 are written bare, and the extra part of
    // "record" is kept.
    QCOMPARE(home->Read(QStringLiteral("VOZeza.pas.lng")),
             QByteArray("begin | 301990143\nend | 16777344\nrecord | 33587200 | old\nvar\n"));

    // Closing offers a changed language, then nothing for the untouched control.
    Select(dialog->SyntaxBox, QStringLiteral("end"));
    Child(dialog.get(), "DelBtn")->click();
    dialog->close();
    QCOMPARE(boxes->texts, QStringList{"Language VOZeza.pas\rchanged. Save?"});
    QCOMPARE(home->Read(QStringLiteral("VOZeza.pas.lng")),
             QByteArray("begin | 301990143\nrecord | 33587200 | old\nvar\n"));
    QCOMPARE(home->Read(QStringLiteral("VOZeza.Ctrl")), controlBefore);
  }
};

int main(int argc, char** argv) {
  // The application object must exist before the test object builds any widget.
  TZarvoApplication app(argc, argv);
  SysAdminTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "SysAdminTest.moc"
