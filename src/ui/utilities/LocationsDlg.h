#pragma once
// The file-locations dialog of a group of utilities: one read-only field per utility with
// a "location" button. It serves the companion utilities (TToolLocs, "Norvik Tools file
// locations") and the Ethernet tools (TLansetlocs). A field shows the configured file, or
// the default when that entry names nothing that exists; nothing is written until "save
// all", and closing with changes asks whether to save them.
#include <QDialog>
#include <QList>
#include <vector>

#include "core/settings/IniEditor.h"
#include "core/toolchain/Utilities.h"

class QLineEdit;

namespace zarvo {

class TLocationsDlg : public QDialog {
  Q_OBJECT

 public:
  // chooserTitle is followed by the utility's name in the file chooser's title.
  TLocationsDlg(QWidget* parent, const QString& caption, const QString& chooserTitle, std::vector<TUtility> tools,
                TIniEditor& ini, const QString& homePath);

  QList<QLineEdit*> Fields;  // in the order of the tools
  bool Changed = false;

  void ChooseLocation(int row);
  void SaveAll();

  void done(int result) override;

 private:
  QString FChooserTitle;
  std::vector<TUtility> FTools;
  TIniEditor& FIni;
};

// The two dialogs by their own names.
TLocationsDlg* TToolLocs(QWidget* parent, TIniEditor& ini, const QString& homePath);
TLocationsDlg* TLansetlocs(QWidget* parent, TIniEditor& ini, const QString& homePath);

}  // namespace zarvo
