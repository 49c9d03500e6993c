#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

#include "core/Connection.h"
#include "core/modDatabase.h"

// Database files as users end up with them: written by the program (so in
// write-ahead-log mode), filled with items, then changed behind its back.

// Makes a database at path holding `items` items of the layouts collection,
// closed cleanly so that everything is in the one file.
inline void MakeDatabase(const QString& path, int items) {
    auto db = OpenDatabaseFile(path);
    db->Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO Items (CollectionID, Title, GeneralNotes) "
        "SELECT 14, 'Item ' || i, printf('%.200c', 'n') FROM n",
        {items});
}

// Runs statements on a closed database file, as another tool would.
inline void Tamper(const QString& path, const QString& script) {
    Connection db;
    db.Open(path, Connection::OpenMode::ReadWrite);
    db.ExecuteScript(script);
}

// Overwrites the page-type byte of the first page of `table`, as a bad disk
// block would.
inline void DamageTable(const QString& path, const QString& table) {
    qint64 page = 0;
    qint64 pageSize = 0;
    {
        Connection db;
        db.Open(path, Connection::OpenMode::Immutable);
        page = db.Scalar("SELECT rootpage FROM sqlite_schema WHERE name = ?", {table}).toLongLong();
        pageSize = db.Scalar("PRAGMA page_size").toLongLong();
    }
    QFile file(path);
    if (file.open(QIODevice::ReadWrite) && file.seek((page - 1) * pageSize)) {
        file.write(QByteArray(16, '\x7f'));
    }
}

// Changes one stored value in place without touching the page structure, so
// that only matching the table against its indexes can tell.
inline void ChangeStoredBytes(const QString& path, const QByteArray& from, const QByteArray& to) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        return;
    }
    QByteArray bytes = file.readAll();
    const qsizetype at = bytes.indexOf(from);
    if (at >= 0 && file.seek(at)) {
        file.write(to);
    }
}

// Every file of a folder with a digest of its contents, to show that nothing
// was made, removed or changed. The instance lock is left out: it belongs to
// the run, not to the folder.
inline QMap<QString, QByteArray> FolderSnapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (name == "gaugemark.lock") {
            continue;
        }
        QFile file(dir.filePath(name));
        files.insert(name,
                     file.open(QIODevice::ReadOnly)
                         ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                         : QByteArray("unreadable"));
    }
    return files;
}
