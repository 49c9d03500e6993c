#include "core/modDatabase.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/AppError.h"
#include "core/AppState.h"
#include "core/CloseMark.h"
#include "core/Connection.h"
#include "core/DatabaseCheck.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "core/SafeFile.h"
#include "core/Schema.h"

namespace {

const char kModule[] = "modDatabase";

const char* const kColourColumns[] = {
    "Scheme",    "PageColor",   "SectionColor",    "SectionApplyColor", "ScrollerColor",
    "FormColor", "S_BackColor", "S_ItemBackColor", "S_TextColor",       "S_BorderColor"};

// Column names cannot be bound, so only names the System table really has
// ever reach the statement text.
QString CheckedSystemColumn(Connection& db, const QString& column) {
    const QVariant name = db.Scalar(
        QStringLiteral("SELECT name FROM pragma_table_info('System') WHERE name = ?"), {column});
    if (name.isNull()) {
        throw AppError(3265, QStringLiteral("Database"),
                       QStringLiteral("No column named '%1' in System").arg(column));
    }
    return name.toString();
}

void RemoveDatabaseFiles(const QString& path) {
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    QFile::remove(path + QStringLiteral("-journal"));
}

void UseSafeJournal(Connection& db) {
    db.ExecuteScript(QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"));
}

}  // namespace

QString ProviderNameFor(const QString& commandLine) {
    bool numeric = false;
    const double value = commandLine.trimmed().toDouble(&numeric);
    if (numeric && value == 35.0) {
        return QStringLiteral("Microsoft.Jet.OLEDB.3.5");
    }
    if (numeric && value == 351.0) {
        return QStringLiteral("Microsoft.Jet.OLEDB.3.51");
    }
    return QStringLiteral("Microsoft.Jet.OLEDB.4.0");
}

void SetADOProvider(const QString& commandLine) {
    App().ProviderName = ProviderNameFor(commandLine);
}

std::unique_ptr<Connection> OpenDatabaseFile(const QString& path,
                                             const Schema::Progress& progress) {
    if (!QFileInfo::exists(path)) {
        CreateDatabaseFile(path);
    }
    // Look before touching: the check reads without changing anything, so a
    // refused file and its folder stay exactly as they were.
    const DatabaseCheck::Result check =
        DatabaseCheck::Inspect(path, CloseMark::Matches(path) ? DatabaseCheck::Depth::Quick
                                                              : DatabaseCheck::Depth::Thorough);
    if (!check.Ok()) {
        throw AppError(check.verdict == DatabaseCheck::Verdict::Damaged ? AppError::kDatabaseDamaged
                                                                        : AppError::kDatabase,
                       QStringLiteral("Database"), check.text);
    }
    auto db = std::make_unique<Connection>();
    db->Open(path, Connection::OpenMode::ReadWrite);
    try {
        // Another program holding the file would otherwise let the main
        // window open and fail on the first write.
        db->ExecuteScript(QStringLiteral("BEGIN IMMEDIATE; ROLLBACK;"));
    } catch (const AppError&) {
        const int code = db->LastErrorCode();
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
            db->Close();
            throw AppError::Database(DatabaseCheck::InUseText(path));
        }
        throw;
    }
    UseSafeJournal(*db);
    Schema::Upgrade(*db, progress);
    CloseMark::Clear(path);
    return db;
}

void CreateDatabaseFile(const QString& path) {
    // Built under a name of its own and renamed into place once complete, so
    // a start killed at any moment leaves either no database or a whole one.
    const QString building = path + QStringLiteral(".creating");
    RemoveDatabaseFiles(building);
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        // Created owner-only before the engine sees it; the engine gives its
        // journal files the same permissions.
        QFile file(building);
        if (!file.open(QIODevice::NewOnly | QIODevice::WriteOnly)) {
            throw AppError::Database(file.errorString() + QStringLiteral(": ") + building);
        }
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    try {
        Connection db;
        db.Open(building, Connection::OpenMode::ReadWrite);
        db.ExecuteScript(
            QStringLiteral("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;"));
        Schema::Upgrade(db);
        // The log mode is kept in the file; closing folds everything back
        // into the one file before it is moved.
        UseSafeJournal(db);
        db.Close();
        SafeFile::Sync(building);
        if (!SafeFile::MoveNoReplace(building, path)) {
            throw AppError::Database(
                QStringLiteral("The new database could not be moved into place: %1").arg(path));
        }
    } catch (...) {
        RemoveDatabaseFiles(building);
        throw;
    }
}

