#include "core/common/UncaughtErrorText.h"

namespace zarvo {

std::string UncaughtErrorText(const TUncaughtError& e) {
  // The line breaks are kept exactly as the box has always shown them, LF-CR pairs included.
  std::string text = "Es ist folgender Fehler aufgetreten:";
  text += "\n\r" + e.message + "\r\n\r\n";
  text += "Fehlertyp:";
  text += "\n\r" + e.errorClass + "\n\r\n\r";
  text += "Sender:";
  if (e.senderIsComponent)
    text += "\r\n" + e.senderName + " [" + e.senderClass + "]";
  else
    text += "\r\n" + e.senderClass;
  return text;
}

}  // namespace zarvo
