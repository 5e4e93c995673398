#include "ui/app/InstanceGuard.h"

#include <QDir>
#include <QtDebug>

#include "core/common/Paths.h"

namespace zarvo {
namespace {

QString GuardFolder(const QString& folder) {
  return folder.isEmpty() ? QString::fromStdString(UserRuntimeFolder()) : folder;
}

}  // namespace

InstanceGuard::InstanceGuard(const QString& folder)
    : FLock(QDir(GuardFolder(folder)).filePath(QStringLiteral("%1.lock").arg(kInstanceMutexName))) {
  // The guard is held for as long as the IDE runs, so its age says nothing: only an owner
  // that is no longer running (judged by the PID in the file) makes the lock stale.
  FLock.setStaleLockTime(0);
}

bool InstanceGuard::TryAcquire() {
  // QLockFile refuses a second lock on the same object; we already hold it then.
  if (FLock.isLocked() || FLock.tryLock(0)) return true;
  if (FLock.error() != QLockFile::LockFailedError) {
    qWarning("Single-instance guard unavailable (%s): starting unguarded", qPrintable(FLock.fileName()));
    return true;
  }
  // A file without an owner PID (the owner died between creating and writing it) is never
  // judged stale by Qt and would block every start. Removing it needs the owner's file
  // lock, which a live owner holds, so only a dead owner's file goes.
  if (!FLock.getLockInfo(nullptr, nullptr, nullptr)) {
    FLock.removeStaleLockFile();
    return FLock.tryLock(0);
  }
  return false;
}

}  // namespace zarvo
