#pragma once
// Pieces the find dialogs are made of: a titled group of options, an editable text field
// with its history, and the history itself, newest first.
#include <QStringList>
#include <initializer_list>

class QComboBox;
class QGroupBox;
class QWidget;

namespace zarvo {

// The widgets one below the other in a group with a title.
QGroupBox* GroupBox(const QString& title, std::initializer_list<QWidget*> widgets);
// An editable field whose list is its history; typing adds nothing to the list.
QComboBox* HistoryBox(QWidget* parent, const QString& objectName);
// The text to the front of the history, once; empty texts are not kept.
void RememberInHistory(QStringList& history, const QString& text);

}  // namespace zarvo
