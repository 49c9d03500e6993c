/*
 * Wraps one SQLite handle. Open picks flags from the mode, then registers CCur and the text-match
 * functions. Execute, OpenRecordset and Scalar each take a prepared statement from Acquire, which
 * serves it from a cache keyed by SQL text, and check it with Bind. Execute steps the statement to
 * its end and gives it back through Release, which resets it and returns it to the cache.
 * OpenRecordset passes the statement, with its text, to a Recordset. Failures are thrown as
 * AppError carrying the engine's message, and Close finalizes the cached statements before it
 * closes the handle.
 */
#include "core/Connection.h"

#include <sqlite3.h>

#include <QMetaType>
#include <QUrl>

#include "core/AppError.h"
#include "core/TextMatch.h"

namespace {

// Release finalizes a statement instead of caching it once this many are idle.
constexpr int kMaxCachedStatements = 256;

// CCur turns a stored value into a number for numeric ordering. Text that is
// not a number is a type mismatch, as a currency conversion would be.
void CCurFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_value* v = argv[0];
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            sqlite3_result_null(ctx);
            return;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            sqlite3_result_double(ctx, sqlite3_value_double(v));
            return;
        default: {
            const QString text =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v))).trimmed();
            bool ok = false;
            const double d = text.toDouble(&ok);
            if (!ok) {
                sqlite3_result_error(ctx, "Type mismatch", -1);
                return;
            }
            sqlite3_result_double(ctx, d);
        }
    }
}

}  // namespace

Connection::~Connection() {
    Close();
}

// Close runs first, so reopening replaces the old handle. FULLMUTEX makes the engine serialize
// calls across threads.
void Connection::Open(const QString& path, OpenMode mode) {
    Close();
    int flags = SQLITE_OPEN_FULLMUTEX;
    switch (mode) {
        case OpenMode::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case OpenMode::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE;
            break;
        case OpenMode::Create:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        case OpenMode::Immutable:
            flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
            break;
    }
    const QByteArray name = mode == OpenMode::Immutable ? QUrl::fromLocalFile(path).toEncoded() +
                                                              QByteArrayLiteral("?immutable=1")
                                                        : path.toUtf8();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    // A failed open may still have allocated a handle. The message is taken from it when there is
    // one, and it is closed before the throw.
    if (rc != SQLITE_OK) {
        const QString message =
            db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw AppError::Database(message + QStringLiteral(": ") + path);
    }
    db_ = db;
    path_ = path;
    // Extended codes are turned on here, which is why LastErrorCode masks them back down to the
    // primary code.
    sqlite3_extended_result_codes(db_, 1);
    // A locked file is retried for up to two seconds before the call fails with SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_create_function_v2(db_, "CCur", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               &CCurFunction, nullptr, nullptr, nullptr);
    RegisterTextMatch(db_);
}

void Connection::Close() {
    if (!db_) {
        return;
    }
    // Cached statements are finalized first, because sqlite3_close_v2 keeps the handle alive until
    // every statement on it is finalized.
    FinalizeCache();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    // The savepoint count belonged to the closed handle, so it starts again at zero.
    savepointDepth_ = 0;
}

void Connection::FinalizeCache() {
    for (sqlite3_stmt* stmt : std::as_const(idle_)) {
        sqlite3_finalize(stmt);
    }
    idle_.clear();
}

// Throws the engine's last message, or a fixed text when no handle is open. The SQL text is not
// part of the message.
void Connection::Fail(const QString& sql) const {
    QString message =
        db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("The database is not open.");
    Q_UNUSED(sql);
    throw AppError::Database(message);
}

// Statements are prepared with the persistent hint because the cache expects to reuse them. A
// failed prepare finalizes whatever was produced and then throws.
sqlite3_stmt* Connection::Acquire(const QString& sql) {
    if (!db_) {
        Fail(sql);
    }
    // Taking the statement out of the cache means a nested use of the same
    // text (a recordset still open) simply prepares a second one.
    if (sqlite3_stmt* cached = idle_.take(sql)) {
        return cached;
    }
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v3(db_, utf8.constData(), static_cast<int>(utf8.size()),
                           SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        Fail(sql);
    }
    return stmt;
}

