/*
 * Creates the folder and answers per test.
 */
#include "support/UiFixture.h"

namespace zarvo::testing {

void UiFixture::SetUp() {
  home = std::make_unique<TestHome>();
  boxes = std::make_unique<MessageAnswers>();
  choosers = std::make_unique<FileAnswers>();
}

void UiFixture::TearDown() {
  // Teardown runs in reverse order of SetUp.
  choosers.reset();
  boxes.reset();
  home.reset();
}

}  // namespace zarvo::testing
