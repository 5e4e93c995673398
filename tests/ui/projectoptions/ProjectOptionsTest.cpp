// The option dialogs as the user meets them: "Project Options" writes the project's
// symbols and folders, and a symbol set there changes what the stand-in compiles; "System
// Options" writes the system folders into the control file and the loaded project's copy,
// no project file without a project, and no more folders than are read back.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/common/Paths.h"
#include "support/BuildKeys.h"
#include "support/FolderCopy.h"
#include "support/MainWindow.h"
#include "support/ModalDialogs.h"
#include "support/Privileges.h"
#include "ui/messages/PickBox.h"
#include "ui/projectoptions/CompOpt.h"
#include "ui/projectoptions/OptionListBox.h"
#include "ui/projectoptions/ProjectOptionsCommands.h"
#include "ui/projectoptions/SysOptDlg.h"
#include "ui/projects/DirEditDlg.h"
#include "ui/shared/QtText.h"

using namespace zarvo;
using zarvo::testing::CopyFolder;
using zarvo::testing::OnModal;

namespace {

// Drives the "Project Options" and "System Options" dialogs through the main window's commands and
// checks what they write. That covers the project file's conditional, unit path and output
// sections, the control file's system paths, the configuration flags, and the effect a conditional
// symbol has on the next build. StartWithProject prepares the program folder with two system paths
// and a project Cond, starts the window and loads Cond when asked. ProjectOptions and
// SystemOptions register the modal handler before they trigger the command, since the dialog
// blocks until it is closed. Entries reads a section back as its raw lines for comparison, and the
// last test drives the Project Options dialog directly, without the window.
QStringList Entries(const TIniEditor& ini, const char* section) {
  TStringList lines;
  ini.LoadSection(section, lines);
  QStringList entries;
  for (const std::string& line : lines) entries << Q(line);
  return entries;
}

// Expected paths go through NativePath so that their separators match what the dialogs store on
// this platform.
QString Native(const QString& path) { return Q(NativePath(S(path))); }

}  // namespace

class ProjectOptionsTest : public zarvo::testing::MainWindowFixture {
  Q_OBJECT

  TIniEditor& ProjectIni() { return *form->Slot().ProjectIni; }

  // The program folder with the stand-in, and a project "Cond" whose main file reaches a
  // fault only when FAST is defined.
  void StartWithProject(bool load) {
    CopyFolder(QStringLiteral(ZARVO_PROGRAM_FOLDER "/"), home->Path());
    home->Write("VOZeza.Ctrl", home->Read("VOZeza.Ctrl") + "\n[System Paths]\nPath0={$i}\\Lib\nPath1=/abs/units/\n");
    QDir(home->Path()).mkpath("cond");
    home->Write("cond/Cond.pas", "program Cond;\nbegin\n{$IFDEF FAST}\n  endloop;\n{$ENDIF}\nend.\n");
    home->Write("cond/Cond.ppro",
                "[MainParams]\nMainFile=Cond.pas\nCPUname=mega88\n[Output Paths]\nHexPath=hex\\\n"
                "[Files]\nFile1=Cond.pas\nTopLine1=0\nCaretY1=0\n");
    home->Write("Zarvo32.ini", "[Projects_VOZeza]\nA|Cond={$i}cond/Cond.ppro\n");
    QVERIFY(StartMainWindow());
    if (!load) return;
    form->Projects().LoadProject("Cond", 'A', false);
    QVERIFY(form->Pages().HaveEditor());
  }

  void ProjectOptions(std::function<void(TCompOpt*)> answer) {
    // The handler must be in place before `trigger`, because the modal dialog blocks until the
    // handler closes it.
    OnModal<TCompOpt>(answer);
    form->Commands()[CommandId::ProjectOptions1]->trigger();
  }

