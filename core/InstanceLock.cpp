#include "core/InstanceLock.h"

#include <QDir>

InstanceLock::InstanceLock(const QString& homeFolder)
    : lock_(std::make_unique<QLockFile>(
          QDir(homeFolder).filePath(QStringLiteral("gaugemark.lock")))) {
    // A lock left by a crashed run is recognised by its dead process, not by age.
    lock_->setStaleLockTime(0);
}

bool InstanceLock::TryAcquire() {
    if (!held_) {
        held_ = lock_->tryLock(0);
    }
    return held_;
}
