/*
 * Starts the main window and waits up to five seconds for its first activation.
 */
#include "support/MainWindow.h"

#include <QTest>

namespace zarvo::testing {

std::unique_ptr<TZarvoMainForm> ShowMainWindow() {
  auto form = std::make_unique<TZarvoMainForm>();
  form->show();
  (void)QTest::qWaitFor([&] { return !form->first; }, 5000);
  return form;
}

bool MainWindowFixture::StartMainWindow() {
  form = ShowMainWindow();
  // `first` still set means the wait timed out before activation ran.
  return !form->first;
}

void MainWindowFixture::TearDown() {
  // The window goes before the base teardown, so the answers and folder outlive it.
  form.reset();
  UiFixture::TearDown();
}

}  // namespace zarvo::testing
