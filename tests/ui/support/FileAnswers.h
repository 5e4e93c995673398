#pragma once
// File choosers answered by a ui test while this lives: every title is recorded, a save
// chooser's preset too, and each chooser (of files or of a folder) gets the next of `files`; it is cancelled once
// none is left (a save chooser also by an empty name). The input box is not answered.
#include <QStringList>

namespace zarvo::testing {

class FileAnswers {
 public:
  QStringList titles;
  QStringList presets;
  QStringList files;

  FileAnswers();
  ~FileAnswers();
  FileAnswers(const FileAnswers&) = delete;
  FileAnswers& operator=(const FileAnswers&) = delete;
};

}  // namespace zarvo::testing
