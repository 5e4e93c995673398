/*
 * Lets the user pick a folder by drive box and folder list while showing the files that match
 * mask, and keeps a path field that the caller reads as the result. SetDirectory is the hub: it
 * normalises the folder, selects its volume, rebuilds the indented folder list and refills the
 * file list. The drive box and a clicked folder both go through it and copy the folder into the
 * path field when it succeeds. showEvent starts from CurDirectory, climbing to the nearest
 * ancestor that can be shown if needed, then puts CurDirectory itself in the field.
 */
#include "ui/projects/DirEditDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace zarvo {

void AddChooserButtons(QDialog* dialog, QBoxLayout* layout) {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = new QPushButton(QStringLiteral("Ok"), dialog);
  // Ok is the default button, so Enter accepts the dialog.
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  buttons->addWidget(ok);
  auto* abort = new QPushButton(QStringLiteral("Abort"), dialog);
  QObject::connect(abort, &QPushButton::clicked, dialog, &QDialog::reject);
  buttons->addWidget(abort);
  layout->addLayout(buttons);
}

TDirEditDlg::TDirEditDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DirEditDlg"));
  resize(520, 400);
  auto* layout = new QVBoxLayout(this);
  FProjLabel = new QLabel(QStringLiteral("Proj:"), this);
  layout->addWidget(FProjLabel);

  DriveBox = new QComboBox(this);
  DriveBox->setObjectName(QStringLiteral("DriveBox"));
  // Mounted volumes stand for the drives: fixed, network and removable media alike.
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady()) DriveBox->addItem(volume.rootPath());
  connect(DriveBox, &QComboBox::activated, this, [this](int index) {
    // When the move fails, the previous folder and path field stay.
    if (SetDirectory(DriveBox->itemText(index))) ProjPath->setText(FDirectory);
  });
  layout->addWidget(DriveBox);

  auto* lists = new QGridLayout;
  DirList = new QListWidget(this);
  DirList->setObjectName(QStringLiteral("DirList"));
  connect(DirList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // Each folder item keeps its full path under UserRole; the shown text is indented and
    // shortened.
    if (SetDirectory(item->data(Qt::UserRole).toString())) ProjPath->setText(FDirectory);
  });
  lists->addWidget(DirList, 1, 0);
  lists->addWidget(new QLabel(QStringLiteral("File contents"), this), 0, 1);
  FileList = new QListWidget(this);
  FileList->setObjectName(QStringLiteral("FileList"));
  lists->addWidget(FileList, 1, 1);
  layout->addLayout(lists);

  FNewPathPanel = new QWidget(this);
  auto* panel = new QGridLayout(FNewPathPanel);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->addWidget(new QLabel(QStringLiteral("New Main-Path"), FNewPathPanel), 0, 0);
  panel->addWidget(new QLabel(QStringLiteral("if not exist"), FNewPathPanel), 1, 0);
  ProjPath = new QLineEdit(FNewPathPanel);
  ProjPath->setObjectName(QStringLiteral("ProjPath"));
  // The path field spans both label rows.
  panel->addWidget(ProjPath, 0, 1, 2, 1);
  layout->addWidget(FNewPathPanel);

  AddChooserButtons(this, layout);
}

void TDirEditDlg::SetProjectName(const QString& name) { FProjLabel->setText(QStringLiteral("Proj: ") + name); }

void TDirEditDlg::SetNewPathVisible(bool visible) { FNewPathPanel->setVisible(visible); }

QString TDirEditDlg::Result() const { return ProjPath->text(); }

bool TDirEditDlg::SetDirectory(const QString& folder) {
  const QDir dir(folder);
  // An empty string is refused here, before QDir would take it as the current folder.
  if (folder.isEmpty() || !dir.exists() || !dir.isReadable()) return false;
  FDirectory = QDir::toNativeSeparators(dir.absolutePath());
  // Native separators plus a trailing separator: on Windows, C:/Work becomes C:\Work\.
  if (!FDirectory.endsWith(QDir::separator())) FDirectory += QDir::separator();
  const QString volume = QStorageInfo(FDirectory).rootPath();
  // The drive box follows only when the folder's volume root is listed; otherwise it keeps its
  // selection.
  if (const int index = DriveBox->findText(volume); index >= 0) DriveBox->setCurrentIndex(index);

  // The folder's ancestors, the folder itself, then its subfolders, each one step deeper.
  DirList->clear();
  QStringList chain;
  // Climbs with cdUp until it fails at the root, prepending each step; for example, /home/a/b
  // gives /, /home, /home/a, /home/a/b.
  for (QDir up(dir.absolutePath());;) {
    chain.prepend(up.absolutePath());
    if (!up.cdUp()) break;
  }
  int depth = 0;
  const auto addFolder = [this, &depth](const QString& path, const QString& caption) {
    // Two blanks per level: the root at depth 0, /home behind 2 blanks, /home/a behind 4.
    auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + caption, DirList);
    item->setData(Qt::UserRole, path);
    return item;
  };
  for (const QString& path : chain) {
    // A root shows its full path; other folders show only their last name.
    QListWidgetItem* item = addFolder(path, QDir(path).isRoot() ? path : QDir(path).dirName());
    // The last chain entry is the folder itself and becomes the current item.
    if (path == chain.last()) DirList->setCurrentItem(item);
    ++depth;
  }
  // Subfolders follow one level deeper than the folder, sorted by name ignoring case.
  for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    addFolder(sub.absoluteFilePath(), sub.fileName());
  FillFiles();
  return true;
}

void TDirEditDlg::FillFiles() {
  FileList->clear();
  // Empty pieces from doubled or trailing ';' are dropped.
  QStringList filters = mask.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  // "*.*" means every file, also those without an extension.
  for (QString& filter : filters)
    if (filter == QLatin1String("*.*")) filter = QStringLiteral("*");
  // Lists files only, no folders, sorted by name ignoring case.
  FileList->addItems(QDir(FDirectory).entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void TDirEditDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // An empty start folder is replaced by the process's current folder, and CurDirectory keeps that
  // value.
  if (CurDirectory.isEmpty()) CurDirectory = QDir::currentPath();
  if (!SetDirectory(CurDirectory)) {
    if (MsgBeep) QApplication::beep();
    // Stay as close to the wanted folder as the file system allows.
    QString nearest = QDir(CurDirectory).absolutePath();
    // Each pass takes the parent path; the loop ends at the first ancestor that can be shown, or
    // when the parent equals the path at the root.
    while (!SetDirectory(nearest)) {
      const QString up = QFileInfo(nearest).absolutePath();
      if (up == nearest) break;
      nearest = up;
    }
  }
  // The field gets CurDirectory even when the list had to show an ancestor, so a folder that does
  // not exist yet can still be given.
  ProjPath->setText(CurDirectory);
}

}  // namespace zarvo
