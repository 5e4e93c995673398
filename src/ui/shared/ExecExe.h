#pragma once
// TExecExe: the small launcher the utility commands use: a command line started in a
// folder with a scheduling priority, optionally waited for.
#include <QObject>
#include <QString>

class QProcess;
class QWidget;

namespace zarvo {

enum class tPriority { prNormal, prLow, prHigh };

class TExecExe : public QObject {
  Q_OBJECT

 public:
  // owner is the form kept painted while waiting.
  explicit TExecExe(QWidget* owner);

  bool WaitExe = false;
  tPriority Priority = tPriority::prNormal;
  QString ExeName;  // program path, optionally followed by parameters
  QString WorkDir;

  // False when the process could not be created; true otherwise (after it ended, with WaitExe).
  bool StartExe();

 private:
  QWidget* FOwner;
};

// The niceness a priority asks for: idle for low, raised for high (raising may be refused
// by the system, and then the tool runs at normal priority).
int NicenessOf(tPriority priority);

}  // namespace zarvo
