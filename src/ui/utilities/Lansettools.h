#pragma once
// TLansettools ("Norvik Lanset tools"): the Ethernet stack tools in two groups, each with a
// "start" button that is enabled exactly when the tool's file (configured, else its
// default) exists; "Setup" opens their
// locations and refreshes the window. A started tool runs in its own folder; the window
// then closes.
#include <QDialog>
#include <QList>

#include "core/settings/IniEditor.h"

class QPushButton;

namespace zarvo {

class TLansettools : public QDialog {
  Q_OBJECT

 public:
  TLansettools(QWidget* parent, TIniEditor& ini, const QString& homePath);

  QList<QPushButton*> StartButtons;  // in the order of the groups' tools

  // Reads every entry again and enables the buttons of the tools that exist.
  void Refresh();
  void SetupClick();

 private:
  void StartClick(int index);

  TIniEditor& FIni;
  QString FHomePath;
  QStringList FPaths;
};

}  // namespace zarvo
