#pragma once
// The main window with every feature it wires, for tests that drive it through them.
#include "ui/app/ZarvoMainForm.h"
#include "ui/beautifier/FormatCommand.h"
#include "ui/build/BuildCommands.h"
#include "ui/build/ToolRunner.h"
#include "ui/help/HelpCommands.h"
#include "ui/messages/Messages.h"
#include "ui/messages/PickBox.h"
#include "ui/pages/EditCommands.h"
#include "ui/pages/EditorPages.h"
#include "ui/projects/ProjectSlots.h"
#include "ui/symbols/SymbolTrees.h"
