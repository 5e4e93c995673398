// The compiler function list of the main window: the ".funcs" file beside the compiler and
// the current project's interrupts.
#include "ui/app/ZarvoMainForm.h"
#include "core/symbols/FunctionList.h"

namespace zarvo {

void TZarvoMainForm::InsertInterrupts() {
  const std::string file = FuncsFileOf(ToolOf(Control.Tools, TTools::Compiler).name);
  if (file.empty()) return;
  const std::optional<std::vector<std::string>> lines = ReadFuncsFile(file);
  if (!lines) return;
  FuncList.clear();
  for (const std::string& line : *lines) FuncList << QString::fromStdString(line);
  if (!Slot().ProjectIni) return;
  for (const std::string& entry : InterruptEntries(*Slot().ProjectIni)) FuncList << QString::fromStdString(entry);
}

}  // namespace zarvo
