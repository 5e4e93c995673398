#include "support/MainWindow.h"

#include <QTest>

namespace zarvo::testing {

std::unique_ptr<TZarvoMainForm> ShowMainWindow() {
  auto form = std::make_unique<TZarvoMainForm>();
  form->show();
  (void)QTest::qWaitFor([&] { return !form->first; }, 5000);
  return form;
}

void MainWindowFixture::SetUp() {
  home = std::make_unique<TestHome>();
  boxes = std::make_unique<MessageAnswers>();
}

bool MainWindowFixture::StartMainWindow() {
  form = ShowMainWindow();
  return !form->first;
}

void MainWindowFixture::TearDown() {
  form.reset();
  boxes.reset();
  home.reset();
}

}  // namespace zarvo::testing
