#pragma once
// TProjectAdmin: the project administration dialog ("Project Administration"): the
// registry of projects on ten book pages, creating, importing, loading, moving,
// commenting and deleting projects, and their working-time accounting. It never opens
// editors: it hands the main window a project name, a book page and a sample flag.
#include <QDialog>
#include <QString>

namespace zarvo {

class TZarvoMainForm;

class TProjectAdmin : public QDialog {
  Q_OBJECT

 public:
  explicit TProjectAdmin(TZarvoMainForm* mainForm);

  // The project name handed to and from the main window.
  QString curProjN;
  // The project named by curProjN is a sample.
  bool sample = false;
  bool Changed = false;
  bool NewProj = false;
  bool CreateProj = false;

  // "A" plus the index of the active book page; setting it selects that page.
  QChar CurPage() const;
  void SetCurPage(QChar page);

  void ReloadAll(const QString& name);

 private:
  TZarvoMainForm* FMainForm;
  QChar FCurPage = QLatin1Char('A');
};

}  // namespace zarvo
