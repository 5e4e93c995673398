#pragma once
// TFindInFilesDlg ("Find In Files"): the text, the options, where to search (the project's
// files, the open pages, a folder with or without its subfolders) and the folder with its
// history. OK is there only with a text to find.
#include <QDialog>

#include "core/search/FileSearch.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace zarvo {

class TFindInFilesDlg : public QDialog {
  Q_OBJECT

 public:
  // searchInProj: the project's files are known, so they may be chosen.
  TFindInFilesDlg(QWidget* parent, bool searchInProj);

  // Fills the fields; the histories' first entries are the texts shown.
  void SetFields(const QStringList& history, const QStringList& dirHistory, const TSearchOptions& options,
                 TSearchWhere where, bool includeSubDirs);
  // The search the fields describe (without the files and pages to search).
  TFileSearchRequest Request() const;

  QComboBox* FindTextBox = nullptr;
  QCheckBox* CaseSensitive = nullptr;
  QCheckBox* WholeWords = nullptr;
  QCheckBox* RegularExpressions = nullptr;
  QRadioButton* ProjectFiles = nullptr;
  QRadioButton* OpenFiles = nullptr;
  QRadioButton* Directories = nullptr;
  QComboBox* DirectoryBox = nullptr;
  QPushButton* BrowseButton = nullptr;
  QCheckBox* IncludeSubDirs = nullptr;
  QPushButton* OkButton = nullptr;

 private:
  void EnableFields();
};

}  // namespace zarvo
