#pragma once
// MessageDlgC: the modal message box of the whole system, placed over the active form.
#include <QMessageBox>
#include <QString>
#include <functional>

namespace zarvo {

enum class TMsgDlgType { Warning, Error, Information, Confirmation, Custom };

// Shows Msg modally and returns the button pressed. Pieces of a message joined by "\r"
// (and the "\r\n" / "\n\r" pairs of older texts) are shown as line breaks.
QMessageBox::StandardButton MessageDlgC(const QString& Msg, TMsgDlgType DlgType, QMessageBox::StandardButtons Buttons);

// Where the box goes over a form: horizontally centred, its middle one third down.
QPoint MessageBoxPosition(const QRect& activeForm, const QSize& box);

// The text as shown: every CR/LF combination becomes one line break.
QString DisplayText(const QString& text);

// Tests replace the modal box with this: it receives what would be shown and answers.
using TMessagePresenter =
    std::function<QMessageBox::StandardButton(const QString&, TMsgDlgType, QMessageBox::StandardButtons)>;
void SetMessagePresenter(TMessagePresenter presenter);

}  // namespace zarvo
