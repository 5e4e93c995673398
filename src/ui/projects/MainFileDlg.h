#pragma once
// TMainFileDlg: chooses a project's main file in its folder, or names a new one. The file
// list shows the files with the main file's extension, and the folders.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;

namespace zarvo {

class TMainFileDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TMainFileDlg(QWidget* parent);

  void SetProjectName(const QString& name);
  // The folder the file list shows.
  void SetDirectory(const QString& folder);
  // The name selected in the list whenever the list is refilled.
  QString MainFName;

  QListWidget* FileListBox1 = nullptr;
  QLineEdit* MainFile = nullptr;
  QLineEdit* NewMainFile = nullptr;

  // The new name when one was entered, else the chosen one.
  QString Result() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The mask follows the main file's extension; MainFName is selected again.
  void ApplyMask();

  QLabel* FProjLabel = nullptr;
  QString FDirectory;
};

}  // namespace zarvo
