#pragma once
// TAddDlg: the project's files in one check list under the headers "Project", "Units",
// "Includes" and "AnyFiles"; a tick is the file's backup mark. Files are added from a
// chooser, created as new units, removed from the lists (never from the disk) and opened.
#include <QDialog>
#include <QString>

#include "core/projects/FileLists.h"
#include "ui/workspace/Workspace.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace zarvo {

class TFileLists;

class TAddDlg : public QDialog {
  Q_OBJECT

 public:
  TAddDlg(const TWorkspace& work, TFileLists& lists);

  QListWidget* ListBox = nullptr;
  int IncludePos = 0;  // row of the "Includes" header
  int AnyFilePos = 0;  // row of the "AnyFiles" header
  QLabel* FNameLabel = nullptr;
  QPushButton* AddUnitBtn = nullptr;
  QPushButton* AddIncludeBtn = nullptr;
  QPushButton* AddAnyBtn = nullptr;
  QPushButton* CreateUnitBtn = nullptr;
  QPushButton* RemoveBtn = nullptr;
  QPushButton* OpenBtn = nullptr;
  QPushButton* SCCSBtn = nullptr;
  QPushButton* ExitBtn = nullptr;

  void FillList();
  void AddFiles(TListKind kind);
  void CreateUnitClick();
  void RemoveClick();
  void OpenClick();
  void SelectRow(int row);
  void DoubleClickRow(int row);

 private:
  bool IsHeader(int row) const;
  TListKind KindOfRow(int row) const;
  // The full path of a non-header row's file.
  QString FileOfRow(int row);
  QListWidgetItem* AddRow(const QString& text, int row, bool header, bool ticked);
  void TickChanged(QListWidgetItem* item);

  TWorkspace FWork;
  TFileLists& FLists;
};

}  // namespace zarvo
