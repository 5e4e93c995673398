#pragma once
// An isolated program folder for a ui test: ZARVO32_HOME and XDG_RUNTIME_DIR point into a
// temporary folder, so no test ever sees a real installation or a running IDE.
#include <QFile>
#include <QTemporaryDir>
#include <QString>

namespace zarvo::testing {

class TestHome {
 public:
  TestHome() {
    qputenv("ZARVO32_HOME", dir_.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", dir_.path().toUtf8());
  }
  QString Path() const { return dir_.path() + QLatin1Char('/'); }
  QString File(const QString& name) const { return Path() + name; }
  void Write(const QString& name, const QByteArray& content) const {
    QFile file(File(name));
    if (file.open(QIODevice::WriteOnly)) file.write(content);
  }
  QByteArray Read(const QString& name) const {
    QFile file(File(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace zarvo::testing
