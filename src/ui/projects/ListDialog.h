#pragma once
// TListDialog: a modal list of text lines in a fixed-pitch memo that can be printed. The
// project administration shows project information in it; the memory report its lists.
#include <QDialog>
#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace zarvo {

class TListDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TListDialog(QWidget* parent);

  QPlainTextEdit* Memo = nullptr;
  // When set, the file is loaded into the memo on show.
  QString FileName;

  void SetLines(const QStringList& lines);
  // Prints the memo's lines, each behind two blanks, after the print dialog.
  void PrintItemClick();

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace zarvo
