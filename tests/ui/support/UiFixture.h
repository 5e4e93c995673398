#pragma once
// The base of a QtTest class whose test functions each want a program folder of their own
// with message boxes and file choosers answered: SetUp from init(), TearDown from
// cleanup(). Boxes are answered Ok and choosers cancelled unless the test says otherwise.
#include <QObject>
#include <memory>

#include "support/FileAnswers.h"
#include "support/MessageAnswers.h"
#include "support/TestHome.h"

namespace zarvo::testing {

class UiFixture : public QObject {
 protected:
  std::unique_ptr<TestHome> home;
  std::unique_ptr<MessageAnswers> boxes;
  std::unique_ptr<FileAnswers> choosers;

  void SetUp();
  // The answers first, then the folder.
  void TearDown();
};

}  // namespace zarvo::testing
