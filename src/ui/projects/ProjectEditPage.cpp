/*
 * Shows, edits and saves one project's registry data and working-time accounting on the
 * administration dialog's first page. ShowProject finds the project's file from the registry or
 * the sample list and hands it to ShowProjectFile, which points the current slot's project ini at
 * it and copies its values into the fields and the slot. The command handlers edit the fields and
 * the slot's four accounting values and set the dialog's Changed flag. SaveProject writes them
 * back in one batch, and SaveClick validates, asks for a book page when creating, saves and
 * reloads the dialog's lists.
 */
#include "ui/projects/ProjectEditPage.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QWhatsThis>

#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "core/editor/ShortenPath.h"
#include "core/projects/ProjectFile.h"
#include "core/projects/ProjectPaths.h"
#include "core/projects/ProjectRegistry.h"
#include "core/settings/IdeConfiguration.h"
#include "ui/projects/DirEditDlg.h"
#include "ui/projects/MainFileDlg.h"
#include "ui/projects/ProjTabSel.h"
#include "ui/projects/ProjectAdmin.h"
#include "ui/projects/ProjectSlots.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"

namespace zarvo {

TProjectEditPage::TProjectEditPage(TProjectAdmin& admin, const TIniEditor& samples)
    : TProjectAdminPage(admin), FSamples(samples) {
  auto* grid = new QGridLayout(this);
  // Builds a caption in column 0 and a line edit in column 1 of the given row.
  const auto field = [this, grid](int row, const QString& caption, const QString& name) {
    grid->addWidget(new QLabel(caption, this), row, 0);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    grid->addWidget(edit, row, 1);
    // What the user types is a change; what the dialog fills in says so itself.
    connect(edit, &QLineEdit::textEdited, this, [this] { FAdmin.Changed = true; });
    return edit;
  };
  NameEdit = field(0, QStringLiteral("Name"), QStringLiteral("NameEdit"));
  DirEdit = field(1, QStringLiteral("Directory"), QStringLiteral("DirEdit"));
  MainFileEdit = field(2, QStringLiteral("MainFile"), QStringLiteral("MainFileEdit"));
  QPushButton* dirBtn = Button(QStringLiteral("..."), QStringLiteral("DirBtn"), this);
  connect(dirBtn, &QPushButton::clicked, this, [this] { DirBtnClick(); });
  grid->addWidget(dirBtn, 1, 2);
  QPushButton* mainBtn = Button(QStringLiteral("..."), QStringLiteral("MainFileBtn"), this);
  connect(mainBtn, &QPushButton::clicked, this, [this] { MainFileBtnClick(); });
  grid->addWidget(mainBtn, 2, 2);
  grid->addWidget(new QLabel(QStringLiteral("Project Build"), this), 3, 0);
  ProjBldEdit = new QSpinBox(this);
  ProjBldEdit->setObjectName(QStringLiteral("ProjBldEdit"));
  ProjBldEdit->setRange(0, 65535);
  // valueChanged also fires when the code calls setValue with a different value, so showing a
  // project or clearing the page marks it changed too.
  connect(ProjBldEdit, &QSpinBox::valueChanged, this, [this](int value) {
    FAdmin.PROJECTBUILD = value;
    FAdmin.Changed = true;
  });
  grid->addWidget(ProjBldEdit, 3, 1, Qt::AlignLeft);

  // The accounting panels: "first"/"last" "access", "current"/"total" "account".
  auto* account = new QGridLayout;
  // Each panel puts its caption in the given row and the sunken value label below it, so rows 0
  // and 1 hold the access times and rows 2 and 3 the accounts; the page filters the label's events
  // to show its help on a click.
  const auto panel = [this, account](int row, int column, const QString& caption, const QString& name,
                                     const QString& help) {
    account->addWidget(new QLabel(caption, this), row, column, Qt::AlignBottom);
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(130);
    label->setWhatsThis(help);
    label->installEventFilter(this);
    account->addWidget(label, row + 1, column);
    return label;
  };
  account->addWidget(new QLabel(QStringLiteral("access"), this), 1, 0);
  account->addWidget(new QLabel(QStringLiteral("account"), this), 3, 0);
  FirstAccessPanel = panel(0, 1, QStringLiteral("first"), QStringLiteral("FirstAccess"),
                           QStringLiteral("When the project was first used."));
  LastAccessPanel = panel(0, 2, QStringLiteral("last"), QStringLiteral("LastAccess"),
                          QStringLiteral("When the project was last saved or closed."));
  CurAccountPanel = panel(2, 1, QStringLiteral("current"), QStringLiteral("CurAccount"),
                          QStringLiteral("Working time since the last \"update\"."));
  TotAccountPanel = panel(2, 2, QStringLiteral("total"), QStringLiteral("TotAccount"),
                          QStringLiteral("Working time gathered by \"update\"."));
  QPushButton* update = Button(QStringLiteral("update"), QStringLiteral("UpdateBtn"), this);
  connect(update, &QPushButton::clicked, this, [this] { UpdateClick(); });
  account->addWidget(update, 3, 3);
  QPushButton* clearAccount = Button(QStringLiteral("Clear"), QStringLiteral("ClearAccBtn"), this);
  connect(clearAccount, &QPushButton::clicked, this, [this] { ClearAccountClick(); });
  account->addWidget(clearAccount, 3, 4);
  grid->addLayout(account, 4, 0, 1, 3);
  // The empty stretching row 5 keeps the button row at the bottom of the page.
  grid->setRowStretch(5, 1);

  auto* buttons = new QHBoxLayout;
  QPushButton* clearNew = Button(QStringLiteral("Clear"), QStringLiteral("ProjNewBtn"), this);
  connect(clearNew, &QPushButton::clicked, this, [this] { NewProjectClick(); });
  buttons->addWidget(clearNew);
  buttons->addStretch();
  QPushButton* save = Button(QStringLiteral("Save"), QStringLiteral("SaveBtn"), this);
  connect(save, &QPushButton::clicked, this, [this] { SaveClick(); });
  buttons->addWidget(save);
  // Named after the page index, here "InfoBtn0"; the dialog connects it to InfoClick.
  InfoButton = Button(QStringLiteral("Info"), QStringLiteral("InfoBtn%1").arg(int(TProjectAdmin::EditPage)), this);
  buttons->addWidget(InfoButton);
  grid->addLayout(buttons, 6, 0, 1, 3);
}

// The current slot's project ini is reused for whichever project file the page shows or saves; its
// file name is replaced each time.
TIniEditor& TProjectEditPage::ProjectIni() { return *FWork.Slots.Slot().ProjectIni; }

// ---- Showing a project

void TProjectEditPage::ShowProject(const QString& requested, const QString& prefix) {
  // All fields are cleared first, so an early return leaves a blank page with the Info buttons
  // disabled.
  NameEdit->clear();
  DirEdit->clear();
  MainFileEdit->clear();
  for (QLabel* panel : {FirstAccessPanel, LastAccessPanel, CurAccountPanel, TotAccountPanel}) panel->clear();
  const QString name = requested.isEmpty() ? SelectedName(FAdmin.ProjListBox) : requested;
  if (name.isEmpty()) return EnableInfo(false);
  NameEdit->setText(name);
  // A sample is always listed under its sample key.
  const std::string path =
      FAdmin.sample
          ? SampleProjectFile(FSamples, S(name), Config().ReadStr(kDiverse, "Samples", ""), Home())
          : ResolveHomeRelative(
                RegisteredPath(Config(), S(KeyOf(prefix.isEmpty() ? FAdmin.CurPage() : prefix.front(), name))), Home());
  // A name that neither the registry nor the sample list resolves stays in the Name field but
  // shows no data.
  if (path.empty()) return EnableInfo(false);
  ShowProjectFile(path);
}

void TProjectEditPage::ShowProjectFile(const std::string& path) {
  FAdmin.EditIniF = Q(path);
  // The folder also becomes the process's current directory, so relative paths resolve against the
  // project folder from here on.
  const QString folder = Q(NativePath(FolderOf(path)));
  DirEdit->setText(folder);
  QDir::setCurrent(folder);
  TIniEditor& project = ProjectIni();
  project.SetFileLocation(TFileLocation::PathInFileName);
  project.SetFileName(path);
  // Only the file name part of the stored main file is shown, e.g. "src/Motor.pas" shows as
  // "Motor.pas".
  MainFileEdit->setText(Q(FileNameOf(project.ReadStr(kMainParams, "MainFile", ""))));

  tProjRec& slot = FWork.Slots.Slot();
  // Missing entries read as 0; ShownAccounting turns the stored values and the current time into
  // what the slot and the panels hold.
  const TAccounting shown =
      ShownAccounting({project.ReadReal(kMainParams, "FirstAccess", 0), project.ReadReal(kMainParams, "LastAccess", 0),
                       project.ReadReal(kMainParams, "CurAccount", 0), project.ReadReal(kMainParams, "TotAccount", 0)},
                      Now());
  slot.FirstAccess = shown.FirstAccess;
  slot.LastAccess = shown.LastAccess;
  slot.CurAccount = shown.CurAccount;
  slot.TotAccount = shown.TotAccount;
  ShowAccounting();
  // setValue fires the spin box handler, which copies the value into PROJECTBUILD and sets
  // Changed.
  ProjBldEdit->setValue(project.ReadInt(kMainParams, "PROJECTBUILD", 0));

  // A project without an information file gets an empty Info and disabled Info buttons.
  const auto info = ReadProjectInfo(path);
  FAdmin.Info = info.value_or(TProjectInfo{});
  EnableInfo(info.has_value());
}

void TProjectEditPage::ShowAccounting() {
  const tProjRec& slot = FWork.Slots.Slot();
  FirstAccessPanel->setText(Q(FormatDateTime(slot.FirstAccess)));
  LastAccessPanel->setText(Q(FormatDateTime(slot.LastAccess)));
  CurAccountPanel->setText(Q(FormatAccountHours(slot.CurAccount)));
  TotAccountPanel->setText(Q(FormatAccountHours(slot.TotAccount)));
}

void TProjectEditPage::EnableInfo(bool enabled) {
  // The Info buttons of all four notebook pages follow the shown project, not only this page's.
  for (QPushButton* info : FAdmin.InfoButtons) info->setEnabled(enabled);
}

bool TProjectEditPage::NameAcceptable(const QString& name, const std::string& what) {
  // what names the field in the error message, e.g. "project name".
  if (!ForbiddenNameCharacter(S(name))) return true;
  QApplication::beep();
  MessageDlgC(Q(ForbiddenNameMessage(what, S(name))), TMsgDlgType::Error, QMessageBox::Cancel);
  return false;
}

void TProjectEditPage::AddToActiveList(const QString& name) {
  QListWidget* list = FAdmin.ProjListBox;
  // An exact, case-sensitive match is already listed; a name differing only in case is still
  // added.
  if (!list->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) return;
  int row = 0;
  while (row < list->count() && CompareNoCase(S(list->item(row)->text()), S(name)) < 0) ++row;
  list->insertItem(row, name);
}

void TProjectEditPage::SaveProject(bool prompt) {
  const QString name = NameEdit->text().trimmed();
  // Nothing is written for an empty name or an unchanged page.
  if (name.isEmpty() || !FAdmin.Changed) return;
  if (!NameAcceptable(name, "project name")) return;
  if (prompt && MessageDlgC(QStringLiteral("Project %1\rchanged. Save?").arg(name), TMsgDlgType::Confirmation,
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  // The file is the folder, the name and the project extension, e.g. folder "C:\work" and name
  // "Motor" give "C:\work\Motor" plus the extension.
  std::string projectFile = NativePath(WithTrailingSeparator(S(DirEdit->text())) + S(name) + kProjectFileExtension);
  // The shown file keeps its own letter case ("Motor.PPRO").
  const std::string shown = NativePath(ExpandProjectPath(S(FAdmin.EditIniF), Home()));
  if (EqualsNoCase(shown, projectFile)) projectFile = shown;
  // EditIniF keeps the home-relative form of the path, which ExpandProjectPath above expands again
  // on the next save.
  FAdmin.EditIniF = Q(RelativeProjectPath(projectFile, Home()));
  TIniEditor& project = ProjectIni();
  project.SetFileLocation(TFileLocation::PathInFileName);
  // From here on the slot's project ini writes to this file, even when it does not exist yet.
  project.SetFileName(projectFile);

  tProjRec& slot = FWork.Slots.Slot();
  slot.LastAccess = Now();
  // A new project starts its accounting now.
  if (!(slot.FirstAccess > 0)) slot.FirstAccess = slot.LastAccess;
  TIniBatch values;
  values.WriteInt(kMainParams, "PROJECTBUILD", FAdmin.PROJECTBUILD);
  // A main file kept in a subfolder keeps its path while its name stays the same.
  const std::string mainFile = FileNameOf(S(MainFileEdit->text()));
  if (!EqualsNoCase(FileNameOf(project.ReadStr(kMainParams, "MainFile", "")), mainFile))
    values.WriteStr(kMainParams, "MainFile", mainFile);
  values.WriteReal(kMainParams, "FirstAccess", slot.FirstAccess);
  values.WriteReal(kMainParams, "LastAccess", slot.LastAccess);
  values.WriteReal(kMainParams, "CurAccount", slot.CurAccount);
  values.WriteReal(kMainParams, "TotAccount", slot.TotAccount);
  values.WriteBool("SCCS", "$MainFile", true);
  // All values go to the file in one Apply.
  project.Apply(values);

  // The saved name appears in the active book page's list at once, before any reload.
  AddToActiveList(name);
  FAdmin.Changed = false;
  ShowAccounting();
}

// ---- Edit page commands

void TProjectEditPage::DirBtnClick() {
  // The name is required first; it is passed to the chooser with SetProjectName.
  if (NameEdit->text().isEmpty()) {
    MessageDlgC(QStringLiteral("Project name not specified! In \"Name\" field"), TMsgDlgType::Error,
                QMessageBox::Abort);
    return;
  }
  TDirEditDlg chooser(this);
  chooser.setWindowTitle(QStringLiteral("Project Path"));
  chooser.SetNewPathVisible(true);
  chooser.CurDirectory = Q(NativePath(S(DirEdit->text())));
  chooser.SetProjectName(NameEdit->text());
  chooser.mask = QStringLiteral("*.pas;*.ppro");
  chooser.MsgBeep = FWork.Config.Options.MsgBeep;
  // A cancelled chooser or an empty result leaves the field unchanged.
  if (chooser.exec() != QDialog::Accepted || chooser.Result().isEmpty()) return;
  const QString folder = Q(WithTrailingSeparator(S(chooser.Result())));
  DirEdit->setText(folder);
  const QString onDisk = Q(NativePath(S(folder)));
  // A folder that does not exist is created, with any missing parents, only when the user agrees;
  // the field keeps the path either way and the page counts as changed.
  if (!QFileInfo(onDisk).isDir() && MessageDlgC(QStringLiteral("Create new directory?"), TMsgDlgType::Confirmation,
                                                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
    QDir().mkpath(onDisk);
  FAdmin.Changed = true;
}

void TProjectEditPage::MainFileBtnClick() {
  const QString folder = DirEdit->text();
  if (folder.isEmpty()) {
    MessageDlgC(QStringLiteral("Project path not specified! In \"Directory\" field"), TMsgDlgType::Error,
                QMessageBox::Abort);
    return;
  }
  // The folder must exist, since the chooser lists its files.
  if (!QFileInfo(Q(NativePath(S(folder)))).isDir()) {
    MessageDlgC(QStringLiteral("Project path not found! In \"Directory\" field"), TMsgDlgType::Error,
                QMessageBox::Abort);
    return;
  }
  TMainFileDlg chooser(this);
  // The title shows the folder shortened with a limit of 35.
  chooser.setWindowTitle(QStringLiteral("MainFile: ") + Q(ShortenPath(S(folder), 35)));
  chooser.SetProjectName(NameEdit->text());
  chooser.SetDirectory(Q(NativePath(S(folder))));
  chooser.MainFile->setText(MainFileEdit->text());
  // Setting MainFName keeps the current name selected whenever the chooser refills its list.
  chooser.MainFName = MainFileEdit->text();
  if (chooser.exec() != QDialog::Accepted || chooser.Result().isEmpty()) return;
  QString mainFile = chooser.Result();
  // A file name without a dot gets ".PAS": "motor" becomes "motor.PAS", and so does "v2.0/motor",
  // since only the last path part is checked.
  if (!QFileInfo(mainFile).fileName().contains(QLatin1Char('.'))) mainFile += QStringLiteral(".PAS");
  MainFileEdit->setText(mainFile);
  FAdmin.Changed = true;
}

void TProjectEditPage::UpdateClick() {
  tProjRec& slot = FWork.Slots.Slot();
  // Only the current and total accounts are taken back; the access times stay.
  const TAccounting updated = UpdatedAccounting({slot.FirstAccess, slot.LastAccess, slot.CurAccount, slot.TotAccount});
  slot.CurAccount = updated.CurAccount;
  slot.TotAccount = updated.TotAccount;
  ShowAccounting();
  FAdmin.Changed = true;
}

void TProjectEditPage::ClearAccountClick() {
  tProjRec& slot = FWork.Slots.Slot();
  // All four values are replaced by what ClearedAccounting gives for the current time.
  const TAccounting cleared = ClearedAccounting(Now());
  slot.FirstAccess = cleared.FirstAccess;
  slot.LastAccess = cleared.LastAccess;
  slot.CurAccount = cleared.CurAccount;
  slot.TotAccount = cleared.TotAccount;
  ShowAccounting();
  FAdmin.Changed = true;
}

void TProjectEditPage::NewProjectClick() {
  NameEdit->clear();
  DirEdit->clear();
  // "*.pas" is a pattern, not a name; SaveClick refuses a main file containing "*", so one must be
  // chosen before saving.
  MainFileEdit->setText(QStringLiteral("*.pas"));
  for (QLabel* panel : {FirstAccessPanel, LastAccessPanel, CurAccountPanel, TotAccountPanel}) panel->clear();
  // The new project must not inherit the times of the project shown before.
  tProjRec& slot = FWork.Slots.Slot();
  slot.FirstAccess = slot.LastAccess = slot.CurAccount = slot.TotAccount = 0;
  ProjBldEdit->setValue(0);
  // NewProj makes SaveClick register the project and done return Accepted; CreateProj makes
  // SaveClick ask for its book page.
  FAdmin.NewProj = true;
  FAdmin.CreateProj = true;
}

void TProjectEditPage::SaveClick() {
  const QString name = NameEdit->text().trimmed();
  const char* error = nullptr;
  // Only the first failing check is reported, in the order name, directory, main file.
  if (name.isEmpty())
    error = "illegal project name in \"Name\" field";
  else if (DirEdit->text().trimmed().isEmpty())
    error = "illegal directory in \"Directory\" field";
  else if (MainFileEdit->text().contains(QLatin1Char('*')))
    error = "illegal file name in \"MainFile\" field";
  if (error) {
    MessageDlgC(QString::fromLatin1(error), TMsgDlgType::Error, QMessageBox::Cancel);
    return;
  }
  if (!NameAcceptable(name, "project name")) return;
  if (FAdmin.CreateProj) {
    QStringList captions;
    for (int page = 0; page < kBookPageCount; ++page) captions << FAdmin.BookPageCaption(page);
    // The current tab is checked at first; exec's result is not used, so the checked page always
    // becomes the current one.
    TProjTABsel choice(this, captions, FAdmin.TabControl->CurrentIndex());
    choice.exec();
    FAdmin.SetCurPage(QLatin1Char(BookPageLetter(choice.ItemIndex())));
  }
  // The field shows the trimmed name, the one the file and the key are built from.
  NameEdit->setText(name);
  // No prompt, since the user asked to save; SaveProject still writes nothing when the page is
  // unchanged.
  SaveProject(false);
  if (FAdmin.NewProj) {
    // The registry gets the folder as typed, not converted to native separators, under the key of
    // the chosen page, e.g. "B" and "Motor".
    const std::string projectFile = WithTrailingSeparator(S(DirEdit->text())) + S(name) + kProjectFileExtension;
    Config().WriteStr(kProjectsSection, S(KeyOf(FAdmin.CurPage(), name)), projectFile);
    FAdmin.curProjN = name;
    // ReloadAll with the name selects the new project; with none, curProjN is shown again.
    FAdmin.ReloadAll(name);
  } else {
    FAdmin.ReloadAll({});
  }
}

bool TProjectEditPage::eventFilter(QObject* watched, QEvent* event) {
  // A click on an accounting panel explains it.
  if (event->type() == QEvent::MouseButtonPress)
    if (auto* panel = qobject_cast<QLabel*>(watched); panel && !panel->whatsThis().isEmpty()) {
      // The help appears below the panel's bottom-left corner, and the press is consumed.
      QWhatsThis::showText(panel->mapToGlobal(QPoint(0, panel->height())), panel->whatsThis(), panel);
      return true;
    }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zarvo
