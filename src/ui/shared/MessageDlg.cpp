/*
 * Shows the program's modal message boxes. MessageDlgC hands the message to a presenter installed
 * with SetMessagePresenter when one exists. Otherwise it builds a QMessageBox whose icon and title
 * come from the type and whose text has its line breaks normalized, and places it over the active
 * window.
 */
#include "ui/shared/MessageDlg.h"

#include <QApplication>
#include <QRegularExpression>

namespace zarvo {
namespace {

TMessagePresenter& Presenter() {
  static TMessagePresenter presenter;
  return presenter;
}

QMessageBox::Icon IconOf(TMsgDlgType type) {
  switch (type) {
    case TMsgDlgType::Warning: return QMessageBox::Warning;
    case TMsgDlgType::Error: return QMessageBox::Critical;
    case TMsgDlgType::Information: return QMessageBox::Information;
    case TMsgDlgType::Confirmation: return QMessageBox::Question;
    case TMsgDlgType::Custom: break;
  }
  return QMessageBox::NoIcon;
}

QString TitleOf(TMsgDlgType type) {
  switch (type) {
    case TMsgDlgType::Warning: return QStringLiteral("Warning");
    case TMsgDlgType::Error: return QStringLiteral("Error");
    case TMsgDlgType::Information: return QStringLiteral("Information");
    case TMsgDlgType::Confirmation: return QStringLiteral("Confirm");
    case TMsgDlgType::Custom: break;
  }
  // Custom and any unlisted type get no icon and the application's own title.
  return QStringLiteral("Norvik Zarvo32");
}

}  // namespace

void SetMessagePresenter(TMessagePresenter presenter) { Presenter() = std::move(presenter); }

QString DisplayText(const QString& text) {
  // The two-character pairs come first in the alternation, so "\r\n" becomes one break rather than
  // two.
  static const QRegularExpression breaks(QStringLiteral("\r\n|\n\r|\r|\n"));
  QString shown = text;
  return shown.replace(breaks, QStringLiteral("\n"));
}

QPoint MessageBoxPosition(const QRect& form, const QSize& box) {
  // For example, a 600x300 form at (100,100) and a 200x100 box give x = 100+300-100 = 300 and y =
  // 100+100-50 = 150.
  return {form.left() + form.width() / 2 - box.width() / 2, form.top() + form.height() / 3 - box.height() / 2};
}

QMessageBox::StandardButton MessageDlgC(const QString& Msg, TMsgDlgType DlgType, QMessageBox::StandardButtons Buttons) {
  if (Presenter()) return Presenter()(Msg, DlgType, Buttons);
  QWidget* active = QApplication::activeWindow();
  QMessageBox box(IconOf(DlgType), TitleOf(DlgType), DisplayText(Msg), Buttons, active);
  if (active) {
    // adjustSize settles the box's size before the placement reads it.
    box.adjustSize();
    box.move(MessageBoxPosition(active->frameGeometry(), box.frameGeometry().size()));
  }
  // exec returns the pressed standard button as an int.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace zarvo
