/*
 * Runs the backup utility from the command line. Action flags are tried in a fixed order (backup,
 * list, verify, restore), and only the first one present is carried out. All the work goes through
 * a BackupStore on the home folder named by --home, or the usual one. Any AppError becomes one
 * line on err with status 1.
 */
#include "core/BackupCommand.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include "core/AppError.h"
#include "core/BackupStore.h"
#include "core/HomeFolder.h"

namespace {

const QStringList kActions = {QStringLiteral("--backup"), QStringLiteral("--list"),
                              QStringLiteral("--verify"), QStringLiteral("--restore")};

// Returns the argument after the first occurrence of the option, or empty when the option is
// missing or comes last; for {"--home"} alone the result is empty.
QString OptionValue(const QStringList& arguments, const QString& option) {
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

// A name that is absolute, or that exists relative to the working directory, is used as given. Any
// other name is taken as a file in the backups folder.
QString BackupPath(const BackupStore& store, const QString& file) {
    if (QFileInfo(file).isAbsolute() || QFileInfo::exists(file)) {
        return QFileInfo(file).absoluteFilePath();
    }
    return QDir(store.Folder()).filePath(file);
}

}  // namespace

bool BackupCommand::IsHeadless(const QStringList& arguments) {
    for (const QString& action : kActions) {
        if (arguments.contains(action)) {
            return true;
        }
    }
    return false;
}

QString BackupCommand::HomeFolderFor(const QStringList& arguments) {
    const QString home = OptionValue(arguments, QStringLiteral("--home"));
    return home.isEmpty() ? HomeFolder::Resolve() : QDir(home).absolutePath();
}

int BackupCommand::Run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    BackupStore store(HomeFolderFor(arguments));
    try {
        if (arguments.contains(QStringLiteral("--backup"))) {
            out << QDir::toNativeSeparators(store.Backup()) << Qt::endl;
            return 0;
        }
        if (arguments.contains(QStringLiteral("--list"))) {
            for (const BackupStore::Entry& e : store.List()) {
                // Writes one tab-separated line per backup, newest first as List sorts them: the
                // time taken, the size in bytes, the item count or "unreadable", the kind and the
                // path.
                out << e.taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) << '\t' << e.size
                    << '\t'
                    << (e.items < 0 ? QStringLiteral("unreadable") : QString::number(e.items))
                    << '\t'
                    << (e.kind == BackupStore::Kind::Automatic ? QStringLiteral("automatic")
                                                               : QStringLiteral("manual"))
                    << '\t' << QDir::toNativeSeparators(e.path) << Qt::endl;
            }
            return 0;
        }
        for (const QString& action : {QStringLiteral("--verify"), QStringLiteral("--restore")}) {
            if (!arguments.contains(action)) {
                continue;
            }
            const QString file = OptionValue(arguments, action);
            // A value that begins with "--" is the next option, so "--verify --home x" counts as a
            // missing file.
            if (file.isEmpty() || file.startsWith(QStringLiteral("--"))) {
                err << action << " needs the backup file to use." << Qt::endl;
                return 2;
            }
            const QString path = BackupPath(store, file);
            if (action == QStringLiteral("--verify")) {
                const DatabaseCheck::Result check = BackupStore::Verify(path);
                (check.Ok() ? out : err)
                    << (check.Ok() ? QStringLiteral("ok") : check.text) << Qt::endl;
                return check.Ok() ? 0 : 1;
            }
            // Restore verifies the file and takes the instance lock itself. An empty result means
            // there was no current database to set aside.
            const QString aside = store.Restore(path);
            out << "restored " << QDir::toNativeSeparators(path);
            if (!aside.isEmpty()) {
                out << "; the database it replaced was kept as " << QDir::toNativeSeparators(aside);
            }
            out << Qt::endl;
            return 0;
        }
    } catch (const AppError& e) {
        err << e.Text() << Qt::endl;
        return 1;
    }
    // Reached only when no action flag is present.
    err << "Usage: GMKBackKVRN [--home DIR] --backup | --list | --verify FILE | --restore FILE"
        << Qt::endl;
    return 2;
}
