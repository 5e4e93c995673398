#pragma once
// TProjectEditPage: the administration's page "New - Edit - Account": the shown project's
// name, folder, main file and build counter, its working-time accounting, and creating and
// saving a project.
#include <QString>
#include <string>

#include "ui/projects/ProjectAdminPage.h"

class QLabel;
class QLineEdit;
class QSpinBox;

namespace zarvo {

class TProjectEditPage : public TProjectAdminPage {
 public:
  // samples: the sample list, where a sample's project file is found.
  TProjectEditPage(TProjectAdmin& admin, const TIniEditor& samples);

  // Shows a project; an empty name takes the active list's selection, an empty prefix the
  // dialog's book page.
  void ShowProject(const QString& name, const QString& prefix);
  // Shows the project found at `path`: folder, main file, accounting, build counter and
  // information file.
  void ShowProjectFile(const std::string& path);
  // Writes the page into the project file when something changed.
  void SaveProject(bool prompt);

  void DirBtnClick();
  void MainFileBtnClick();
  void UpdateClick();
  void ClearAccountClick();
  void NewProjectClick();
  void SaveClick();

  QLineEdit* NameEdit = nullptr;
  QLineEdit* DirEdit = nullptr;
  QLineEdit* MainFileEdit = nullptr;
  QSpinBox* ProjBldEdit = nullptr;
  QLabel* FirstAccessPanel = nullptr;
  QLabel* LastAccessPanel = nullptr;
  QLabel* CurAccountPanel = nullptr;
  QLabel* TotAccountPanel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowAccounting();
  void EnableInfo(bool enabled);
  // Refuses a name the registry's keys could not carry, telling the user why.
  bool NameAcceptable(const QString& name, const std::string& what);
  void AddToActiveList(const QString& name);
  TIniEditor& ProjectIni();

  const TIniEditor& FSamples;
};

}  // namespace zarvo
