#pragma once
// FontDlg: the choice of the editor font: fixed-pitch families only, sizes 8 to 18, and the
// effects (bold, italic, underline, strike-out) with a sample drawn in the choice.
#include <QDialog>
#include <QFont>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;

namespace zarvo {

class TFontDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TFontDlg(QWidget* parent);

  // The dialog shows the font (a size outside the offered ones shows as the nearest).
  void SetChosenFont(const QFont& font);
  QFont ChosenFont() const;

  QFontComboBox* FamilyBox;
  QComboBox* SizeBox;
  QCheckBox* BoldBox;
  QCheckBox* ItalicBox;
  QCheckBox* UnderlineBox;
  QCheckBox* StrikeOutBox;
  QLabel* Sample;

 private:
  void ShowSample();
};

}  // namespace zarvo
