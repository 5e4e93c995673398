#pragma once
// The single-instance guard: a lock file named after the mutex "Zarvo32.exe", held for the
// guard's life. A lock left behind by a crashed copy never blocks a new start.
#include <QLockFile>
#include <QString>

namespace zarvo {

inline constexpr char kInstanceMutexName[] = "Zarvo32.exe";

class InstanceGuard {
 public:
  // The lock file goes into folder; empty means the user's runtime folder.
  explicit InstanceGuard(const QString& folder = {});

  // False only when another running copy holds the guard. A folder where no lock file can
  // be made lets the start go on unguarded, as a mutex that cannot be created does.
  bool TryAcquire();

  QString LockFileName() const { return FLock.fileName(); }

 private:
  QLockFile FLock;
};

}  // namespace zarvo
