#pragma once
// Message boxes answered by a ui test while this lives: every text is recorded, and each
// box gets the next of `answers`, or `answer` once none is left; an answer the box does not
// offer becomes its first button.
#include <QList>
#include <QStringList>

#include "ui/shared/MessageDlg.h"

namespace zarvo::testing {

class MessageAnswers {
 public:
  QStringList texts;
  QList<QMessageBox::StandardButton> answers;
  QMessageBox::StandardButton answer = QMessageBox::Ok;

  MessageAnswers();
  ~MessageAnswers();
  MessageAnswers(const MessageAnswers&) = delete;
  MessageAnswers& operator=(const MessageAnswers&) = delete;
};

}  // namespace zarvo::testing
