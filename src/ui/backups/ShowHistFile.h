#pragma once
// TShowHistFile: a plain dialog with one text field filling it (both scroll bars, tabs
// typed as text, no word wrap), for a version's comment or one of its files; the caller
// sets the caption and whether the text may be edited.
#include <QDialog>

class QPlainTextEdit;

namespace zarvo {

class TShowHistFile : public QDialog {
  Q_OBJECT

 public:
  explicit TShowHistFile(QWidget* parent);

  QPlainTextEdit* Memo;
};

}  // namespace zarvo
