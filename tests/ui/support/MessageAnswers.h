#pragma once
// Message boxes answered by a ui test: every text is recorded, and each box is answered
// with `answer` when it offers that button, else with its first button.
#include <QStringList>

#include "ui/shared/MessageDlg.h"

namespace zarvo::testing {

class MessageAnswers {
 public:
  QStringList texts;
  QMessageBox::StandardButton answer = QMessageBox::Ok;

  MessageAnswers() {
    SetMessagePresenter([this](const QString& text, TMsgDlgType, QMessageBox::StandardButtons buttons) {
      texts << text;
      return buttons.testFlag(answer) ? answer : QMessageBox::StandardButton(int(buttons) & -int(buttons));
    });
  }
  ~MessageAnswers() { SetMessagePresenter({}); }
  MessageAnswers(const MessageAnswers&) = delete;
  MessageAnswers& operator=(const MessageAnswers&) = delete;
};

}  // namespace zarvo::testing
