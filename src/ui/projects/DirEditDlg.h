#pragma once
// TDirEditDlg: chooses a project folder. A drive box, the folder list and the files of the
// chosen folder that match a mask; the result is the path field, which the user may
// overwrite with a folder that does not exist yet.
#include <QDialog>
#include <QString>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace zarvo {

// The "Ok" and "Abort" buttons the folder and main-file choosers end with.
void AddChooserButtons(QDialog* dialog, QBoxLayout* layout);

class TDirEditDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TDirEditDlg(QWidget* parent);

  // Set by the caller before showing.
  QString CurDirectory;                  // the start folder; empty: the current folder
  QString mask = QStringLiteral("*.*");  // file masks separated by ";"
  bool MsgBeep = true;
  void SetProjectName(const QString& name);
  // The panel "New Main-Path" with the path field.
  void SetNewPathVisible(bool visible);

  QComboBox* DriveBox = nullptr;
  QListWidget* DirList = nullptr;
  QListWidget* FileList = nullptr;
  QLineEdit* ProjPath = nullptr;

  // Moves the folder list; false (and the list stays) when the folder cannot be shown.
  bool SetDirectory(const QString& folder);
  QString Result() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillFiles();

  QLabel* FProjLabel = nullptr;
  QWidget* FNewPathPanel = nullptr;
  QString FDirectory;
};

}  // namespace zarvo
