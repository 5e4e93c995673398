#pragma once
// TFindTextDlg: the find dialog of an editor page. It runs beside the editor: its buttons
// act at once through its signals, and it reads its texts and options from the finder when
// shown and hands them back before each action.
#include <QDialog>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QPushButton;
class QRadioButton;

namespace zarvo {

class TEditorFinder;

class TFindTextDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TFindTextDlg(QWidget* parent);

  virtual void TakeFrom(const TEditorFinder& finder);
  virtual void GiveTo(TEditorFinder& finder) const;
  // After a search: "&Find Next" once a match was found; the focus back in the find text
  // when none was.
  void SearchDone(bool found);

  QComboBox* FindTextBox = nullptr;
  QCheckBox* CaseSensitive = nullptr;
  QCheckBox* WholeWords = nullptr;
  QCheckBox* RegularExpressions = nullptr;
  QRadioButton* ForwardOnly = nullptr;
  QRadioButton* BackwardOnly = nullptr;
  QRadioButton* EntireScope = nullptr;
  QRadioButton* EntireDocument = nullptr;
  QRadioButton* SelectedText = nullptr;
  QPushButton* FindButton = nullptr;
  QPushButton* FindAllButton = nullptr;
  QPushButton* FindInFilesButton = nullptr;
  QPushButton* CancelButton = nullptr;

 signals:
  void FindRequested();
  void FindAllRequested();
  void FindInFilesRequested();
  // Text or an option changed: the finder starts its next search afresh.
  void SearchChanged();

 protected:
  // The column of buttons and the column of option groups, for the replace dialog's own.
  QBoxLayout* FButtons = nullptr;
  QBoxLayout* FOptionGroups = nullptr;
  QFormLayout* FTextRows = nullptr;
  void EnableButtons();
  void Changed();
};

}  // namespace zarvo
