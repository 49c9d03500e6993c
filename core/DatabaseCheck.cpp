/*
 * Decides whether a database file may be used. Inspect opens a throwaway connection, immutable
 * unless a log holds data, and hands it to Examine. Examine runs its checks in a fixed order and
 * returns the first failure: emptiness and application id, version range, page check, required
 * tables and views, then template rows. Any exception from opening or reading is turned into a
 * verdict by Classify, using the connection's primary result code. A shared index file that exists
 * only because of this read is removed afterwards.
 */
#include "core/DatabaseCheck.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "core/AppError.h"
#include "core/Connection.h"
#include "core/Schema.h"

namespace {

// Tables and stored queries that windows read without asking first. The
// contacts and captions tables are left out: a file without them has always
// started, and their fix-ups tolerate their absence.
const char* const kRequiredTables[] = {
    "System",    "Items",         "Artists",          "Category",       "SubCategory",
    "Medium",    "Location",      "Collections",      "HTMLFields",     "Photographs",
    "Documents", "Clips",         "ValuationHistory", "ValuationTypes", "CostSchedule",
    "Reminders", "ContactGroups", "LayoutItems",      "SpottingItems"};
// Names are compared against sqlite_schema without regard to case.
const char* const kRequiredViews[] = {
    "ItemLibrary", "DefaultPhotos", "Report_Present_Valuations", "Report_ValuationDetail",
    "HTMLLinks",   "ItemsMain"};
// Collections whose caption sets new collections are made from.
const int kCaptionTemplates[] = {0, 2, 3, 4, 5};

using Verdict = DatabaseCheck::Verdict;
using Result = DatabaseCheck::Result;

Result Refuse(Verdict verdict, const QString& text) {
    return Result{verdict, text};
}

QString Damaged(const QString& shown, const QString& what) {
    return QStringLiteral("The file %1 is damaged: %2.").arg(shown, what);
}

// What an engine failure while reading says about the file.
Result Classify(int code, const QString& shown, const QString& path, const QString& message) {
    // The code is the primary result code, so extended codes such as SQLITE_BUSY_RECOVERY arrive
    // here as SQLITE_BUSY. Any code not listed counts as damage and carries the engine's message.
    switch (code) {
        case SQLITE_NOTADB:
            // Where our database should be, contents that are no database at
            // all are a damaged file (a backup may bring it back).
            return Refuse(Verdict::Damaged,
                          QStringLiteral("The file %1 is not a Gaugemark database: its contents "
                                         "cannot be read as a database.")
                              .arg(shown));
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Refuse(Verdict::InUse, DatabaseCheck::InUseText(path));
        // This case also covers an open that failed before any handle existed, since LastErrorCode
        // then reports SQLITE_CANTOPEN.
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return Refuse(
                Verdict::Unreadable,
                QStringLiteral("The file %1 could not be opened: %2").arg(shown, message));
        default:
            return Refuse(Verdict::Damaged, Damaged(shown, message));
    }
}

Result Examine(Connection& db, const QString& shown, DatabaseCheck::Depth depth) {
    // An id of 0 together with an empty schema means the file is empty; a zero-length file opens
    // this way. An id of 0 with any schema objects falls through to NotOurs.
    const int applicationId = db.Scalar(QStringLiteral("PRAGMA application_id")).toInt();
    if (applicationId == 0 &&
        db.Scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_schema")).toInt() == 0) {
        return Refuse(
            Verdict::Damaged,
            QStringLiteral("The file %1 is empty: it holds no Gaugemark catalogue.").arg(shown));
    }
    if (applicationId != Schema::kApplicationId) {
        return Refuse(Verdict::NotOurs,
                      QStringLiteral("The file %1 is not a Gaugemark database.").arg(shown));
    }
    // Only versions from 1 up to LatestVersion pass. With a latest version of 12, a file at 13 is
    // refused with both numbers named.
    const int version = db.Scalar(QStringLiteral("PRAGMA user_version")).toInt();
    if (version > Schema::LatestVersion()) {
        return Refuse(Verdict::WrongVersion,
                      QStringLiteral("The file %1 was written by a newer version of Gaugemark "
                                     "(database version %2; this version reads up to %3).")
                          .arg(shown)
                          .arg(version)
                          .arg(Schema::LatestVersion()));
    }
    if (version < 1) {
        return Refuse(Verdict::WrongVersion,
                      QStringLiteral("The file %1 has database version %2, which no version of "
                                     "Gaugemark writes (this version reads 1 to %3).")
                          .arg(shown)
                          .arg(version)
                          .arg(Schema::LatestVersion()));
    }
    const QString check = db.Scalar(depth == DatabaseCheck::Depth::Thorough
                                        ? QStringLiteral("PRAGMA integrity_check(1)")
                                        : QStringLiteral("PRAGMA quick_check(1)"))
                              .toString();
    if (check != QStringLiteral("ok")) {
        return Refuse(Verdict::Damaged, Damaged(shown, check));
    }
    // Names are lowercased because SQLite names ignore case, so a table stored as "items"
    // satisfies "Items".
    QSet<QString> tables;
    QSet<QString> views;
    for (Recordset rs = db.OpenRecordset(QStringLiteral(
             "SELECT type, name FROM sqlite_schema WHERE type IN ('table', 'view')"));
         !rs.AtEnd(); rs.MoveNext()) {
        (rs.Field(0).toString() == QStringLiteral("view") ? views : tables)
            .insert(rs.Field(1).toString().toLower());
    }
    for (const char* name : kRequiredTables) {
        if (!tables.contains(QString::fromLatin1(name).toLower())) {
            return Refuse(
                Verdict::Damaged,
                Damaged(shown,
                        QStringLiteral("the table %1 is missing").arg(QString::fromLatin1(name))));
        }
    }
    for (const char* name : kRequiredViews) {
        if (!views.contains(QString::fromLatin1(name).toLower())) {
            return Refuse(Verdict::Damaged,
                          Damaged(shown, QStringLiteral("the stored query %1 is missing")
                                             .arg(QString::fromLatin1(name))));
        }
    }
    if (db.Scalar(QStringLiteral("SELECT COUNT(*) FROM System WHERE CollectionID = 0")).toInt() ==
        0) {
        return Refuse(Verdict::Damaged,
                      Damaged(shown, QStringLiteral("the settings template row is missing")));
    }
    // Captions is checked only when it exists. Each of collections 0, 2, 3, 4 and 5 then needs at
    // least one row.
    if (tables.contains(QStringLiteral("captions"))) {
        for (int id : kCaptionTemplates) {
            if (db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Captions WHERE CollectionID = ?"),
                          {id})
                    .toInt() == 0) {
                return Refuse(Verdict::Damaged,
                              Damaged(shown, QStringLiteral("the caption template of collection "
                                                            "type %1 is missing")
                                                 .arg(id)));
            }
        }
    }
    // A default Result is Good with empty text.
    return Result{};
}

}  // namespace

