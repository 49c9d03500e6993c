/*
 * Finds, creates and fills the program's home folder. Resolve picks the path, and Ensure creates
 * it owner-only when it is missing. LayResources then copies the files shipped under the :/home
 * resource tree into it, never overwriting a file that is already there.
 */
#include "core/HomeFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString HomeFolder::Resolve() {
    const QString fromEnvironment = qEnvironmentVariable("GAUGEMARK_HOME");
    if (!fromEnvironment.isEmpty()) {
        // A relative value is made absolute against the current working directory.
        return QDir(fromEnvironment).absolutePath();
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool HomeFolder::Ensure(const QString& path) {
    QDir dir(path);
    if (dir.exists()) {
        return true;
    }
    // mkpath also creates missing parent folders, but the owner-only permissions below are set on
    // the last folder alone.
    if (!QDir().mkpath(path)) {
        return false;
    }
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

void HomeFolder::LayResources(const QString& path) {
    const QString root = QStringLiteral(":/home");
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // This strips ":/home/" to get the path inside the folder, e.g. ":/home/openweb/a.html"
        // gives "openweb/a.html".
        QString relative = source.mid(root.size() + 1);
        QStringList targets;
        // Pages that look the same at every screen width ship once and are
        // laid into each width's folder.
        const QString shared = QStringLiteral("openweb/");
        if (relative.startsWith(shared)) {
            relative = relative.mid(shared.size());
            targets << QStringLiteral("openweb1024/") + relative
                    << QStringLiteral("openweb800/") + relative;
        } else {
            targets << relative;
        }
        for (const QString& name : std::as_const(targets)) {
            const QString target = QDir(path).filePath(name);
            // An existing target is skipped whatever its content, so the user's copy survives
            // later calls.
            if (QFileInfo::exists(target)) {
                continue;
            }
            // The parent folders of a nested file must exist before QFile::copy, which does not
            // create them.
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (QFile::copy(source, target)) {
                // Copies out of the resource system are read-only; the user
                // owns these files and may change them.
                QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            }
        }
    }
}