  void SystemOptions(std::function<void(TSysOptDlg*)> answer) {
    OnModal<TSysOptDlg>(answer);
    form->Commands()[CommandId::SystemOptions1]->trigger();
  }

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  void projectOptionsWriteTheSectionsOnOkOnly() {
    StartWithProject(true);
    const QString folder = form->Slot().ProjPath;
    QString caption;
    ProjectOptions([&](TCompOpt* dialog) {
      caption = dialog->windowTitle();
      dialog->CondBox->SetField("FAST");
      dialog->UnitPathBox->SetField(folder + "units/");
      // Only a path added with AddBtn is kept; the text typed next stays in the field and is never
      // stored.
      dialog->UnitPathBox->AddBtn->click();
      dialog->UnitPathBox->SetField(folder + "never/added/");  // stands in the field only
      dialog->PCUotherChk->setChecked(true);
      // Clearing the hex folder writes an empty HexPath, and the ticked other-folder box stores
      // PCUpathMode=2.
      dialog->HexDeleteBtn->click();
      dialog->accept();
    });
    QCOMPARE(caption, QStringLiteral("Project Options [Cond]"));
    QCOMPARE(Entries(ProjectIni(), kConditionalsSection), QStringList{"0=FAST"});
    // The unit folder below the project is stored relative to the project folder, so "units/" is
    // kept and not the full path.
    QCOMPARE(Entries(ProjectIni(), kUnitPathsSection), QStringList{"Path0=" + Native("units/")});
    QCOMPARE(Entries(ProjectIni(), kOutputPathsSection), (QStringList{"HexPath=", "PCUpath=", "PCUpathMode=2"}));

    // Cancel stores nothing, also not the hex folder deleted.
    ProjectIni().WriteStr(kOutputPathsSection, "HexPath", "hex/");
    ProjectOptions([](TCompOpt* dialog) {
      dialog->CondBox->SetField("SLOW");
      dialog->HexDeleteBtn->click();
      dialog->reject();
    });
    QCOMPARE(Entries(ProjectIni(), kConditionalsSection), QStringList{"0=FAST"});
    QCOMPARE(ProjectIni().ReadStr(kOutputPathsSection, "HexPath", ""), std::string("hex/"));
  }

  void aProjectFileThatCannotBeWrittenIsToldAndLeftAsItWas() {
    StartWithProject(true);
    const QString folder = home->File("cond");
    const QByteArray before = home->Read("cond/Cond.ppro");
    {
      // The test runs without elevated rights for the home folder, so the permission change below
      // takes effect; Ok() must hold before it is relied on.
      zarvo::testing::TUnprivileged user({S(home->Path())});
      QVERIFY(user.Ok());
      QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
      ProjectOptions([](TCompOpt* dialog) {
        dialog->CondBox->SetField("FAST");
        dialog->accept();
      });
      QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QCOMPARE(boxes->texts.size(), 1);
    // The single message starts with "Cannot write" and a carriage return and ends with the
    // project file's name.
    QVERIFY2(boxes->texts[0].startsWith("Cannot write\r") && boxes->texts[0].endsWith("Cond.ppro"),
             qPrintable(boxes->texts[0]));
    QCOMPARE(home->Read("cond/Cond.ppro"), before);
  }

  void aSymbolSetInProjectOptionsChangesTheBuild() {
    StartWithProject(true);
    zarvo::testing::PressF9(form->windowHandle(), Qt::NoModifier);
    // The build before the symbol is set must pass cleanly, so the error afterwards can only come
    // from the symbol.
    QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join(" | ")));
    QCOMPARE(form->Messages().ErrorBox->count(), 0);

