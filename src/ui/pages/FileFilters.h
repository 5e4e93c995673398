#pragma once
// The file type filters of the pages' file choosers.
#include <QString>

namespace zarvo {

inline const QString kFileFilters =
    QStringLiteral("Text files (*.txt);;Source files (*.pas *.inc);;All files (*);;Output files (*.asm *.lst)");
inline const QString kSourceFilter = QStringLiteral("Source files (*.pas *.inc)");
inline const QString kTextFilter = QStringLiteral("Text files (*.txt)");
inline const QString kOutputFilter = QStringLiteral("Output files (*.asm *.lst)");
inline const QString kAllFilter = QStringLiteral("All files (*)");

}  // namespace zarvo
