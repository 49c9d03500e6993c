#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/DatabaseCheck.h"

class Connection;

// The copies of the database kept in backups/ under the home folder: made
// with the engine's online copy (so the program may be running), listed,
// checked, thinned, and put back in place of the database without ever
// overwriting a file that has no copy.
class BackupStore {
public:
    enum class Kind { Manual, Automatic };

    struct Entry {
        QString path;
        QString name;
        QDateTime taken;
        qint64 size = 0;
        int items = -1;  // -1: the file could not be read
        Kind kind = Kind::Manual;
    };

    explicit BackupStore(const QString& homeFolder);

    QString Folder() const;
    QString DatabasePath() const;

    // Copies the database into a new dated file and returns its path. With
    // `live`, copies through that open connection (the program's own);
    // otherwise opens the file. A copy that fails its check is not kept.
    // Throws AppError.
    QString Backup(Kind kind = Kind::Manual, Connection* live = nullptr,
                   const std::function<void(int percent)>& progress = {});
    // Newest first.
    QList<Entry> List() const;
    // Reads every page and matches every index (slower than the start-up check).
    static DatabaseCheck::Result Verify(const QString& backup);
    // The newest backup that passes Verify.
    std::optional<Entry> NewestGood() const;
    // Puts a copy of the backup in place of the database. The current file
    // (with its log) is kept aside first and its name returned (empty when
    // there was none); the copy is checked before it is moved into place in
    // one step. Unless the caller already holds the instance lock, waits a
    // little for a closing Gaugemark and refuses while one runs. Throws
    // AppError.
    QString Restore(const QString& backup, bool callerHoldsLock = false);
    // How long Restore waits for a running Gaugemark to close.
    void SetLockWaitMs(int ms) { lockWaitMs_ = ms; }

    // Automatic backups to remove so that the newest of each of the last 7
    // days, 4 weeks and 12 months that have backups remain. Manual backups
    // are never thinned.
    static QStringList Surplus(const QList<Entry>& entries);
    // Removes the surplus; returns the names removed.
    QStringList Thin();

    // When a backup was taken, as the user reads it (four-digit year).
    static QString TakenText(const QDateTime& taken);

    // Whether a backup is taken when the program closes after a change.
    bool RollingEnabled() const;
    void SetRollingEnabled(bool enabled);

private:
    QString home_;
    int lockWaitMs_ = 15000;
};
