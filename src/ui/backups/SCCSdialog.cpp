/*
 * Builds the versions dialog and refills it from the current slot each time it is shown. HistList
 * shows the stored versions while hList keeps their folders at the same rows. Picking a row loads
 * that version's copy of the project file into IniEditor and lists its files in ListBox under bold
 * section headers. Restore, delete and info need a selected version, view needs a ticked file row,
 * and save needs only a project file; the mode radio buttons write AutoVersion straight into the
 * shared configuration.
 */
#include "ui/backups/SCCSdialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/backups/VersionLayout.h"
#include "core/backups/VersionNames.h"
#include "core/backups/VersionStore.h"
#include "core/common/AtomicFile.h"
#include "ui/backups/ShowHistFile.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"

namespace zarvo {
namespace {

// Header rows carry no data under this role, which is how SelectFile and ViewFile tell them from
// file rows.
constexpr int kStoredRole = Qt::UserRole;  // a file row's name inside the version

QListWidgetItem* HeaderRow(QListWidget* list, const QString& text) {
  auto* item = new QListWidgetItem(text, list);
  QFont bold = item->font();
  bold.setBold(true);
  item->setFont(bold);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

QString NotFound(const QString& path) { return QStringLiteral("File\r\n%1\r\nnot found!").arg(path); }

}  // namespace

TSCCSdialog::TSCCSdialog(const TWorkspace& work, IEditorPages& pages, IMessages& messages, IProjectSlots& projects)
    : QDialog(work.Window),
      HistList(new QListWidget(this)),
      ListBox(new QListWidget(this)),
      ModeSelector(new QGroupBox(QStringLiteral("make backup"), this)),
      ManualMode(new QRadioButton(QStringLiteral("manually"), ModeSelector)),
      CloseMode(new QRadioButton(QStringLiteral("project close"), ModeSelector)),
      SaveButton(new QPushButton(QStringLiteral("save version"), this)),
      RestoreButton(new QPushButton(QStringLiteral("restore version"), this)),
      DeleteButton(new QPushButton(QStringLiteral("delete version"), this)),
      InfoButton(new QPushButton(QStringLiteral("view info"), this)),
      ViewButton(new QPushButton(QStringLiteral("view file"), this)),
      FWork(work),
      FPages(pages),
      FMessages(messages),
      FProjects(projects) {
  setObjectName(QStringLiteral("SCCSdialog"));
  resize(620, 420);
  IniEditor.SetFileLocation(TFileLocation::PathInFileName);
  HistList->setObjectName(QStringLiteral("HistList"));
  ListBox->setObjectName(QStringLiteral("ListBox"));
  auto* modes = new QVBoxLayout(ModeSelector);
  modes->addWidget(ManualMode);
  modes->addWidget(CloseMode);
  auto* close = new QPushButton(QStringLiteral("Close"), this);

  auto* buttons = new QVBoxLayout;
  // With auto-default off, pressing Enter while a list has focus does not press one of the version
  // buttons.
  for (QPushButton* button : {SaveButton, RestoreButton, DeleteButton, InfoButton, ViewButton}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  buttons->addWidget(ModeSelector);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(HistList, 3);
  layout->addWidget(ListBox, 2);
  layout->addLayout(buttons);

  // Row changes drive the two selection handlers; Refresh and SelectVersion block these signals
  // while they rebuild a list.
  connect(HistList, &QListWidget::currentRowChanged, this, &TSCCSdialog::SelectVersion);
  connect(ListBox, &QListWidget::currentRowChanged, this, &TSCCSdialog::SelectFile);
  connect(SaveButton, &QPushButton::clicked, this, [this] { StoreVersion(false); });
  connect(RestoreButton, &QPushButton::clicked, this, &TSCCSdialog::RestoreVersion);
  connect(DeleteButton, &QPushButton::clicked, this, &TSCCSdialog::DeleteVersion);
  connect(InfoButton, &QPushButton::clicked, this, &TSCCSdialog::ViewInfo);
  connect(ViewButton, &QPushButton::clicked, this, &TSCCSdialog::ViewFile);
  // The mode takes effect at once in the shared config, and closing the dialog does not undo it.
  connect(ManualMode, &QRadioButton::clicked, this, [this] { FWork.Config.Options.AutoVersion = false; });
  connect(CloseMode, &QRadioButton::clicked, this, [this] { FWork.Config.Options.AutoVersion = true; });
  connect(close, &QPushButton::clicked, this, &TSCCSdialog::reject);
}

// Refresh runs before the base class shows the dialog, so each exec starts from the current slot
// with nothing selected.
void TSCCSdialog::showEvent(QShowEvent* event) {
  Refresh();
  QDialog::showEvent(event);
}

QString TSCCSdialog::ProjectFile() const { return FWork.Slots.Slot().ProjIniF; }
QString TSCCSdialog::ProjectFolder() const { return FWork.Slots.Slot().ProjPath; }
QString TSCCSdialog::ProjectName() const { return FWork.Slots.Slot().ProjName; }

// Takes the page letter from a key of the form letter, '|', rest. For example "C|Demo" gives 'C',
// while "K|Demo", a key without '|' at index 1, or an empty key (indexOf gives -1) all give 'A'.
char TSCCSdialog::CurPage() const {
  const QString key = FWork.Slots.Slot().ProjSearch;
  const QChar page = key.isEmpty() ? QLatin1Char('A') : key[0];
  return key.indexOf(QLatin1Char('|')) == 1 && page >= QLatin1Char('A') && page <= QLatin1Char('J')
             ? static_cast<char>(page.unicode())
             : 'A';
}

void TSCCSdialog::Beep() const {
  if (FWork.Config.Options.MsgBeep) QApplication::beep();
}

void TSCCSdialog::Refresh() {
  setWindowTitle(QStringLiteral("Norvik Zarvo32 Source-Code-Control-System [%1]").arg(ProjectName()));
  for (QPushButton* button : {RestoreButton, DeleteButton, InfoButton, ViewButton}) button->setEnabled(false);
  SaveButton->setEnabled(!ProjectFile().isEmpty());
  // The blocker keeps the clear from emitting a row change into SelectVersion while the list is
  // rebuilt.
  const QSignalBlocker quiet(HistList);
  HistList->clear();
  ListBox->clear();
  hList.clear();
  SCCSPath.clear();
  // Appending to hList and HistList together keeps row n of the list pointing at folder n.
  if (!ProjectFolder().isEmpty())
    for (const TVersion& version : ListVersions(S(ProjectFolder()))) {
      hList << Q(version.folder);
      HistList->addItem(Q(version.display));
    }
  (FWork.Config.Options.AutoVersion ? CloseMode : ManualMode)->setChecked(true);
}

QString TSCCSdialog::SelectedVersion() const {
  const int row = HistList->currentRow();
  // The bounds check covers row -1, which means there is no current row.
  return row >= 0 && row < hList.size() ? Q(VersionPath(S(ProjectFolder()), S(hList[row]))) : QString();
}

void TSCCSdialog::SelectVersion(int row) {
  ListBox->clear();
  SCCSPath = row >= 0 && row < hList.size() ? SelectedVersion() : QString();
  for (QPushButton* button : {RestoreButton, DeleteButton, InfoButton}) button->setEnabled(!SCCSPath.isEmpty());
  ViewButton->setEnabled(false);
  if (SCCSPath.isEmpty()) return;
  // IniEditor opens the version's own copy of the project file: the version folder followed by the
  // current project file's name.
  IniEditor.SetFileName(S(SCCSPath + QFileInfo(ProjectFile()).fileName()));

  const QSignalBlocker quiet(ListBox);
  const auto addRow = [this](const TVersionFile& file, const QString& text) {
    auto* item = new QListWidgetItem(text, ListBox);
    // The ticks only inform: a click cannot change them.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // A row is ticked only when its entry is marked and its stored copy is present in the version
    // folder.
    const bool stored = QFileInfo::exists(Q(StoredPath(S(SCCSPath), file.stored)));
    item->setCheckState(stored && file.marked ? Qt::Checked : Qt::Unchecked);
    item->setData(kStoredRole, Q(file.stored));
  };
  const std::vector<TVersionFile> files = VersionLayout(IniEditor, S(ProjectFolder()));
  HeaderRow(ListBox, QStringLiteral("Project"));
  // The Project group shows only marked MainParams entries, each named by the base name of its
  // value.
  for (const TVersionFile& file : files)
    if (file.section == "MainParams" && file.marked) addRow(file, QFileInfo(Q(file.value)).completeBaseName());
  // Each of the three sections gets a header even when it has no files. IncludePos and AnyFilePos
  // keep the row numbers of two of those headers.
  for (const char* section : {kUnitsSection, kIncludesSection, kAnyFilesSection}) {
    const int header = ListBox->count();
    HeaderRow(ListBox, QString::fromLatin1(section));
    if (section == std::string(kIncludesSection)) IncludePos = header;
    if (section == std::string(kAnyFilesSection)) AnyFilePos = header;
    for (const TVersionFile& file : files)
      if (file.section == section) addRow(file, Q(file.entry));
  }
}

void TSCCSdialog::SelectFile(int row) {
  const QListWidgetItem* item = ListBox->item(row);
  // View is offered only for a file row whose stored copy was ticked.
  ViewButton->setEnabled(item && item->data(kStoredRole).isValid() && item->checkState() == Qt::Checked);
}

void TSCCSdialog::ViewFile() {
  const QListWidgetItem* item = ListBox->currentItem();
  const QString stored = item ? item->data(kStoredRole).toString() : QString();
  // A missing stored name (a header row or no row) or a PCU suffix in any letter case ends with a
  // beep instead of a viewer.
  if (stored.isEmpty() || QFileInfo(stored).suffix().compare(QLatin1String("PCU"), Qt::CaseInsensitive) == 0)
    return Beep();
  const QString path = Q(StoredPath(S(SCCSPath), S(stored)));
  // Reads the whole stored file; when nothing comes back, the path is shown and no viewer opens.
  const auto bytes = ReadWholeFile(S(path));
  if (!bytes) {
    MessageDlgC(NotFound(path), TMsgDlgType::Error, QMessageBox::Abort);
    return;
  }
  TShowHistFile viewer(this);
  viewer.setWindowTitle(QStringLiteral("View backup file %1").arg(stored));
  viewer.Memo->setPlainText(Q(*bytes));
  viewer.Memo->setReadOnly(true);
  viewer.exec();
}

void TSCCSdialog::ViewInfo() {
  if (SCCSPath.isEmpty()) return;
  const QString path = SCCSPath + QLatin1String(kVersionComment);
  const auto comment = ReadVersionComment(S(SCCSPath));
  if (!comment) {
    MessageDlgC(NotFound(path), TMsgDlgType::Error, QMessageBox::Abort);
    return;
  }
  TShowHistFile viewer(this);
  viewer.setWindowTitle(QStringLiteral("View a comment for this backup version"));
  viewer.Memo->setPlainText(Q(*comment));
  viewer.exec();
  // The comment viewer is editable. Only a changed text brings the save question, and a failed
  // write is reported.
  if (viewer.Memo->toPlainText() == Q(*comment)) return;
  if (MessageDlgC(QStringLiteral("Backup info modified\r\nSave info to file?"), TMsgDlgType::Confirmation,
                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes &&
      !WriteVersionComment(S(SCCSPath), S(viewer.Memo->toPlainText())))
    MessageDlgC(QStringLiteral("Could not write\r\n%1").arg(path), TMsgDlgType::Error, QMessageBox::Ok);
}

}  // namespace zarvo
