#pragma once
// The text of the one error box that ends any failure no command handled.
#include <string>

namespace zarvo {

struct TUncaughtError {
  std::string message;      // the error's own message
  std::string errorClass;   // the error's class name
  std::string senderName;   // component name of the sender (empty when it has none)
  std::string senderClass;  // class name of the sender
  bool senderIsComponent = true;
};

std::string UncaughtErrorText(const TUncaughtError& error);

}  // namespace zarvo
