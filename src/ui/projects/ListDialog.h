#pragma once
// TListDialog: a modal list of text lines in a fixed-pitch memo that can be printed. The
// project administration shows project information in it; the memory report its lists.
#include <QDialog>
#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace zarvo {

// Prints the lines, each behind two blanks, in Courier New 9 after the print dialog; nothing
// for no lines or a cancelled dialog.
void PrintListLines(QWidget* parent, const QStringList& lines, const QString& jobTitle);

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
