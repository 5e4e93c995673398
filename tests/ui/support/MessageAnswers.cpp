/*
 * Records each message box text and answers it from `answers` or `answer`.
 */
#include "support/MessageAnswers.h"

namespace zarvo::testing {

MessageAnswers::MessageAnswers() {
  SetMessagePresenter([this](const QString& text, TMsgDlgType, QMessageBox::StandardButtons buttons) {
    texts << text;
    const QMessageBox::StandardButton given = answers.isEmpty() ? answer : answers.takeFirst();
    // The mask `x & -x` keeps the lowest button bit, e.g. Yes 0x4000 | No 0x10000 gives Yes.
    return buttons.testFlag(given) ? given : QMessageBox::StandardButton(int(buttons) & -int(buttons));
  });
}

// Unhooks the presenter so no box reaches this destroyed object.
MessageAnswers::~MessageAnswers() { SetMessagePresenter({}); }

}  // namespace zarvo::testing
