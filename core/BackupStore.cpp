/*
 * Keeps dated copies of the database in a backups folder under the home folder, and brings one
 * back. Backup copies a live connection, or the file on disk, page by page into a ".partial" file,
 * checks it and then renames it into place. List reads the folder back into entries, and
 * NewestGood, Surplus and Thin build on that list. Restore checks the chosen file and takes the
 * instance lock unless the caller holds it. It then lands a checked copy beside the database,
 * keeps the old database under a new name and moves the copy over it.
 */
#include "core/BackupStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QThread>
#include <algorithm>

#include "core/AppError.h"
#include "core/Connection.h"
#include "core/DateText.h"
#include "core/HomeFolder.h"
#include "core/InstanceLock.h"
#include "core/SafeFile.h"
#include "core/modDatabase.h"

namespace {

// Names the files and parses them back in List, so the writing and reading sides must use the same
// format.
const QString kStampFormat = QStringLiteral("yyyyMMdd-HHmmss");
const QString kManualPrefix = QStringLiteral("objects-");
const QString kAutomaticPrefix = QStringLiteral("auto-");
const QString kExtension = QStringLiteral(".tda");
// Pages copied between progress reports.
constexpr int kPagesPerStep = 1024;

// Removes the file together with any log, shared-memory or journal file of the same name, so
// nothing left over sits beside a later file of that name.
void RemoveWithCompanions(const QString& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        QFile::remove(path + QString::fromLatin1(suffix));
    }
}

// With a handle, the engine's last message for it is used; without one, the generic text for the
// result code.
QString EngineText(sqlite3* db, int rc) {
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
}

// Copies every page of `source` into `target` in steps, waiting out a writer
// that holds the file for a moment.
void CopyPages(sqlite3* source, Connection& target, const std::function<void(int)>& progress) {
    // When the start fails, its reason is left on the target handle, so the message is read there.
    sqlite3_backup* copy = sqlite3_backup_init(target.Handle(), "main", source, "main");
    if (!copy) {
        throw AppError::Database(EngineText(target.Handle(), SQLITE_ERROR));
    }
    int rc = SQLITE_OK;
    int busyRounds = 0;
    // Each step copies up to kPagesPerStep pages. Busy or locked answers are retried every 50 ms
    // and the copy gives up after 100 such rounds, about five seconds. Any other error ends the
    // loop at once.
    while ((rc = sqlite3_backup_step(copy, kPagesPerStep)) != SQLITE_DONE) {
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            if (++busyRounds > 100) {
                break;
            }
            QThread::msleep(50);
            continue;
        }
        if (rc != SQLITE_OK) {
            break;
        }
        const int total = sqlite3_backup_pagecount(copy);
        if (progress && total > 0) {
            // Reports the percentage copied so far; with 4000 pages and 3000 remaining it reports
            // 100 * 1000 / 4000 = 25.
            progress(100 * (total - sqlite3_backup_remaining(copy)) / total);
        }
    }
    // Finish runs on every path, so the backup object is released before any throw; rc still holds
    // the last step's result, which decides success.
    sqlite3_backup_finish(copy);
    if (rc != SQLITE_DONE) {
        throw AppError::Database(
            QStringLiteral("The database could not be copied: %1").arg(EngineText(source, rc)));
    }
    // On success a final 100 is always reported, even when the first step finished the copy and
    // the loop made no report.
    if (progress) {
        progress(100);
    }
}

// Opens the file in Immutable mode and counts the Items rows. Any AppError, such as a file that is
// no database or has no Items table, yields -1, which List shows as unreadable and NewestGood
// skips.
int CountItems(const QString& path) {
    try {
        Connection db;
        db.Open(path, Connection::OpenMode::Immutable);
        return db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Items")).toInt();
    } catch (const AppError&) {
        return -1;
    }
}

}  // namespace

BackupStore::BackupStore(const QString& homeFolder) : home_(homeFolder) {}

QString BackupStore::Folder() const {
    return QDir(home_).filePath(QStringLiteral("backups"));
}

