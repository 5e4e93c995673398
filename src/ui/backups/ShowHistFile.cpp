/*
 * Builds a resizable dialog whose only child, the public Memo editor, fills it in a monospace
 * font; callers fill Memo and show the dialog.
 */
#include "ui/backups/ShowHistFile.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zarvo {

TShowHistFile::TShowHistFile(QWidget* parent) : QDialog(parent), Memo(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("ShowHistFile"));
  resize(640, 460);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo->setTabChangesFocus(false);
  Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setFont(QFont(QStringLiteral("Monospace")));
  auto* layout = new QVBoxLayout(this);
  // Zero margins let the editor reach the dialog's edges.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo);
}

}  // namespace zarvo
