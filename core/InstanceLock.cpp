#include "core/InstanceLock.h"

#include <signal.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>

namespace {

// A lock file that is still empty this long after it was made belongs to a
// start that was killed between making it and writing its owner into it.
constexpr qint64 kUnwrittenLockAgeMs = 10000;

}  // namespace

InstanceLock::InstanceLock(const QString& homeFolder)
    : path_(QDir(homeFolder).filePath(QStringLiteral("gaugemark.lock"))),
      lock_(std::make_unique<QLockFile>(path_)) {
    // A lock left by a crashed run is recognised by its dead process, not by age.
    lock_->setStaleLockTime(0);
}

bool InstanceLock::HeldByLiveProcess() const {
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock_->getLockInfo(&pid, &host, &application) || pid <= 0) {
        return false;
    }
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
        // Held from another machine sharing the folder: treat it as live.
        return true;
    }
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

InstanceLock::Outcome InstanceLock::Acquire(int waitMs) {
    if (held_) {
        return Outcome::Acquired;
    }
    error_.clear();
    for (int attempt = 0; attempt < 2; ++attempt) {
        held_ = lock_->tryLock(waitMs);
        if (held_) {
            return Outcome::Acquired;
        }
        if (lock_->error() == QLockFile::LockFailedError && HeldByLiveProcess()) {
            return Outcome::HeldByLiveProcess;
        }
        const QFileInfo info(path_);
        const bool unwritten =
            info.isFile() && info.size() == 0 &&
            info.lastModified().msecsTo(QDateTime::currentDateTime()) > kUnwrittenLockAgeMs;
        if (attempt == 0 && unwritten && QFile::remove(path_)) {
            continue;
        }
        break;
    }
    switch (lock_->error()) {
        case QLockFile::PermissionError:
            error_ = QStringLiteral("permission denied");
            break;
        case QLockFile::LockFailedError:
            error_ = QStringLiteral(
                "a lock file is there that no running copy of Gaugemark "
                "holds and that cannot be replaced");
            break;
        default:
            error_ = QStringLiteral("the file could not be written");
            break;
    }
    return Outcome::Failed;
}

void InstanceLock::Release() {
    if (held_) {
        lock_->unlock();
        held_ = false;
    }
}