QString BackupStore::DatabasePath() const {
    return QDir(home_).filePath(kDatabaseFileName);
}

QString BackupStore::Backup(Kind kind, Connection* live, const std::function<void(int)>& progress) {
    if (!live && !QFileInfo::exists(DatabasePath())) {
        throw AppError::Database(QStringLiteral("There is no database to back up at %1.")
                                     .arg(QDir::toNativeSeparators(DatabasePath())));
    }
    if (!HomeFolder::Ensure(Folder())) {
        throw AppError::Database(QStringLiteral("The folder %1 could not be created.")
                                     .arg(QDir::toNativeSeparators(Folder())));
    }
    const QString stem = (kind == Kind::Automatic ? kAutomaticPrefix : kManualPrefix) +
                         QDateTime::currentDateTime().toString(kStampFormat);
    QString target = QDir(Folder()).filePath(stem + kExtension);
    // Two backups taken in the same second get -2, -3 and so on before the extension, a form the
    // List pattern still accepts.
    for (int n = 2; QFileInfo::exists(target); ++n) {
        target =
            QDir(Folder()).filePath(QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(kExtension));
    }
    // Written under a name of its own and renamed when whole, so an
    // interrupted backup is never listed.
    const QString partial = target + QStringLiteral(".partial");
    // Clears leftovers of an earlier interrupted attempt under the same partial name.
    RemoveWithCompanions(partial);
    try {
        Connection copy;
        copy.Open(partial, Connection::OpenMode::Create);
        // Limits the file to owner read and write, since the copy holds the whole database.
        QFile::setPermissions(partial, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (live) {
            CopyPages(live->Handle(), copy, progress);
        } else {
            Connection source;
            // Opened for writing only so that closing tidies the log away
            // again; nothing is written.
            source.Open(DatabasePath(), Connection::OpenMode::ReadWrite);
            CopyPages(source.Handle(), copy, progress);
        }
        // A backup is one self-contained file that can be copied anywhere.
        copy.ExecuteScript(QStringLiteral("PRAGMA journal_mode = DELETE"));
        // quick_check(1) returns "ok" or the first problem it finds, so a damaged source is caught
        // before its copy is kept.
        const QString check = copy.Scalar(QStringLiteral("PRAGMA quick_check(1)")).toString();
        if (check != QStringLiteral("ok")) {
            throw AppError::Database(
                QStringLiteral("The database is damaged (%1); no backup was kept.").arg(check));
        }
        // Closed before syncing and renaming, so every page is on disk under the partial name
        // first.
        copy.Close();
        SafeFile::Sync(partial);
        if (!SafeFile::MoveNoReplace(partial, target)) {
            throw AppError::Database(QStringLiteral("The backup could not be saved as %1.")
                                         .arg(QDir::toNativeSeparators(target)));
        }
    } catch (...) {
        // Any failure, including the damage check or the rename, removes the partial file and its
        // companions and passes the same error on.
        RemoveWithCompanions(partial);
        throw;
    }
    return target;
}

QList<BackupStore::Entry> BackupStore::List() const {
    // Matches the names Backup writes, including the optional counter. Other .tda files still
    // appear in the list, as manual backups dated by their modification time.
    static const QRegularExpression pattern(
        QStringLiteral("^(objects|auto)-(\\d{8}-\\d{6})(?:-\\d+)?\\.tda$"));
    QList<Entry> entries;
    const QDir dir(Folder());
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.tda")}, QDir::Files)) {
        const QRegularExpressionMatch match = pattern.match(info.fileName());
        Entry entry;
        entry.path = info.absoluteFilePath();
        entry.name = info.fileName();
        entry.size = info.size();
        entry.kind = match.hasMatch() && match.captured(1) == QStringLiteral("auto")
                         ? Kind::Automatic
                         : Kind::Manual;
        entry.taken =
            match.hasMatch() ? QDateTime::fromString(match.captured(2), kStampFormat) : QDateTime();
        if (!entry.taken.isValid()) {
            entry.taken = info.lastModified();
        }
        // A value of -1 marks a file that could not be read as a database with an Items table.
        entry.items = CountItems(entry.path);
        entries.append(entry);
    }
    // Newest first; backups with equal times are ordered by name descending, so their order does
    // not depend on the order the folder returns them in.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.taken != b.taken ? a.taken > b.taken : a.name > b.name;
    });
    return entries;
}

