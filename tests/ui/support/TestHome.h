#pragma once
// An isolated program folder for a ui test: a temporary folder that ZARVO32_HOME and
// XDG_RUNTIME_DIR point into, so no test ever sees a real installation or a running IDE.
#include <QByteArray>
#include <QString>

#include "support/TempFolder.h"

namespace zarvo::testing {

class TestHome {
 public:
  TestHome() {
    qputenv("ZARVO32_HOME", QByteArray::fromStdString(FFolder.Root()));
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(FFolder.Root()));
  }
  QString Path() const { return QString::fromStdString(FFolder.Path()); }
  QString File(const QString& name) const { return Path() + name; }
  void Write(const QString& name, const QByteArray& content) const {
    FFolder.Write(name.toStdString(), content.toStdString());
  }
  QByteArray Read(const QString& name) const { return QByteArray::fromStdString(FFolder.Read(name.toStdString())); }

 private:
  TempFolder FFolder;
};

}  // namespace zarvo::testing
