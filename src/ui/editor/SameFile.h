#pragma once
// Whether two names stand for the same page's file: absolute paths compared without
// regard to letter case, as the project files written on Windows name them.
#include <QFileInfo>
#include <QString>

namespace zarvo {

inline bool SameFile(const QString& a, const QString& b) {
  return QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

}  // namespace zarvo
