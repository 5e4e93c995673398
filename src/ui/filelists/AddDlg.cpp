/*
 * Shows the current project's listed files in one check list and edits those lists through
 * TFileLists and the project file. FillList lays out the rows in order: the "Project" header at
 * row 0, the main file at row 1, the units header at row 2 followed by the units, the includes
 * header at IncludePos, then the any-files header at AnyFilePos, each header followed by its
 * names. Every later insert or removal moves IncludePos and AnyFilePos to match, because IsHeader,
 * KindOfRow and the insert rows all depend on them. A tick stores the row's backup mark in the
 * project file.
 */
#include "ui/filelists/AddDlg.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/common/FileFilters.h"
#include "ui/filelists/FileLists.h"
#include "ui/filelists/UnitNewDlg.h"
#include "ui/shared/FileDialogs.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"

namespace zarvo {
namespace {

// Name|pattern pairs. AddFiles picks the chooser's starting filter by its 1-based pair number: 1
// for units, 2 for any file, 3 for include files.
constexpr const char* kFilters = "Pascal Units|*.pas;*.pcu|Any File (*.*)|*.*|Include file(*.inc)|*.inc";

#ifdef Q_OS_WIN
// Folder names are compared without case on Windows, so "C:\Proj" and "c:\proj" count as the same
// project folder.
constexpr Qt::CaseSensitivity kFolderCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kFolderCase = Qt::CaseSensitive;
#endif

// The file lies directly in the project folder.
bool InFolder(const QString& path, const QString& folder) {
  // Only the file's own folder is compared, so a file in a subfolder of the project counts as
  // outside it. Both sides are cleaned so that trailing separators and "." parts do not matter.
  return QDir::cleanPath(QFileInfo(path).absolutePath()).compare(QDir::cleanPath(folder), kFolderCase) == 0;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  // The object name lets each button be found by name.
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

TAddDlg::TAddDlg(const TWorkspace& work, TFileLists& lists) : QDialog(work.Window), FWork(work), FLists(lists) {
  setObjectName(QStringLiteral("AddDlg"));
  setWindowTitle(QStringLiteral("Add/Remove an Unit/PCode/Include file to Project's list"));
  ListBox = new QListWidget(this);
  FNameLabel = new QLabel(this);
  FNameLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  AddUnitBtn = Button(this, "AddUnitBtn", "add Unit file");
  AddIncludeBtn = Button(this, "AddIncludeBtn", "add Include file");
  AddAnyBtn = Button(this, "AddAnyBtn", "add Any File");
  CreateUnitBtn = Button(this, "CreateUnitBtn", "create Unit");
  RemoveBtn = Button(this, "RemoveBtn", "remove file");
  OpenBtn = Button(this, "OpenBtn", "open file");
  SCCSBtn = Button(this, "SCCSBtn", "SCCS");
  ExitBtn = Button(this, "ExitBtn", "Exit");

  auto* layout = new QGridLayout(this);
  // The list spans rows 1 to 9 of column 0, the eight buttons fill rows 1 to 8 of column 1, and
  // the path label spans both columns at row 10.
  layout->addWidget(new QLabel(QStringLiteral("Check box to include file to the SourceCodeControlSystem"), this), 0, 0);
  layout->addWidget(ListBox, 1, 0, 9, 1);
  int row = 1;
  for (QPushButton* button :
       {AddUnitBtn, AddIncludeBtn, AddAnyBtn, CreateUnitBtn, RemoveBtn, OpenBtn, SCCSBtn, ExitBtn})
    layout->addWidget(button, row++, 1);
  layout->addWidget(FNameLabel, 10, 0, 1, 2);
  resize(520, 420);

  connect(AddUnitBtn, &QPushButton::clicked, this, [this] { AddFiles(TListKind::Units); });
  connect(AddIncludeBtn, &QPushButton::clicked, this, [this] { AddFiles(TListKind::Includes); });
  connect(AddAnyBtn, &QPushButton::clicked, this, [this] { AddFiles(TListKind::AnyFiles); });
  connect(CreateUnitBtn, &QPushButton::clicked, this, &TAddDlg::CreateUnitClick);
  connect(RemoveBtn, &QPushButton::clicked, this, &TAddDlg::RemoveClick);
  connect(OpenBtn, &QPushButton::clicked, this, &TAddDlg::OpenClick);
  connect(SCCSBtn, &QPushButton::clicked, this, [this] {
    // The dialog is closed first, so the backups command runs after this dialog is gone.
    accept();
    // The versioned backups answer their own command.
    QAction* backups = FWork.Commands[CommandId::SCCS1];
    if (backups->isEnabled()) backups->trigger();
  });
  connect(ExitBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(ListBox, &QListWidget::currentRowChanged, this, &TAddDlg::SelectRow);
  connect(ListBox, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { DoubleClickRow(ListBox->row(item)); });
  connect(ListBox, &QListWidget::itemChanged, this, &TAddDlg::TickChanged);
  FillList();
}

QListWidgetItem* TAddDlg::AddRow(const QString& text, int row, bool header, bool ticked) {
  auto* item = new QListWidgetItem(text);
  if (header) {
    // Header rows are only enabled, so they can be neither selected nor ticked.
    item->setFlags(Qt::ItemIsEnabled);
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
  } else {
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
  // Signals are blocked so that the insertion cannot reach SelectRow or TickChanged before the
  // caller has updated IncludePos and AnyFilePos.
  const QSignalBlocker quiet(ListBox);
  ListBox->insertItem(row, item);
  return item;
}

void TAddDlg::FillList() {
  FNameLabel->clear();
  ListBox->clear();
  RemoveBtn->setEnabled(false);
  OpenBtn->setEnabled(false);
  TIniEditor* project = FLists.Project();
  // With no project file the list stays empty, and Open and Remove stay disabled.
  if (!project) return;
  const auto addSection = [&](const char* header, const std::vector<std::string>& names) {
    AddRow(QString::fromLatin1(header), ListBox->count(), true, false);
    for (const std::string& name : names) AddRow(Q(name), ListBox->count(), false, BackupMark(*project, name));
  };
  addSection("Project", {});
  // The main file goes in at row 1, between the "Project" header and the units header. Its tick is
  // stored under kMainFileMark instead of under a listed name.
  AddRow(QFileInfo(FWork.Slots.Slot().ProjMainFile).completeBaseName(), 1, false, BackupMark(*project, kMainFileMark));
  const TListedNames names = ReadFileLists(*project);
  addSection(kUnitsSection, names.units);
  // IncludePos and AnyFilePos are read from the count just before their header is appended, so
  // each holds its header's row.
  IncludePos = ListBox->count();
  addSection(kIncludesSection, names.includes);
  AnyFilePos = ListBox->count();
  addSection(kAnyFilesSection, names.anyFiles);
}

// Rows 0 and 2 are the fixed "Project" and units headers. The other two headers move as rows are
// added or removed.
bool TAddDlg::IsHeader(int row) const { return row == 0 || row == 2 || row == IncludePos || row == AnyFilePos; }

TListKind TAddDlg::KindOfRow(int row) const {
  // A row belongs to the last header above it. For example, with IncludePos 5 and AnyFilePos 7,
  // row 6 is an include file, row 8 is an any-file, and row 3 is a unit. Row 1, the main file,
  // also comes out as Units, so callers test for it first.
  if (row > AnyFilePos) return TListKind::AnyFiles;
  if (row > IncludePos) return TListKind::Includes;
  return TListKind::Units;
}

QString TAddDlg::FileOfRow(int row) {
  if (row == 1) return FWork.Slots.Slot().ProjMainFile;
  TIniEditor* project = FLists.Project();
  // Gives an empty path when no project is open. Otherwise the row's text is resolved in the list
  // that KindOfRow picks, against the project folder.
  if (!project) return {};
  return Q(ListedFile(*project, KindOfRow(row), S(ListBox->item(row)->text()), FLists.ProjectFolder()));
}

void TAddDlg::AddFiles(TListKind kind) {
  struct TChooser {
    const char* title;
    int filter;  // 1-based, in kFilters
  };
  // The chooser starts in the main file's folder with the filter that matches the list being added
  // to.
  const TChooser chooser = kind == TListKind::Units      ? TChooser{"Add Unit files", 1}
                           : kind == TListKind::Includes ? TChooser{"Add Include files", 3}
                                                         : TChooser{"Add any files", 2};
  QStringList filters;
  for (const std::string& filter : QtFileFilters(kFilters, kPatternsNeedBothCases)) filters << Q(filter);
  const QStringList files =
      ChooseOpenFiles(this, QString::fromLatin1(chooser.title), QFileInfo(FWork.Slots.Slot().ProjMainFile).path(),
                      filters.join(QStringLiteral(";;")), filters.value(chooser.filter - 1), true);
  TIniEditor* project = FLists.Project();
  for (const QString& file : files) {
    // Names that are not regular files, such as folders or files gone since they were chosen, are
    // skipped.
    if (!project || !QFileInfo(file).isFile()) continue;
    const bool listed = kind == TListKind::Units      ? FLists.AddUnit(file)
                        : kind == TListKind::Includes ? FLists.AddInclude(file)
                                                      : FLists.AddAnyFile(file);
    // A file the list refuses has already had its reason shown by TFileLists, and it gets no row.
    if (!listed) continue;
    const std::string name = ListEntryName(kind, S(file));
    // A new unit goes just above the includes header and a new include file just above the
    // any-files header, so each lands at the end of its own section. Any-files are appended at the
    // very end.
    const int row = kind == TListKind::Units ? IncludePos : kind == TListKind::Includes ? AnyFilePos : ListBox->count();
    AddRow(Q(name), row, false, true);
    SetBackupMark(*project, name, true);
    // Inserting above a header moves it down one row. For example, with IncludePos 4 and
    // AnyFilePos 6, a new unit at row 4 moves the headers to 5 and 7. An include file moves only
    // the any-files header.
    if (kind == TListKind::Units) ++IncludePos;
    if (kind != TListKind::AnyFiles) ++AnyFilePos;
  }
}

void TAddDlg::CreateUnitClick() {
  // Opened with adding turned off, so the unit dialog only creates the file. It is listed here,
  // and only if it was created.
  TUnitNewDlg dialog(FWork, FLists, FLists.Pages(), false, this);
  dialog.Run();
  if (dialog.Created.isEmpty() || !FLists.AddUnit(dialog.Created)) return;
  // Unlike the files added from the chooser, a created unit is listed unticked and no backup mark
  // is written.
  AddRow(Q(ListEntryName(TListKind::Units, S(dialog.Created))), IncludePos, false, false);
  ++IncludePos;
  ++AnyFilePos;
}

void TAddDlg::RemoveClick() {
  const int row = ListBox->currentRow();
  TIniEditor* project = FLists.Project();
  // The main file at row 1 can be opened but never removed. Only the project's lists change; the
  // file on disk is untouched.
  if (row < 0 || IsHeader(row) || row == 1 || !project) return;
  const TListKind kind = KindOfRow(row);
  RemoveListEntry(*project, kind, S(ListBox->item(row)->text()));
  delete ListBox->takeItem(row);
  if (kind == TListKind::Units) --IncludePos;
  if (kind != TListKind::AnyFiles) --AnyFilePos;
  // The list's current row has changed after the removal, so the buttons and the path label are
  // refreshed for it.
  SelectRow(ListBox->currentRow());
}

void TAddDlg::OpenClick() {
  const int row = ListBox->currentRow();
  // Clicking with no file row selected only disables the buttons again.
  if (row < 0 || IsHeader(row)) {
    RemoveBtn->setEnabled(false);
    OpenBtn->setEnabled(false);
    return;
  }
  // The name is read before the dialog is closed, and the file is opened after it has closed.
  const QString name = ListBox->item(row)->text();
  accept();
  // Other files are not opened here.
  if (row == 1)
    FLists.OpenMainClick();
  else if (KindOfRow(row) == TListKind::Units)
    FLists.OpenUnit(name);
  else if (KindOfRow(row) == TListKind::Includes)
    FLists.OpenInclude(name);
}

void TAddDlg::SelectRow(int row) {
  const bool file = row >= 0 && !IsHeader(row);
  OpenBtn->setEnabled(file);
  RemoveBtn->setEnabled(file && row != 1);
  // Clearing the label and returning share one statement, since both return void.
  if (!file) return FNameLabel->clear();
  const QString path = FileOfRow(row);
  const QString projectFolder = FWork.Slots.Slot().ProjPath;
  const bool inProject = InFolder(path, projectFolder);
  FNameLabel->setText(QLatin1Char(' ') + Q(ListRelativePath(S(path), S(projectFolder))));
  // A red path marks a file that does not lie directly in the project folder.
  FNameLabel->setStyleSheet(inProject ? QStringLiteral("color: black") : QStringLiteral("color: red"));
}

void TAddDlg::DoubleClickRow(int row) {
  if (row < 0 || IsHeader(row)) return;
  const QString path = FileOfRow(row);
  if (!InFolder(path, FWork.Slots.Slot().ProjPath))
    MessageDlgC(QStringLiteral("File location\r") + path, TMsgDlgType::Warning, QMessageBox::Ok);
  else
    MessageDlgC(QStringLiteral("File \r\n%1\r\nis in project's path.").arg(QFileInfo(path).fileName()),
                TMsgDlgType::Information, QMessageBox::Ok);
}

void TAddDlg::TickChanged(QListWidgetItem* item) {
  const int row = ListBox->row(item);
  TIniEditor* project = FLists.Project();
  if (row < 0 || IsHeader(row) || !project) return;
  // The main file's tick is stored under kMainFileMark and every other tick under its row's text.
  // Headers have no check box, and they are skipped anyway.
  SetBackupMark(*project, row == 1 ? std::string(kMainFileMark) : S(item->text()), item->checkState() == Qt::Checked);
}

}  // namespace zarvo
