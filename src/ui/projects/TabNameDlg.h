#pragma once
// TTabNameDlg ("TAB Name"): asks for the caption of a book page. It never closes on an
// empty caption, and it refuses a caption the configuration file could not keep.
#include <QDialog>

class QLineEdit;

namespace zarvo {

class TTabNameDlg : public QDialog {
  Q_OBJECT

 public:
  TTabNameDlg(QWidget* parent, const QString& caption);

  QLineEdit* Edit = nullptr;
  QString Caption() const;

  void done(int result) override;

 private:
  // Opened without a caption: cancelling cannot leave the page without one.
  bool FStartedEmpty;
};

}  // namespace zarvo
