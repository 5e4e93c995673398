#pragma once
// TMaskDlg: the language the sources are written in, five described file masks and the
// left and right delimiters of two comment kinds. The environment stores these values
// and edits them here; nothing applies them.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>

#include "core/toolchain/ControlDefinition.h"

class QLineEdit;
class QListWidget;

namespace zarvo {

// "Desc1|Mask1|...|Desc5|Mask5" as its ten fields: each field is the text up to the next
// "|", trimmed; the last takes whatever remains.
inline constexpr int kMaskFieldCount = 10;
using TMaskFields = std::array<QString, kMaskFieldCount>;
TMaskFields SplitFileMasks(const QString& masks);
// The fields joined by "|", ending at the first empty field.
QString JoinFileMasks(const TMaskFields& fields);

// A comment delimiter's code as its code field shows it, three digits ("000": none).
QString DelimiterCode(const QString& delimiter);
// The delimiter a typed code stands for: above 255 gives 255, text that is no number
// gives none.
QString DelimiterOfCode(const QString& code);

class TMaskDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TMaskDlg(QWidget* parent);

  // Set before showing: the languages to pick from, the language row, "FileMasks" and
  // the comment delimiters.
  void SetValues(const QStringList& languages, const QString& language, const QString& masks,
                 const TCommentDelimiters& comments);
  // Read back after OK.
  QString Language() const;
  QString MaskString() const;
  TCommentDelimiters CommentDelimiters() const;

  QListWidget* LangPick = nullptr;
  QLineEdit* LangField = nullptr;
  std::array<QLineEdit*, kMaskFieldCount> MaskFields{};  // Desc1, Mask1, ..., Desc5, Mask5
  // Delimiters in the order TComDel1L, TComDel1R, TComDel2L, TComDel2R.
  std::array<QLineEdit*, 4> DelimChars{};
  std::array<QLineEdit*, 4> DelimCodes{};
};

}  // namespace zarvo
