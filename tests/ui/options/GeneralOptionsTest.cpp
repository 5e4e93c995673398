// The editor options in the main window: the dialog loads the running options, OK applies
// them to every open page of every slot and they are written at exit and read at the next
// start; the tool tips and the autosave timer act while the dialog is open.
#include <QCheckBox>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "support/MainWindow.h"
#include "support/ModalDialogs.h"
#include "ui/editor/SyntMemo.h"
#include "ui/options/GeneralOptions.h"
#include "ui/options/HintSwitch.h"
#include "ui/options/OptionDlg.h"

using namespace zarvo;
using zarvo::testing::OnModal;

namespace {

// The font the page draws its text in: the default style's.
struct TPageFont {
  QString family;
  int size;
};
TPageFont PageFont(TSyntMemo* editor) {
  QByteArray name(256, '\0');
  editor->SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, 0UL, name.data());
  return {QString::fromUtf8(name.constData()),
          static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, 0UL))};
}

// Counts the tool-tip requests that reach it.
class TipProbe : public QWidget {
 public:
  int tips = 0;

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ToolTip) ++tips;
    return QWidget::event(event);
  }
};

}  // namespace

class GeneralOptionsTest : public zarvo::testing::MainWindowFixture {
  Q_OBJECT

  TIniEditor Ini() {
    TIniEditor ini;
    ini.SetFileLocation(TFileLocation::PathInFileName);
    ini.SetFileName(home->File("Zarvo32.ini").toStdString());
    return ini;
  }
  void MakeProject(const QString& name) {
    QDir(home->Path()).mkpath(name);
    home->Write(name + "/" + name + ".pas", "program " + name.toUtf8() + ";\nbegin\nend.\n");
    home->Write(name + "/" + name + ".ppro",
                "[MainParams]\nMainFile=" + name.toUtf8() + ".pas\n[Files]\nFile1=" + name.toUtf8() + ".pas\n");
  }
  // Two projects in two slots, and a text file as a second page of the second.
  void Start(const QByteArray& settings = {}) {
    MakeProject("blinky");
    MakeProject("other");
    home->Write("notes.txt", "a\tb\n");
    home->Write("VOZeza.Ctrl", "[Diverse]\nLanguage=VOZeza.pas\n");
    home->Write("Zarvo32.ini", settings);
    QVERIFY(StartMainWindow());
    for (const QString name : {"blinky", "other"}) {
      form->OpenRequests().Open({home->File(name + "/" + name + ".ppro")});
      QCOMPARE(form->Slot().ProjName, name);
      QVERIFY(form->Pages().OpenAFile(home->File(name + "/" + name + ".pas"), false, false));
    }
    QCOMPARE(form->Slots().CurrentSlot, 1);
    QVERIFY(form->Pages().OpenAFile(home->File("notes.txt"), false, false));
    QCOMPARE(form->Pages().Editors().size(), std::size_t(3));
  }
  void OpenOptions(std::function<void(TOptionDlg*)> answer) {
    OnModal<TOptionDlg>(std::move(answer));
    form->Commands()[CommandId::GeneralOpts1]->trigger();
  }

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  void okAppliesToEveryPageOfEverySlotAndSurvivesARestart() {
    Start();
    if (QTest::currentTestFailed()) return;
    const QString family = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    OpenOptions([&](TOptionDlg* dialog) {
      dialog->SetEditorFont(QFont(family, 14));
      dialog->TabStopsSpin->setValue(4);
      dialog->OptionBoxes[soAutoIndentMode]->setChecked(false);
      dialog->accept();
    });
    QCOMPARE(form->Config().Options.EditorOpt, 5646021u);
    const auto checkPages = [&] {
      QVERIFY(!form->Pages().Editors().empty());
      for (TSyntMemo* editor : form->Pages().Editors()) {
        QCOMPARE(PageFont(editor).family, family);
        QCOMPARE(PageFont(editor).size, 14);
        QCOMPARE(editor->tabWidth(), 4);
        QVERIFY(!editor->autoIndent());
      }
    };
    checkPages();
    if (QTest::currentTestFailed()) return;

    QVERIFY(form->close());
    TIniEditor ini = Ini();
    QCOMPARE(ini.ReadStr("Editor", "EditorOpt", ""), std::string("5646021"));
    QCOMPARE(ini.ReadStr("Editor", "TabSize", ""), std::string("4"));
    QCOMPARE(ini.ReadStr("Editor", "Fontsize", ""), std::string("14"));
    QCOMPARE(ini.ReadStr("Editor", "FontName", ""), family.toStdString());

    // The next start reads them back and opens the projects' pages with them.
    form.reset();
    QVERIFY(StartMainWindow());
    QCOMPARE(form->Config().Options.TabSize, 4);
    checkPages();
  }

