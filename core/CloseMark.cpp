#include "core/CloseMark.h"

#include <sys/stat.h>

#include <QFile>
#include <QSaveFile>

namespace {

// Size, change time, and which file it is: a copy put in its place is another
// file even with the same size and time.
QByteArray Fingerprint(const QString& database) {
    struct stat info {};
    if (::stat(QFile::encodeName(database).constData(), &info) != 0) {
        return {};
    }
    return QByteArray::number(static_cast<qlonglong>(info.st_size)) + ' ' +
           QByteArray::number(static_cast<qlonglong>(info.st_mtim.tv_sec)) + '.' +
           QByteArray::number(static_cast<qlonglong>(info.st_mtim.tv_nsec)) + ' ' +
           QByteArray::number(static_cast<qulonglong>(info.st_ino)) + ' ' +
           QByteArray::number(static_cast<qulonglong>(info.st_dev));
}

}  // namespace

QString CloseMark::MarkPath(const QString& database) {
    return database + QStringLiteral(".closed");
}

void CloseMark::Record(const QString& database) {
    const QByteArray fingerprint = Fingerprint(database);
    if (fingerprint.isEmpty() || QFile::exists(database + QStringLiteral("-wal"))) {
        // Not closed into one file (another connection still had it open).
        return;
    }
    QSaveFile mark(MarkPath(database));
    if (mark.open(QIODevice::WriteOnly)) {
        mark.write(fingerprint + '\n');
        mark.commit();
    }
}

bool CloseMark::Matches(const QString& database) {
    QFile mark(MarkPath(database));
    if (!mark.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray fingerprint = Fingerprint(database);
    return !fingerprint.isEmpty() && mark.readAll().trimmed() == fingerprint;
}

void CloseMark::Clear(const QString& database) {
    QFile::remove(MarkPath(database));
}
