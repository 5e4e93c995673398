/*
 * Installs dialog answers that record each chooser's title and hand out `files` front first, and
 * removes them again on destruction.
 */
#include "support/FileAnswers.h"

#include "ui/shared/FileDialogs.h"

namespace zarvo::testing {

FileAnswers::FileAnswers() {
  // The third slot stays empty, so the input box gets no answer; each lambda captures `this`, so
  // the destructor must clear them all.
  SetDialogAnswers({[this](const QString& title) {
                      titles << title;
                      // Wraps the single next file in a list; an empty list means cancelled.
                      return files.isEmpty() ? QStringList() : QStringList{files.takeFirst()};
                    },
                    [this](const QString& title, const QString& preset) {
                      titles << title;
                      // Only this chooser records a preset, which keeps `presets` aligned with
                      // save choosers.
                      presets << preset;
                      return files.isEmpty() ? QString() : files.takeFirst();
                    },
                    {},
                    [this](const QString& title) {
                      titles << title;
                      return files.isEmpty() ? QString() : files.takeFirst();
                    }});
}

// Clearing the answers stops later dialogs from calling lambdas on a destroyed object.
FileAnswers::~FileAnswers() { SetDialogAnswers({}); }

}  // namespace zarvo::testing
