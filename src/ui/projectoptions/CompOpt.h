#pragma once
// TCompOpt: "Project Options": the conditional symbols, the unit folders, the hex folder
// and where a copy of every rebuilt precompiled unit goes, for the current project.
#include <QDialog>

#include "core/projects/ProjectOptions.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zarvo {

class TOptionListBox;

class TCompOpt : public QDialog {
  Q_OBJECT

 public:
  // beep: a folder the chooser cannot show beeps.
  TCompOpt(QWidget* parent, bool beep);

  TOptionListBox* CondBox = nullptr;
  TOptionListBox* UnitPathBox = nullptr;
  QPushButton* UnitPathBtn = nullptr;
  QLabel* HexPathBox = nullptr;
  QPushButton* HexPathBtn = nullptr;
  QPushButton* HexDeleteBtn = nullptr;
  QCheckBox* PCUsysChk = nullptr;
  QCheckBox* PCUotherChk = nullptr;
  QLineEdit* PCUPathBox = nullptr;
  QPushButton* PCUPathBtn = nullptr;

  // The stored options shown; folders given relative are relative to projectFolder.
  void Load(const TProjectOptions& options, const QString& projectName, const QString& projectFolder);
  // What the dialog confirms: the symbol in the field first, the folders as listed (a
  // folder in the unit field that was never added is not kept).
  TProjectOptions Options();

 private:
  // The chooser over a field's folder; empty when nothing was chosen.
  QString Choose(const QString& caption, const QString& name, const QString& mask, const QString& field);
  void OtherDirectoryChosen(bool chosen);

  QString FProjectFolder;
  bool FBeep;
};

}  // namespace zarvo
