#pragma once
// The last line of defence: any failure that no command handles ends in one error box and
// the application carries on.
#include <QApplication>
#include <exception>
#include <functional>

class QObject;

namespace zarvo {

// Shows the uncaught-error box for the exception in flight, naming the sender.
void ShowUncaughtError(std::exception_ptr error, const QObject* sender);

// Runs a command; a failure escaping it is reported with the sender and abandoned.
void RunGuarded(const QObject* sender, const std::function<void()>& command);

// The application object: it carries the program's icon and catches what escapes an event
// handler.
class TZarvoApplication : public QApplication {
 public:
  TZarvoApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace zarvo
