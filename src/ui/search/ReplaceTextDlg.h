#pragma once
// TReplaceTextDlg: the find dialog with a replacement: "&Replace" replaces the selected
// match and finds the next, "Replace &All" replaces every match at once.
#include "ui/search/FindTextDlg.h"

namespace zarvo {

class TReplaceTextDlg : public TFindTextDlg {
  Q_OBJECT

 public:
  explicit TReplaceTextDlg(QWidget* parent);

  void TakeFrom(const TEditorFinder& finder) override;
  void GiveTo(TEditorFinder& finder) const override;

  QComboBox* ReplaceTextBox = nullptr;
  QCheckBox* PromptOnReplace = nullptr;
  QCheckBox* ReplaceWithTemplate = nullptr;
  QPushButton* ReplaceButton = nullptr;
  QPushButton* ReplaceAllButton = nullptr;

 signals:
  void ReplaceRequested();
  void ReplaceAllRequested();
};

}  // namespace zarvo
