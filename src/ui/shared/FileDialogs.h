#pragma once
// The file choosers and the one-line input box of the system. Commands ask through these
// functions, so tests can answer in place of a person.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace zarvo {

// Files to open ("multiple" allows several); empty when cancelled.
QStringList ChooseOpenFiles(QWidget* parent, const QString& title, const QString& folder, const QString& filters,
                            const QString& preferredFilter, bool multiple);
// The file to write; empty when cancelled. An existing file is not questioned. The chooser
// starts with the preferred filter; a name typed without extension gets the first
// extension of the filter chosen ("Source files (*.pas *.inc)": ".pas").
QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& preset, const QString& filters,
                       const QString& preferredFilter = {});
// The name with the filter's first extension when it has none of its own.
QString WithFilterSuffix(const QString& fileName, const QString& filter);
// A folder; empty when cancelled.
QString ChooseFolder(QWidget* parent, const QString& title, const QString& folder);
// A line of text; nothing when cancelled.
std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& prompt, const QString& preset);

// What tests put in place of the dialogs: each gets the title and answers.
struct TDialogAnswers {
  std::function<QStringList(const QString& title)> openFiles;
  std::function<QString(const QString& title, const QString& preset)> saveFile;
  std::function<std::optional<QString>(const QString& title, const QString& prompt)> text;
  std::function<QString(const QString& title)> folder;
};
void SetDialogAnswers(TDialogAnswers answers);

}  // namespace zarvo
