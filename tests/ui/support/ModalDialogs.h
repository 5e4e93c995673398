#pragma once
// Modal dialogs answered by a ui test while the code under test waits in their loop.
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

namespace zarvo::testing {

// Answers the next modal dialog of type T once it shows; one nobody answers is closed
// after a few seconds, so the test fails instead of hanging. A test that expects no such
// dialog deletes the returned watch, so that it cannot answer a later test's dialog.
template <typename T>
QPointer<QTimer> OnModal(std::function<void(T*)> answer) {
  auto* timer = new QTimer(qApp);
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  QObject::connect(timer, &QTimer::timeout, [timer, clock, answer] {
    QWidget* modal = QApplication::activeModalWidget();
    T* dialog = qobject_cast<T*>(modal);
    if (!dialog && clock->elapsed() < 5000) return;
    timer->stop();
    timer->deleteLater();
    if (dialog)
      answer(dialog);
    else if (modal)
      modal->close();
  });
  timer->start(10);
  return timer;
}

}  // namespace zarvo::testing
