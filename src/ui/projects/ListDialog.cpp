/*
 * Shows lines of text read-only in a fixed-pitch memo and prints them from a context-menu action.
 * The memo is filled either by SetLines or, on show, from the file named in FileName. Printing
 * goes through the free function PrintListLines, which the menu action calls with the memo's text
 * split at newlines.
 */
#include "ui/projects/ListDialog.h"

#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include "core/editor/SourceFile.h"

namespace zarvo {

TListDialog::TListDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ListDialog"));
  setWindowTitle(QStringLiteral("Brisko Project memory"));
  resize(560, 420);
  auto* layout = new QVBoxLayout(this);
  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setReadOnly(true);
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(13);
  Memo->setFont(font);
  Memo->setToolTip(QStringLiteral("left click to print list"));
  Memo->setContextMenuPolicy(Qt::CustomContextMenu);
  // The context menu holds one print action and opens at the clicked point, mapped to screen
  // coordinates.
  connect(Memo, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("print"), this, [this] { PrintItemClick(); });
    menu.exec(Memo->mapToGlobal(at));
  });
  layout->addWidget(Memo);
}

void TListDialog::SetLines(const QStringList& lines) { Memo->setPlainText(lines.join(QLatin1Char('\n'))); }

void TListDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // With FileName empty, whatever SetLines put in stays; with it set, the file replaces the memo's
  // content on every show.
  if (FileName.isEmpty()) return;
  TLoadError error = TLoadError::None;
  const auto source = LoadSourceFile(FileName.toStdString(), error);
  // A file that cannot be loaded leaves the memo empty; the error code is not shown.
  Memo->setPlainText(source ? QString::fromStdString(source->text) : QString());
}

void TListDialog::PrintItemClick() {
  // An empty memo prints nothing and opens no print dialog.
  if (Memo->toPlainText().isEmpty()) return;
  PrintListLines(this, Memo->toPlainText().split(QLatin1Char('\n')), QStringLiteral("Brisko Project Variables"));
}

void PrintListLines(QWidget* parent, const QStringList& lines, const QString& jobTitle) {
  if (lines.isEmpty()) return;
  QPrinter printer;
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return;
  printer.setDocName(jobTitle);
  QPainter painter(&printer);
  QFont font(QStringLiteral("Courier New"), 9);
  font.setStyleHint(QFont::Monospace);
  painter.setFont(font);
  // Lines advance by the font's line spacing, and the first baseline is one line down from the
  // top.
  const int lineHeight = painter.fontMetrics().lineSpacing();
  const int pageBottom = painter.viewport().height();
  int y = lineHeight;
  for (const QString& line : lines) {
    // The check runs before drawing. With 14-pixel spacing and a 1000-pixel viewport, lines sit at
    // y = 14, 28, …, so the 72nd line (y 1008) starts page two, and each page holds 71 lines.
    if (y > pageBottom) {
      printer.newPage();
      y = lineHeight;
    }
    painter.drawText(0, y, QStringLiteral("  ") + line);
    y += lineHeight;
  }
}

}  // namespace zarvo
