/*
 * Wraps the Qt file and text dialogs behind functions that first consult a process-wide
 * TDialogAnswers. When SetDialogAnswers has installed a function for one kind of dialog, that
 * function answers and no dialog appears. Otherwise the Qt dialog runs. Each kind is checked
 * separately, so a test may replace some dialogs and leave the others real.
 */
#include "ui/shared/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QRegularExpression>

namespace zarvo {
namespace {

// A function-local static, made on first use and shared by every caller for the life of the
// program.
TDialogAnswers& Answers() {
  static TDialogAnswers answers;
  return answers;
}

}  // namespace

void SetDialogAnswers(TDialogAnswers answers) { Answers() = std::move(answers); }

QStringList ChooseOpenFiles(QWidget* parent, const QString& title, const QString& folder, const QString& filters,
                            const QString& preferredFilter, bool multiple) {
  if (Answers().openFiles) return Answers().openFiles(title);
  QString selected = preferredFilter;
  if (multiple) return QFileDialog::getOpenFileNames(parent, title, folder, filters, &selected);
  const QString file = QFileDialog::getOpenFileName(parent, title, folder, filters, &selected);
  // Qt gives an empty string on cancel; that becomes an empty list rather than a list holding one
  // empty name.
  return file.isEmpty() ? QStringList() : QStringList{file};
}

QString WithFilterSuffix(const QString& fileName, const QString& filter) {
  // Captures the text after the first "*." up to a space, ')' or wildcard: for "Source files
  // (*.pas *.inc)" it is "pas".
  static const QRegularExpression firstExtension(QStringLiteral("\\*\\.([^ )*?]+)"));
  const QRegularExpressionMatch match = firstExtension.match(filter);
  // The name stays as it is when it is empty (cancelled), when the filter has no such extension
  // (e.g. "(*)"), or when it already has a suffix ("unit1.txt").
  if (fileName.isEmpty() || !match.hasMatch() || !QFileInfo(fileName).suffix().isEmpty()) return fileName;
  return fileName + QLatin1Char('.') + match.captured(1);
}

QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& preset, const QString& filters,
                       const QString& preferredFilter) {
  QString selected = preferredFilter;
  // With a replacement answer, selected stays the preferred filter, so that filter's extension is
  // still added.
  const QString file = Answers().saveFile ? Answers().saveFile(title, preset)
                                          : QFileDialog::getSaveFileName(parent, title, preset, filters, &selected,
                                                                         QFileDialog::DontConfirmOverwrite);
  return WithFilterSuffix(file, selected);
}

QString ChooseFolder(QWidget* parent, const QString& title, const QString& folder) {
  if (Answers().folder) return Answers().folder(title);
  return QFileDialog::getExistingDirectory(parent, title, folder);
}

std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& prompt, const QString& preset) {
  if (Answers().text) return Answers().text(title, prompt);
  bool ok = false;
  const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, preset, &ok);
  // Cancel yields nullopt, while OK on an empty field yields an empty string.
  return ok ? std::optional<QString>(text) : std::nullopt;
}

}  // namespace zarvo