  // The look of a page follows its own slot: a read-only project's pages keep their
  // colours when the options are applied while another slot is current.
  void pagesOfAReadOnlyProjectKeepTheirColours() {
    Start();
    if (QTest::currentTestFailed()) return;
    form->Slots().ProjRecs[0].ReadOnly = true;
    OpenOptions([](TOptionDlg* dialog) { dialog->accept(); });
    QCOMPARE(form->Slots().CurrentSlot, 1);
    const auto background = [](TSyntMemo* editor) {
      return static_cast<uint32_t>(editor->SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, 0UL));
    };
    for (TSyntMemo* editor : form->Pages().Editors()) {
      const bool blinky = editor->FileName().endsWith("blinky.pas");
      QCOMPARE(background(editor) == form->Config().Options.ReadOnlyColor, blinky);
    }
  }

  // Stored values outside their ranges show corrected and are taken over corrected; a tab
  // position the buttons do not offer survives; beeps and hints show their running values.
  void theDialogShowsCorrectedAndRunningValues() {
    Start("[Editor]\nFontSize=24\nTabSize=20\nTabPosition=2\n[Diverse]\nMsgBeep=True\nShowFuncs=M\n");
    if (QTest::currentTestFailed()) return;
    form->Config().Options.MsgBeep = false;
    bool checked = false;
    OpenOptions([&](TOptionDlg* dialog) {
      QCOMPARE(dialog->FontButton->font().pointSize(), 10);
      QVERIFY(dialog->FontButton->text().startsWith("Font "));
      QCOMPARE(dialog->TabStopsSpin->value(), 12);
      QVERIFY(dialog->TabsOnTop->isChecked());
      QVERIFY(!dialog->MsgBeepBox->isChecked());
      QVERIFY(dialog->ShowHintsBox->isChecked());
      QVERIFY(dialog->FuncsAtMouse->isChecked() && !dialog->FuncsAtCaret->isChecked());
      dialog->FuncsAtCaret->setChecked(true);
      QVERIFY(!dialog->FuncsAtMouse->isChecked());
      checked = true;
      dialog->accept();
    });
    QVERIFY(checked);
    const TEditorOptions& options = form->Config().Options;
    QCOMPARE(options.FontSize, 10);
    QCOMPARE(options.TabSize, 12);
    QCOMPARE(options.TabPosition, 2);
    QVERIFY(!options.MsgBeep);
    QCOMPARE(form->ProjPageControl->tabPosition(), QTabWidget::East);
  }

  // The timer runs once the dialog has loaded, cancelled or not, with the minutes held to
  // their range; unchecking the box stops it at once while the running option stays.
  void autosaveSavesModifiedPagesButNotDuringAModalDialog() {
    Start("[Editor]\nSaveMinutes=0\n");
    if (QTest::currentTestFailed()) return;
    QTimer* timer = form->Options().Dialog().TimerAutoSave;
    QVERIFY(!timer->isActive());
    OpenOptions([&](TOptionDlg* dialog) {
      QVERIFY(timer->isActive());
      QCOMPARE(timer->interval(), 2 * 60000);
      dialog->AutoSaveBox->setChecked(false);
      QVERIFY(!timer->isActive());
      QVERIFY(!dialog->MinutesSpin->isEnabled());
      dialog->SaveConfirmBox->setChecked(true);
      dialog->reject();
    });
    QVERIFY(form->Config().Options.AutoSave);
    QVERIFY(form->Config().Options.SaveConfirm);  // acts at once, cancelled or not
    QVERIFY(!timer->isActive());
    OpenOptions([](TOptionDlg* dialog) { dialog->reject(); });
    QVERIFY(timer->isActive());

    TSyntMemo* blinky = form->Pages().Editors().front();
    blinky->append("// more\n");
    QVERIFY(blinky->isModified());
    QString panelWhileSaving;
    connect(blinky, &QsciScintilla::modificationChanged, this, [&] { panelWhileSaving = form->Panels[8]->text(); });
    QDialog modal(form.get());
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    timer->start(10);
    QTest::qWait(200);
    QVERIFY(blinky->isModified());
    modal.close();
    QVERIFY(QTest::qWaitFor([&] { return !blinky->isModified(); }, 3000));
    QCOMPARE(panelWhileSaving, QStringLiteral("autosave"));
    QVERIFY(form->Panels[8]->text().isEmpty());
    QVERIFY(home->Read("blinky/blinky.pas").contains("// more"));
  }

  // "show Hints" switches the tool tips of every window as soon as it changes; OK takes it
  // over into the running option.
  void showHintsSwitchesToolTipsAtOnce() {
    Start();
    if (QTest::currentTestFailed()) return;
    TipProbe probe;
    probe.setToolTip("tip");
    const auto askForTip = [&] {
      QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
      QApplication::sendEvent(&probe, &help);
    };
    OpenOptions([](TOptionDlg* dialog) {
      dialog->ShowHintsBox->setChecked(false);
      dialog->reject();
    });
    askForTip();
    QCOMPARE(probe.tips, 0);
    QVERIFY(form->Config().Options.ShowHints);
    OpenOptions([](TOptionDlg* dialog) {
      dialog->ShowHintsBox->setChecked(false);
      dialog->accept();
    });
    QVERIFY(!form->Config().Options.ShowHints);
    form->Options().Hints().SetShown(true);
    askForTip();
    QCOMPARE(probe.tips, 1);
  }
};

QTEST_MAIN(GeneralOptionsTest)
#include "GeneralOptionsTest.moc"
