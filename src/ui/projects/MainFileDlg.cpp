/*
 * Lets the user pick a project's main file from a folder's listing or type a new name. The result
 * is the new name if one was given, otherwise the chosen one. SetDirectory only stores the folder;
 * the listing is built in ApplyMask. ApplyMask runs on show and whenever either name field
 * finishes editing, filters by the extension in the MainFile field and selects the entry whose
 * name matches MainFName. Clicking an entry copies it to MainFile and clears NewMainFile.
 */
#include "ui/projects/MainFileDlg.h"

#include <QDir>
#include <QFileIconProvider>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/projects/DirEditDlg.h"

namespace zarvo {

TMainFileDlg::TMainFileDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("MainFileDlg"));
  resize(420, 400);
  auto* layout = new QVBoxLayout(this);
  FProjLabel = new QLabel(QStringLiteral("Proj:"), this);
  layout->addWidget(FProjLabel);
  FileListBox1 = new QListWidget(this);
  FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
  connect(FileListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    MainFile->setText(item->text());
    // Clearing the new name makes Result return the clicked file.
    NewMainFile->clear();
  });
  layout->addWidget(FileListBox1);

  auto* fields = new QGridLayout;
  MainFile = new QLineEdit(this);
  MainFile->setObjectName(QStringLiteral("MainFile"));
  fields->addWidget(new QLabel(QStringLiteral("MainFile"), this), 0, 0);
  fields->addWidget(MainFile, 0, 1);
  fields->addWidget(new QLabel(QStringLiteral("New Main-File"), this), 1, 0);
  NewMainFile = new QLineEdit(this);
  NewMainFile->setObjectName(QStringLiteral("NewMainFile"));
  fields->addWidget(NewMainFile, 1, 1);
  fields->addWidget(new QLabel(QStringLiteral("if not exist"), this), 1, 2);
  layout->addLayout(fields);
  for (QLineEdit* field : {MainFile, NewMainFile})
    connect(field, &QLineEdit::editingFinished, this, [this] { ApplyMask(); });

  AddChooserButtons(this, layout);
}

void TMainFileDlg::SetProjectName(const QString& name) { FProjLabel->setText(QStringLiteral("Proj: ") + name); }

void TMainFileDlg::SetDirectory(const QString& folder) { FDirectory = folder; }

// A non-empty new name wins: MainFile "a.pas" with NewMainFile "b.pas" gives "b.pas".
QString TMainFileDlg::Result() const { return NewMainFile->text().isEmpty() ? MainFile->text() : NewMainFile->text(); }

void TMainFileDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ApplyMask();
}

void TMainFileDlg::ApplyMask() {
  const QString name = MainFile->text();
  // The last dot marks the extension: "prog.v1.pas" filters with "*.pas", and a name without a dot
  // lists every file.
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  // "*.*" stands for every file, also those without an extension.
  const QString mask = dot < 0 ? QStringLiteral("*") : QStringLiteral("*") + name.mid(dot);
  // The list is rebuilt from scratch on each call.
  FileListBox1->clear();
  const QFileIconProvider icons;
  // Hidden and system files stay out, as they do in the folder views of the toolchain.
  for (const QFileInfo& entry : QDir(FDirectory)
                                    .entryInfoList({mask}, QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot,
                                                   QDir::DirsFirst | QDir::Name | QDir::IgnoreCase)) {
    // AllDirs lists every subfolder regardless of the mask, ahead of the files; each entry gets
    // the system's icon.
    auto* item = new QListWidgetItem(icons.icon(entry), entry.fileName(), FileListBox1);
    // A name equal to MainFName, ignoring case, becomes the current item and is written back to
    // MainFile in the folder's spelling.
    if (entry.fileName().compare(MainFName, Qt::CaseInsensitive) == 0) {
      FileListBox1->setCurrentItem(item);
      MainFile->setText(entry.fileName());
    }
  }
}

}  // namespace zarvo
