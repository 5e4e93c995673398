/*
 * Turns an exception that escapes an event handler or a guarded command into one error box.
 * Describe rethrows the stored exception to read its message and readable type name.
 * ShowUncaughtError adds the sender's name and class before showing the box, and notify and
 * RunGuarded catch the exception and pass it on.
 */
#include "ui/shared/ZarvoApplication.h"

#include <cxxabi.h>

#include <QObject>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/common/UncaughtErrorText.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/ToolIcons.h"

namespace zarvo {
namespace {

std::string Demangled(const char* name) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, which the unique_ptr releases with std::free. When
  // status is not 0, the mangled name is returned as it came.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

TUncaughtError Describe(std::exception_ptr error) {
  TUncaughtError e;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& ex) {
    e.message = ex.what();
    e.errorClass = Demangled(typeid(ex).name());
  } catch (...) {
    // An exception not derived from std::exception has no what(), so its type is read from the
    // ABI's record of the exception being handled.
    const std::type_info* type = abi::__cxa_current_exception_type();
    e.message = "unknown error";
    e.errorClass = type ? Demangled(type->name()) : "unknown";
  }
  return e;
}

}  // namespace

void ShowUncaughtError(std::exception_ptr error, const QObject* sender) {
  TUncaughtError e = Describe(error);
  if (sender) {
    e.senderName = sender->objectName().toStdString();
    e.senderClass = sender->metaObject()->className();
  } else {
    e.senderIsComponent = false;
    e.senderClass = "(none)";
  }
  MessageDlgC(QString::fromStdString(UncaughtErrorText(e)), TMsgDlgType::Error, QMessageBox::Ok);
}

void RunGuarded(const QObject* sender, const std::function<void()>& command) {
  try {
    command();
  } catch (...) {
    ShowUncaughtError(std::current_exception(), sender);
  }
}

TZarvoApplication::TZarvoApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setWindowIcon(ApplicationIcon());
}

bool TZarvoApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowUncaughtError(std::current_exception(), receiver);
    // Returning true reports the event as handled, so the event loop carries on after the box is
    // closed.
    return true;
  }
}

}  // namespace zarvo
