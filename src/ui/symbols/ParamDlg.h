#pragma once
// TParamDlg: the "Declarations" dialog, listing what a structured identifier is made of:
// an enumeration's members, a routine's declaration, an array's dimensions, a record's
// members, a pointer's target.
#include <QDialog>
#include <QStringList>

#include "core/symbols/SymbolRecords.h"

class QPlainTextEdit;

namespace zarvo {

class TParamDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TParamDlg(QWidget* parent = nullptr);

  QPlainTextEdit* Memo = nullptr;
};

// The dialog's lines for a record; false when the identifier has no such description
// (the lines may still hold a heading then).
bool DeclarationLines(const tSymbDef& record, QStringList& lines);

}  // namespace zarvo