// Resetting and clearing the bindings lets a cached statement start fresh. The statement is
// finalized instead when the handle is closed, when its text is already cached (the second copy
// from a nested use), or when the cache is full.
void Connection::Release(const QString& sql, sqlite3_stmt* stmt) {
    if (!stmt) {
        return;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (!db_ || idle_.contains(sql) || idle_.size() >= kMaxCachedStatements) {
        sqlite3_finalize(stmt);
        return;
    }
    idle_.insert(sql, stmt);
}

// The parameter count must match exactly. For "WHERE a = ? AND b = ?" with one value, the text is
// "Statement expects 2 parameters, 1 given". On every failure the statement is released before the
// throw, so it is not lost.
void Connection::Bind(sqlite3_stmt* stmt, const QVariantList& params, const QString& sql) {
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected != params.size()) {
        Release(sql, stmt);
        throw AppError::Database(QStringLiteral("Statement expects %1 parameters, %2 given: %3")
                                     .arg(expected)
                                     .arg(params.size())
                                     .arg(sql));
    }
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        const int index = i + 1;
        int rc = SQLITE_OK;
        // A null variant binds NULL whatever its type.
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, index);
        } else {
            switch (v.typeId()) {
                case QMetaType::Bool:
                    rc = sqlite3_bind_int(stmt, index, v.toBool() ? 1 : 0);
                    break;
                case QMetaType::Int:
                case QMetaType::UInt:
                case QMetaType::LongLong:
                case QMetaType::ULongLong:
                case QMetaType::Short:
                case QMetaType::UShort:
                case QMetaType::Long:
                case QMetaType::ULong:
                    rc = sqlite3_bind_int64(stmt, index, v.toLongLong());
                    break;
                case QMetaType::Double:
                case QMetaType::Float:
                    rc = sqlite3_bind_double(stmt, index, v.toDouble());
                    break;
                // SQLITE_TRANSIENT makes the engine copy the bytes, because the local array dies
                // at the end of this case.
                case QMetaType::QByteArray: {
                    const QByteArray bytes = v.toByteArray();
                    rc = sqlite3_bind_blob64(stmt, index, bytes.constData(),
                                             static_cast<sqlite3_uint64>(bytes.size()),
                                             SQLITE_TRANSIENT);
                    break;
                }
                // Any other type is bound as its string form; a QDate, for example, binds as ISO
                // text such as "2005-04-03".
                default: {
                    const QByteArray text = v.toString().toUtf8();
                    rc = sqlite3_bind_text64(stmt, index, text.constData(),
                                             static_cast<sqlite3_uint64>(text.size()),
                                             SQLITE_TRANSIENT, SQLITE_UTF8);
                }
            }
        }
        if (rc != SQLITE_OK) {
            const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
            Release(sql, stmt);
            throw AppError::Database(message);
        }
    }
}

// Result rows are stepped through and discarded. The return value is sqlite3_changes, the row
// count of the last insert, update or delete on this handle.
int Connection::Execute(const QString& sql, const QVariantList& params) {
    sqlite3_stmt* stmt = Acquire(sql);
    Bind(stmt, params, sql);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        // The message is read before Release, because Release calls reset on the same handle.
        const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
        Release(sql, stmt);
        throw AppError::Database(message);
    }
    Release(sql, stmt);
    return sqlite3_changes(db_);
}

Recordset Connection::OpenRecordset(const QString& sql, const QVariantList& params) {
    sqlite3_stmt* stmt = Acquire(sql);
    Bind(stmt, params, sql);
    return Recordset(this, sql, stmt);
}

// Gives a null variant when there is no row, so a caller's toInt() reads 0.
QVariant Connection::Scalar(const QString& sql, const QVariantList& params) {
    Recordset rs = OpenRecordset(sql, params);
    return rs.AtEnd() ? QVariant() : rs.Field(0);
}

// sqlite3_exec runs each statement in turn, bypassing the cache. Its message is allocated by the
// engine and freed with sqlite3_free.
void Connection::ExecuteScript(const QString& sql) {
    if (!db_) {
        Fail(sql);
    }
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db_));
        sqlite3_free(error);
        throw AppError::Database(message);
    }
}

int Connection::LastErrorCode() const {
    // Masking with 0xff keeps the primary code, so SQLITE_BUSY_SNAPSHOT (517) becomes 5
    // (SQLITE_BUSY). With no handle the result is SQLITE_CANTOPEN.
    return db_ ? (sqlite3_extended_errcode(db_) & 0xff) : SQLITE_CANTOPEN;
}

qint64 Connection::TotalChanges() const {
    return db_ ? sqlite3_total_changes64(db_) : 0;
}

qint64 Connection::LastInsertId() const {
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}