QString DatabaseCheck::InUseText(const QString& path) {
    return QStringLiteral(
               "The file %1 is in use by another program. Close that program and "
               "start Gaugemark again.")
        .arg(QDir::toNativeSeparators(path));
}

DatabaseCheck::Result DatabaseCheck::Inspect(const QString& path, Depth depth) {
    const QString shown = QDir::toNativeSeparators(path);
    const QString shm = path + QStringLiteral("-shm");
    // This is recorded before opening, so only an index file made by this probe is removed.
    const bool hadShm = QFileInfo::exists(shm);
    // Work committed by a run that never closed may still sit in the log
    // beside the file; only then is the log read, and only then does the
    // engine need its shared index. Otherwise the main file alone is read and
    // nothing beside it is made.
    const bool logHasData = QFileInfo(path + QStringLiteral("-wal")).size() > 0;
    Result result;
    {
        Connection probe;
        try {
            probe.Open(path, logHasData ? Connection::OpenMode::ReadOnly
                                        : Connection::OpenMode::Immutable);
            result = Examine(probe, shown, depth);
        } catch (const AppError& e) {
            // The code is read while the probe still exists. When Open itself failed no handle was
            // set, so it reads SQLITE_CANTOPEN and the verdict is Unreadable.
            result = Classify(probe.LastErrorCode(), shown, path, e.Text());
        }
    }
    if (!hadShm && logHasData) {
        QFile::remove(shm);
    }
    return result;
}
