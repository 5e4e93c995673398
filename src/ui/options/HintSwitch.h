#pragma once
// THintSwitch: the tool-tip display of every window of the application, switched on and
// off as one: while it is off, an application event filter swallows the tool-tip requests.
#include <QObject>

namespace zarvo {

class THintSwitch : public QObject {
  Q_OBJECT

 public:
  explicit THintSwitch(QObject* parent);
  ~THintSwitch() override;

  void SetShown(bool shown);
  bool Shown() const { return FShown; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FShown = true;
};

}  // namespace zarvo