bool OpenChattelsConnection(int* failure, const Schema::Progress& progress) {
    TraceEntry(QString::fromLatin1(kModule), QStringLiteral("OpenChattelsConnection"));
    if (failure) {
        *failure = 0;
    }
    try {
        App().ChattelsConnection =
            OpenDatabaseFile(QDir(App().HomeFolder).filePath(kDatabaseFileName), progress);
        return true;
    } catch (const AppError& e) {
        App().ChattelsConnection.reset();
        if (failure) {
            *failure = e.Number();
        }
        MessageService::Instance().Notify(QStringLiteral("Database Error"), e.Text(),
                                          MessagePresenter::Icon::Critical);
    } catch (const std::exception& e) {
        App().ChattelsConnection.reset();
        MessageService::Instance().Notify(QStringLiteral("Database Error"),
                                          QString::fromLocal8Bit(e.what()),
                                          MessagePresenter::Icon::Critical);
    }
    return false;
}

QVariant SystemValue(bool update, const QString& column, const QVariant& value) {
    Connection& db = App().Db();
    const QString name = CheckedSystemColumn(db, column);
    if (update) {
        // Written as text, as the settings row always has been; the column's
        // affinity turns numbers back into numbers.
        db.Execute(QStringLiteral("UPDATE System SET [%1] = ? WHERE CollectionID = ?").arg(name),
                   {value.isNull() ? QVariant(QString()) : QVariant(value.toString()),
                    App().CurrentCollectionID});
        return QVariant(QString());
    }
    Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT [%1] FROM System WHERE CollectionID = ?").arg(name),
                         {App().CurrentCollectionID});
    const QVariant result = rs.Field(0);
    if (result.isNull() &&
        name.compare(QStringLiteral("SubTitleField"), Qt::CaseInsensitive) == 0) {
        return QVariant(QString());
    }
    return result;
}

bool BoldTitleValue(bool update, bool value) {
    Connection& db = App().Db();
    if (update) {
        db.Execute(QStringLiteral("UPDATE System SET BoldTitle = ? WHERE CollectionID = ?"),
                   {value ? 1 : 0, App().CurrentCollectionID});
        return value;
    }
    Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT BoldTitle FROM System WHERE CollectionID = ?"),
                         {App().CurrentCollectionID});
    return rs.Field(QStringLiteral("BoldTitle")).toBool();
}

QString SystemColor(bool update, int colour, const QString& value) {
    if (colour < 1 || colour > 10) {
        throw AppError(5, QStringLiteral("Gaugemark"),
                       QStringLiteral("Invalid procedure call or argument"));
    }
    const QString column = QString::fromLatin1(kColourColumns[colour - 1]);
    Connection& db = App().Db();
    // The colour scheme is global: it lives on the template row.
    if (update) {
        db.Execute(QStringLiteral("UPDATE System SET %1 = ? WHERE CollectionID = 0").arg(column),
                   {value});
        return value;
    }
    Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT %1 FROM System WHERE CollectionID = 0").arg(column));
    return rs.Field(0).toString();
}

void ApplyDataFixups() {
    if (!App().HasDb()) {
        return;
    }
    Connection& db = App().Db();
    const QString fixups[] = {
        QStringLiteral("UPDATE ContactDetails SET Name = 'Quillmere Software' "
                       "WHERE Name = 'Varnholt Management Systems Ltd'"),
        QStringLiteral("UPDATE Captions SET Caption = 'Gauge' WHERE Caption = 'Guage'"),
    };
    for (const QString& sql : fixups) {
        try {
            db.Execute(sql);
        } catch (...) {
            // A database without these tables still starts.
        }
    }
}
