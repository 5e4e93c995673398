#pragma once
// IProjectSlots: what other features ask of the project slots: closing the current slot's
// project (its pages saved first) and loading a project into it.
#include <QChar>
#include <QString>

namespace zarvo {

class IProjectSlots {
 public:
  virtual ~IProjectSlots() = default;

  // False when a page with unsaved changes is kept open: the project stays.
  virtual bool CloseProjFiles() = 0;
  // Loads a registered project (book page "A".."J") or a sample into the current slot,
  // which must be empty.
  virtual void LoadProject(const QString& name, QChar page, bool sample) = 0;
};

}  // namespace zarvo
