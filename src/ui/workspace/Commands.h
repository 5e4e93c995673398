#pragma once
// TCommands: one QAction per command id, made in one place with its caption, shortcut and
// picture. A feature binds the commands it serves and enables them; a command nobody binds
// stays disabled until its feature exists.
#include <QAction>
#include <QWidget>
#include <array>
#include <functional>

#include "ui/workspace/CommandIds.h"

namespace zarvo {

class TCommands {
 public:
  // The actions belong to the window, so their shortcuts work anywhere in it.
  explicit TCommands(QWidget* window);
  TCommands(const TCommands&) = delete;
  TCommands& operator=(const TCommands&) = delete;

  QAction* operator[](CommandId id) const { return FActions[static_cast<std::size_t>(id)]; }
  // The command runs the handler, guarded, when triggered; it is enabled from now on.
  void Bind(CommandId id, std::function<void()> handler);
  void Enable(CommandId id, bool enabled) { (*this)[id]->setEnabled(enabled); }
  void Check(CommandId id, bool checked) { (*this)[id]->setChecked(checked); }

 private:
  std::array<QAction*, kCommandCount> FActions{};
};

}  // namespace zarvo
