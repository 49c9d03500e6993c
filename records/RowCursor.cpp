/*
 * Wraps one prepared SQLite statement: the constructor prepares the SQL and binds every parameter
 * by its QVariant type, Next steps through the rows, and the column readers read the current row.
 * Text from Utf8 is the engine's own buffer for that row. Every engine failure is thrown as a
 * database AppError carrying SQLite's message.
 */
#include "records/RowCursor.h"

#include <sqlite3.h>

#include "core/AppError.h"
#include "core/Connection.h"

RowCursor::RowCursor(Connection& db, const QString& sql, const QVariantList& params) {
    sqlite3* handle = db.Handle();
    if (!handle) {
        // Without an open connection there is nothing to prepare against, so it fails before
        // SQLite is called.
        throw AppError::Database(QStringLiteral("The database is not open."));
    }
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(handle, utf8.constData(), static_cast<int>(utf8.size()), &stmt_,
                           nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
        // On a failed prepare SQLite may still have set stmt_; finalizing it, which does nothing
        // for a null statement, and nulling it leave the destructor nothing to free twice.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw AppError::Database(message);
    }
    // The number of placeholders must equal the number of values: two "?" with three values, or
    // with one, throws before anything runs.
    if (sqlite3_bind_parameter_count(stmt_) != params.size()) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw AppError::Database(
            QStringLiteral("Statement expects other parameters than given: %1").arg(sql));
    }
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        int rc;
        // SQLite parameters count from 1, so list entry i binds to i + 1.
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt_, i + 1);
        } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            rc = sqlite3_bind_double(stmt_, i + 1, v.toDouble());
        } else if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
            const QByteArray text = v.toString().toUtf8();
            rc = sqlite3_bind_text64(stmt_, i + 1, text.constData(),
                                     static_cast<sqlite3_uint64>(text.size()), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
        } else {
            // Anything else that converts to an integer, such as bool or int, is bound as a 64-bit
            // integer; only values with no integer reading fall back to text.
            bool isNumber = false;
            const qlonglong number = v.toLongLong(&isNumber);
            if (isNumber) {
                rc = sqlite3_bind_int64(stmt_, i + 1, number);
            } else {
                const QByteArray text = v.toString().toUtf8();
                rc = sqlite3_bind_text64(stmt_, i + 1, text.constData(),
                                         static_cast<sqlite3_uint64>(text.size()), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
            }
        }
        if (rc != SQLITE_OK) {
            Fail();
        }
    }
}

RowCursor::~RowCursor() {
    sqlite3_finalize(stmt_);
}

void RowCursor::Fail() const {
    // The message comes from the statement's own connection, so it describes the most recent
    // failing call.
    const QString message = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt_)));
    throw AppError::Database(message);
}

bool RowCursor::Next() {
    // SQLITE_ROW means a row is ready and SQLITE_DONE means there are no more; any other code is
    // an error and throws.
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc != SQLITE_DONE) {
        Fail();
    }
    return false;
}

bool RowCursor::IsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

bool RowCursor::IsText(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_TEXT;
}

qint64 RowCursor::Int(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

QByteArrayView RowCursor::Utf8(int column) const {
    // The text pointer is fetched before the byte count, which is the order SQLite asks for. A
    // NULL column gives a null pointer and 0 bytes, so the view is empty.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return QByteArrayView(text, sqlite3_column_bytes(stmt_, column));
}

QVariant RowCursor::Value(int column) const {
    // The QVariant follows the value's storage type in this row, not a declared column type:
    // integer as qlonglong, real as double, text as QString, blob as QByteArray, NULL as an
    // invalid QVariant.
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER:
            return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt_, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(stmt_, column));
        case SQLITE_TEXT:
            return QVariant(QString::fromUtf8(Utf8(column)));
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
            return QVariant(QByteArray(data, sqlite3_column_bytes(stmt_, column)));
        }
        default:
            return QVariant();
    }
}
