#pragma once
// TCmtEdit ("Comment editor"): the short comment kept beside a project file, shown
// read-only or edited. Closing with unsaved changes offers to save them.
#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

namespace zarvo {

class TCmtEdit : public QDialog {
  Q_OBJECT

 public:
  TCmtEdit(QWidget* parent, const QString& fileName, bool canEdit);

  QPlainTextEdit* Memo = nullptr;
  QPushButton* SaveBtn = nullptr;

  void SaveClick();
  void done(int result) override;

 private:
  // Keeps the memo within the comment's length.
  void LimitLength();

  QString FFileName;
};

}  // namespace zarvo