DatabaseCheck::Result BackupStore::Verify(const QString& backup) {
    if (!QFileInfo(backup).isFile()) {
        return {
            DatabaseCheck::Verdict::Unreadable,
            QStringLiteral("The file %1 does not exist.").arg(QDir::toNativeSeparators(backup))};
    }
    return DatabaseCheck::Inspect(backup, DatabaseCheck::Depth::Thorough);
}

// Walks List's newest-first order and returns the first backup that could be counted and passes a
// thorough check. Returns nullopt when none does, including when the folder is empty.
std::optional<BackupStore::Entry> BackupStore::NewestGood() const {
    for (const Entry& entry : List()) {
        if (entry.items >= 0 && Verify(entry.path).Ok()) {
            return entry;
        }
    }
    return std::nullopt;
}

QString BackupStore::Restore(const QString& backup, bool callerHoldsLock) {
    // Checked before any lock is taken or file touched, so a bad choice changes nothing.
    const DatabaseCheck::Result check = Verify(backup);
    if (!check.Ok()) {
        throw AppError::Database(
            QStringLiteral("This backup cannot be restored. %1").arg(check.text));
    }
    InstanceLock lock(home_);
    if (!callerHoldsLock) {
        // Waits up to lockWaitMs_ for the lock. A running copy of the program, or a lock file that
        // cannot be made, stops the restore before any file is touched.
        switch (lock.Acquire(lockWaitMs_)) {
            case InstanceLock::Outcome::Acquired:
                break;
            case InstanceLock::Outcome::HeldByLiveProcess:
                throw AppError::Database(QStringLiteral(
                    "Gaugemark is still running. Close it, then restore the backup."));
            case InstanceLock::Outcome::Failed:
                throw AppError::Database(
                    QStringLiteral("The lock file %1 could not be made: %2.")
                        .arg(QDir::toNativeSeparators(lock.Path()), lock.ErrorText()));
        }
    }
    const QString database = DatabasePath();
    // The backup is first staged beside the database under a temporary name, so the last step is a
    // move within one folder.
    const QString incoming = database + QStringLiteral(".restoring");
    RemoveWithCompanions(incoming);
    if (!QFile::copy(backup, incoming)) {
        throw AppError::Database(QStringLiteral("The backup could not be copied to %1.")
                                     .arg(QDir::toNativeSeparators(incoming)));
    }
    QFile::setPermissions(incoming, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    SafeFile::Sync(incoming);
    // Checked again where it lands: a bad write shows now, not at the next start.
    const DatabaseCheck::Result copied =
        DatabaseCheck::Inspect(incoming, DatabaseCheck::Depth::Thorough);
    if (!copied.Ok()) {
        RemoveWithCompanions(incoming);
        throw AppError::Database(
            QStringLiteral("The restored copy failed its check. %1").arg(copied.text));
    }

    // Stays empty when there was no database to replace; Run mentions the kept file only when this
    // is set.
    QString aside;
    if (QFileInfo::exists(database)) {
        const QString stem = QStringLiteral("objects-before-restore-") +
                             QDateTime::currentDateTime().toString(kStampFormat);
        aside = QDir(home_).filePath(stem + kExtension);
        for (int n = 2; QFileInfo::exists(aside); ++n) {
            aside =
                QDir(home_).filePath(QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(kExtension));
        }
        // A second name for the same file: the database never goes missing,
        // and the old contents stay whole under the new name.
        if (::link(QFile::encodeName(database).constData(), QFile::encodeName(aside).constData()) !=
                0 &&
            !QFile::copy(database, aside)) {
            // Reached only when both the second name and a plain copy failed; the staged copy is
            // removed and the current database is left as it was.
            RemoveWithCompanions(incoming);
            throw AppError::Database(QStringLiteral("The current database could not be kept as %1.")
                                         .arg(QDir::toNativeSeparators(aside)));
        }
        // Work still in the old file's log belongs to the old file: it goes
        // with it, so it can neither be lost nor replayed onto the restored one.
        const QString log = database + QStringLiteral("-wal");
        if (QFileInfo::exists(log)) {
            SafeFile::MoveReplacing(log, aside + QStringLiteral("-wal"));
        }
        // The shared-memory file is removed rather than kept, since the log it goes with has moved
        // to the kept copy.
        QFile::remove(database + QStringLiteral("-shm"));
    }
    // Done last, after the old contents are kept under the new name, so an earlier failure leaves
    // the database file itself in place.
    SafeFile::MoveReplacing(incoming, database);
    return aside;
}

// Applies retention to automatic backups only. The newest backup in each of the 7 most recent
// days, 4 weeks and 12 months that have backups is kept, and one backup may count for several of
// these. Every other automatic name is returned, and manual backups are never returned.
QStringList BackupStore::Surplus(const QList<Entry>& entries) {
    QList<Entry> automatic;
    for (const Entry& e : entries) {
        if (e.kind == Kind::Automatic) {
            automatic.append(e);
        }
    }
    std::sort(automatic.begin(), automatic.end(),
              [](const Entry& a, const Entry& b) { return a.taken > b.taken; });
    QSet<QString> keep;
    // Newest first, so the first backup seen in a period is the one kept.
    const auto keepNewestPer = [&](int periods, const std::function<qint64(const QDate&)>& key) {
        QSet<qint64> seen;
        for (const Entry& e : std::as_const(automatic)) {
            const qint64 period = key(e.taken.date());
            if (seen.contains(period)) {
                continue;
            }
            // Stops once the number of distinct periods is reached; with backups on 9 different
            // days, the daily pass keeps only the newest of the 7 most recent days.
            if (seen.size() == periods) {
                break;
            }
            seen.insert(period);
            keep.insert(e.name);
        }
    };
    keepNewestPer(7, [](const QDate& d) { return d.toJulianDay(); });
    keepNewestPer(4, [](const QDate& d) {
        int year = 0;
        // Uses the ISO year of the week, so days at a year's edge are grouped with the year that
        // owns the week; week 3 of year Y becomes Y * 100 + 3.
        const int week = d.weekNumber(&year);
        return qint64(year) * 100 + week;
    });
    keepNewestPer(12, [](const QDate& d) { return qint64(d.year()) * 100 + d.month(); });
    QStringList surplus;
    for (const Entry& e : std::as_const(automatic)) {
        if (!keep.contains(e.name)) {
            surplus.append(e.name);
        }
    }
    return surplus;
}

QStringList BackupStore::Thin() {
    // Deletes each surplus file; a removal that fails is not reported, and the name is still
    // returned.
    const QStringList surplus = Surplus(List());
    for (const QString& name : surplus) {
        QFile::remove(QDir(Folder()).filePath(name));
    }
    return surplus;
}

// Shows the date in the program's date format and the time in the locale's short form.
QString BackupStore::TakenText(const QDateTime& taken) {
    return FormatDate(taken.date()) + QLatin1Char(' ') +
           QLocale().toString(taken.time(), QLocale::ShortFormat);
}

bool BackupStore::RollingEnabled() const {
    // Read from settings.ini in the backups folder; when there is no file or no key, rolling
    // backups are on.
    return QSettings(QDir(Folder()).filePath(QStringLiteral("settings.ini")), QSettings::IniFormat)
        .value(QStringLiteral("RollingBackups"), true)
        .toBool();
}

void BackupStore::SetRollingEnabled(bool enabled) {
    // Creates the folder first so the settings file can be written in it; sync writes the file at
    // once instead of waiting for the settings object to be destroyed.
    HomeFolder::Ensure(Folder());
    QSettings settings(QDir(Folder()).filePath(QStringLiteral("settings.ini")),
                       QSettings::IniFormat);
    settings.setValue(QStringLiteral("RollingBackups"), enabled);
    settings.sync();
}