    ProjectOptions([](TCompOpt* dialog) {
      dialog->CondBox->SetField("fast");
      dialog->accept();
    });
    zarvo::testing::PressF9(form->windowHandle(), Qt::NoModifier);
    QCOMPARE(boxes->texts, QStringList{"MakeOpt\r1 errors found"});
    QCOMPARE(form->Messages().ErrorBox->count(), 1);
    QCOMPARE(form->Messages().ErrorBox->RowText(0), QStringLiteral(" Error: \"endloop\" without \"loop\""));
  }

  void aFolderChosenThatDoesNotExistIsCreatedOnYes() {
    StartWithProject(true);
    const QString wanted = home->File("cond/made/deeper");
    QString field;
    // `answers` is used in turn; this Yes answers the "Create new directory?" question.
    boxes->answers = {QMessageBox::Yes};
    ProjectOptions([&](TCompOpt* dialog) {
      // The handler for the nested folder chooser is registered inside the outer one, just before
      // the button that opens it.
      OnModal<TDirEditDlg>([&](TDirEditDlg* chooser) {
        chooser->ProjPath->setText(wanted);
        chooser->accept();
      });
      dialog->UnitPathBtn->click();
      field = dialog->UnitPathBox->Box->currentText();
      dialog->reject();
    });
    QCOMPARE(boxes->texts, QStringList{"Create new directory?"});
    // The chosen folder reaches the field in native form with a trailing separator.
    QCOMPARE(field, Native(wanted + "/"));
    QVERIFY(QFileInfo(wanted).isDir());
  }

  void systemOptionsWriteTheControlFileAndTheLoadedProjectsCopy() {
    StartWithProject(true);
    QStringList shown;
    SystemOptions([&](TSysOptDlg* dialog) {
      for (int i = 0; i < dialog->UnitPathBox->Box->count(); ++i) shown << dialog->UnitPathBox->Box->itemText(i);
      dialog->ShowCompileChk->setChecked(false);
      dialog->ErrorPopupChk->setChecked(false);
      dialog->UnitPathBox->SetField("/abs/units/");
      // The absolute path is put in the field and then deleted, leaving only the program-relative
      // one.
      dialog->UnitPathBox->DeleteBtn->click();
      dialog->accept();
    });
    QCOMPARE(shown, (QStringList{Native(home->Path() + "Lib"), Native("/abs/units/")}));
    const QStringList expected{"Path0=" + Native(home->Path() + "Lib")};
    QCOMPARE(Entries(form->Toolchain().ControlIni, kSystemPathsSection), expected);
    QCOMPARE(Entries(ProjectIni(), kSystemPathsSection), expected);
    QVERIFY(!form->Config().ShowCompile);
    // Only the unticked options change, so ShowAssemble keeps its value.
    QVERIFY(form->Config().ShowAssemble);
    QVERIFY(!form->Config().ErrorPopupOption);
  }

  void systemOptionsWithoutAProjectWriteNoProjectFileAndKeepTenFolders() {
    StartWithProject(false);
    const QByteArray projectBefore = home->Read("cond/Cond.ppro");
    SystemOptions([&](TSysOptDlg* dialog) {
      // Eight paths are added to the two that exist, filling the ten places; the adds for folder10
      // and folder11 are refused with one message each, so Path9 is /folder9/.
      for (int i = 2; i < 12; ++i) {
        dialog->UnitPathBox->SetField(QStringLiteral("/folder%1/").arg(i));
        dialog->UnitPathBox->AddBtn->click();
      }
      dialog->accept();
    });
    const QStringList written = Entries(form->Toolchain().ControlIni, kSystemPathsSection);
    QCOMPARE(written.size(), 10);
    QCOMPARE(written.last(), "Path9=" + Native("/folder9/"));
    QCOMPARE(boxes->texts, (QStringList{2, QStringLiteral("No more than 10 entries can be kept")}));
    // With no project loaded, no project file is written.
    QCOMPARE(home->Read("cond/Cond.ppro"), projectBefore);
  }

  // The dialog on its own: what it shows of stored values and the rules of its boxes.
  void compOptShowsTheStoredValues() {
    struct TCase {
      TPcuPathMode mode;
      bool system, other;
    };
    for (const auto& [mode, system, other] :
         {TCase{TPcuPathMode::NoCopy, false, false}, TCase{TPcuPathMode::SystemDirectory, true, false},
          TCase{TPcuPathMode::OtherDirectory, false, true}}) {
      TCompOpt dialog(nullptr, false);
      TProjectOptions options;
      // The empty first symbol stands for what a dialog confirmed with an empty field stores.
      options.conditionals = {"", "FAST", "DEBUG"};
      options.pcuPathMode = mode;
      dialog.Load(options, "Demo", "/p/");
      QCOMPARE(dialog.PCUsysChk->isChecked(), system);
      QCOMPARE(dialog.PCUotherChk->isChecked(), other);
      QCOMPARE(dialog.PCUPathBox->isEnabled(), other);
      QCOMPARE(dialog.PCUPathBtn->isEnabled(), other);
      // The stored options name no path, so the path field stays empty in every case.
      QCOMPARE(dialog.PCUPathBox->text(), QString());
      // The empty first symbol, stored by a dialog confirmed with an empty field, is gone.
      QCOMPARE(dialog.CondBox->Box->count(), 2);
      QCOMPARE(dialog.CondBox->Box->currentText(), QString());
    }
    TCompOpt dialog(nullptr, false);
    dialog.Load({}, "Demo", "/p/");
    dialog.PCUotherChk->setChecked(true);
    // The two boxes exclude each other: ticking the system box clears the other-folder box and
    // disables its path field.
    dialog.PCUsysChk->setChecked(true);
    QVERIFY(!dialog.PCUotherChk->isChecked());
    QVERIFY(!dialog.PCUPathBox->isEnabled());
    dialog.CondBox->SetField("DEBUG");
    dialog.CondBox->AddBtn->click();
    dialog.CondBox->SetField("debug");
    // The list already holds DEBUG, so its lower-case form is refused.
    dialog.CondBox->AddBtn->click();  // the same symbol in other letters is refused
    dialog.CondBox->SetField("FAST");
    // FAST is never added with AddBtn, yet Options() gives it first, before DEBUG, so the symbol
    // left in the field leads the stored list.
    const TProjectOptions confirmed = dialog.Options();
    QCOMPARE(confirmed.conditionals, (std::vector<std::string>{"FAST", "DEBUG"}));
    QCOMPARE(confirmed.pcuPathMode, TPcuPathMode::SystemDirectory);
  }
};

QTEST_MAIN(ProjectOptionsTest)
#include "ProjectOptionsTest.moc"
