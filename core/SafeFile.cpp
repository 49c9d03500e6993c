/*
 * Wraps POSIX open, fsync and rename around Qt paths. Both moves sync the destination folder after
 * renaming so that the new name survives a crash. Sync failures are never reported.
 */
#include "core/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/AppError.h"

namespace {

void SyncDescriptor(const QString& path, int flags) {
    // A file that cannot be opened is skipped silently, and the fsync result is ignored too, so
    // syncing is best effort.
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void SafeFile::Sync(const QString& path) {
    SyncDescriptor(path, O_RDONLY);
}

void SafeFile::SyncFolder(const QString& folder) {
    SyncDescriptor(folder, O_RDONLY | O_DIRECTORY);
}

bool SafeFile::MoveNoReplace(const QString& from, const QString& to) {
    // Qt renames without replacing (and atomically) where the system can.
    if (!QFile::rename(from, to)) {
        return false;
    }
    SyncFolder(QFileInfo(to).absolutePath());
    return true;
}

void SafeFile::MoveReplacing(const QString& from, const QString& to) {
    // On POSIX, std::rename replaces an existing target in one step; errno's text goes into the
    // thrown error.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        throw AppError::Database(QStringLiteral("%1 could not be moved to %2: %3")
                                     .arg(from, to, QString::fromLocal8Bit(std::strerror(errno))));
    }
    SyncFolder(QFileInfo(to).absolutePath());
}
