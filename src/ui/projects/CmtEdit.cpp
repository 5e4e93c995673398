/*
 * Edits the comment text kept for a project file. The constructor loads it through ReadComment,
 * SaveClick writes it back through WriteComment, and done offers to save unsaved edits before any
 * close. The document's modified flag carries the unsaved state between them: it is cleared after
 * loading and after a good save, and set when text is cut to length. A read-only dialog hides Save
 * and skips the question.
 */
#include "ui/projects/CmtEdit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/projects/ProjectRegistry.h"
#include "ui/shared/MessageDlg.h"

namespace zarvo {

TCmtEdit::TCmtEdit(QWidget* parent, const QString& fileName, bool canEdit) : QDialog(parent), FFileName(fileName) {
  setObjectName(QStringLiteral("CmtEdit"));
  setWindowTitle(QStringLiteral("Comment editor"));
  auto* layout = new QVBoxLayout(this);
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Memo->setPlainText(QString::fromStdString(ReadComment(fileName.toStdString())));
  // Cleared after loading so that done does not ask about text the user never changed.
  Memo->document()->setModified(false);
  Memo->setReadOnly(!canEdit);
  connect(Memo, &QPlainTextEdit::textChanged, this, [this] { LimitLength(); });
  layout->addWidget(Memo);
  auto* row = new QHBoxLayout;
  row->addStretch();
  SaveBtn = new QPushButton(QStringLiteral("Save"), this);
  SaveBtn->setObjectName(QStringLiteral("SaveBtn"));
  SaveBtn->setVisible(canEdit);
  connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveClick(); });
  row->addWidget(SaveBtn);
  auto* closeBtn = new QPushButton(QStringLiteral("Close"), this);
  connect(closeBtn, &QPushButton::clicked, this, &QDialog::reject);
  row->addWidget(closeBtn);
  layout->addLayout(row);
  resize(360, 180);
}

void TCmtEdit::LimitLength() {
  const QString text = Memo->toPlainText();
  if (static_cast<std::size_t>(text.size()) <= kCommentLength) return;
  // Blocks textChanged while the text is replaced, so LimitLength does not run again on its own
  // change.
  const QSignalBlocker quiet(Memo);
  // Whatever was typed or pasted, characters past kCommentLength are dropped from the end, and the
  // cursor goes to the end.
  Memo->setPlainText(text.left(static_cast<qsizetype>(kCommentLength)));
  Memo->moveCursor(QTextCursor::End);
  // The flag is set after the replacement, so the shortened text counts as unsaved.
  Memo->document()->setModified(true);
}

void TCmtEdit::SaveClick() {
  if (!WriteComment(FFileName.toStdString(), Memo->toPlainText().toStdString())) {
    MessageDlgC(QStringLiteral("Comment file %1\rcould not be written.").arg(FFileName), TMsgDlgType::Error,
                QMessageBox::Ok);
    return;
  }
  // Only a successful write clears the flag; after a failure the text stays unsaved, and closing
  // will ask again.
  Memo->document()->setModified(false);
}

void TCmtEdit::done(int result) {
  // Runs for each close through QDialog::done, including the Close button and Escape, which both
  // reject.
  if (!Memo->isReadOnly() && Memo->document()->isModified()) {
    QApplication::beep();
    if (MessageDlgC(QStringLiteral("Text has been changed!\r          Save it?"), TMsgDlgType::Confirmation,
                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
      SaveClick();
  }
  // The dialog closes whether the save was declined, succeeded or failed.
  QDialog::done(result);
}

}  // namespace zarvo
