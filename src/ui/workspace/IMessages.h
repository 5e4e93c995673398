#pragma once
// IMessages: the compiler messages of the current project as the other features use them.
#include <QString>

namespace zarvo {

class IMessages {
 public:
  virtual ~IMessages() = default;

  // Reads the error file after a tool ran, lists and marks its messages. True when the
  // build should stop: errors were found, or the user chose Abort on warnings.
  virtual bool CheckForErrors(const QString& cmdParam, bool JumpTo) = 0;
  // Reads the unused-identifier file through the project's filters; true when it listed any.
  virtual bool CheckForUnused(bool JumpTo) = 0;
  virtual void HideError() = 0;
  // The message list is showing.
  virtual bool ErrorShown() const = 0;
};

}  // namespace zarvo
