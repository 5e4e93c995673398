#pragma once
// The main window with every feature it wires, for tests that drive it through them, and
// the fixture of such a test.
#include <memory>

#include "support/UiFixture.h"
#include "ui/app/ZarvoMainForm.h"
#include "ui/beautifier/FormatCommand.h"
#include "ui/build/BuildCommands.h"
#include "ui/build/ToolRunner.h"
#include "ui/help/HelpCommands.h"
#include "ui/messages/Messages.h"
#include "ui/messages/PickBox.h"
#include "ui/pages/EditCommands.h"
#include "ui/pages/EditorPages.h"
#include "ui/projects/OpenRequests.h"
#include "ui/projects/ProjectSlots.h"
#include "ui/symbols/SymbolTrees.h"

namespace zarvo::testing {

// A main window over the program folder as the test has prepared it, shown, once its first
// activation has run or five seconds have passed: callers check `first`.
std::unique_ptr<TZarvoMainForm> ShowMainWindow();

// The base of a QtTest class that drives the main window: each test function gets its
// folder and answers (SetUp from init()), prepares the folder, starts the window
// (StartMainWindow) and ends with TearDown from cleanup().
class MainWindowFixture : public UiFixture {
 protected:
  std::unique_ptr<TZarvoMainForm> form;

  // True once the window's first activation has run.
  bool StartMainWindow();
  // The window first, then the answers and the folder.
  void TearDown();
};

}  // namespace zarvo::testing
