/*
 * Wraps a prepared SQLite statement as a forward-only cursor. The constructor steps to the first
 * row, MoveNext advances, and atEnd_ turns true when the rows run out. Close hands the statement
 * back to the owning Connection together with its SQL text, and the destructor and move assignment
 * both run Close.
 */
#include "core/Recordset.h"

#include <sqlite3.h>

#include "core/AppError.h"
#include "core/Connection.h"

Recordset::Recordset(Connection* owner, QString sql, sqlite3_stmt* stmt)
    : owner_(owner), sql_(std::move(sql)), stmt_(stmt), atEnd_(false) {
    // Stepping here makes the first row readable at once. An empty result starts at the end, and a
    // failed step throws from the constructor after the statement has been handed back.
    Step();
}

Recordset::Recordset(Recordset&& other) noexcept
    : owner_(other.owner_),
      sql_(std::move(other.sql_)),
      stmt_(other.stmt_),
      atEnd_(other.atEnd_),
      columns_(std::move(other.columns_)) {
    // The moved-from object is left closed, so its destructor hands nothing back.
    other.owner_ = nullptr;
    other.stmt_ = nullptr;
    other.atEnd_ = true;
}

Recordset& Recordset::operator=(Recordset&& other) noexcept {
    if (this != &other) {
        Close();
        owner_ = other.owner_;
        sql_ = std::move(other.sql_);
        stmt_ = other.stmt_;
        atEnd_ = other.atEnd_;
        columns_ = std::move(other.columns_);
        other.owner_ = nullptr;
        other.stmt_ = nullptr;
        other.atEnd_ = true;
    }
    return *this;
}

Recordset::~Recordset() {
    Close();
}

void Recordset::Close() {
    if (stmt_ && owner_) {
        // Both pointers are cleared afterwards, so a second Close does nothing.
        owner_->Release(sql_, stmt_);
    }
    stmt_ = nullptr;
    owner_ = nullptr;
    atEnd_ = true;
}

void Recordset::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        return;
    }
    atEnd_ = true;
    if (rc != SQLITE_DONE) {
        // The message is read before Close, because Close gives up the statement.
        const QString message = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt_)));
        Close();
        throw AppError::Database(message);
    }
}

void Recordset::MoveNext() {
    if (atEnd_ || !stmt_) {
        throw AppError(3021, QStringLiteral("Database"),
                       QStringLiteral("Either BOF or EOF is True, or the current record has been "
                                      "deleted."));
    }
    Step();
}

int Recordset::FieldCount() const {
    return stmt_ ? sqlite3_column_count(stmt_) : 0;
}

QString Recordset::FieldName(int index) const {
    return stmt_ ? QString::fromUtf8(sqlite3_column_name(stmt_, index)) : QString();
}

int Recordset::IndexOf(const QString& name) const {
    // The lower-cased name map is built on the first lookup and reused, so "Amount" and "AMOUNT"
    // both find column "amount".
    if (columns_.isEmpty() && stmt_) {
        const int count = sqlite3_column_count(stmt_);
        for (int i = 0; i < count; ++i) {
            columns_.insert(FieldName(i).toLower(), i);
        }
    }
    return columns_.value(name.toLower(), -1);
}

bool Recordset::HasField(const QString& name) const {
    return IndexOf(name) >= 0;
}

QVariant Recordset::Field(const QString& name) const {
    const int index = IndexOf(name);
    if (index < 0) {
        throw AppError(3265, QStringLiteral("Database"),
                       QStringLiteral("Item cannot be found in the collection corresponding to the "
                                      "requested name or ordinal: %1")
                           .arg(name));
    }
    return Field(index);
}

QVariant Recordset::Field(int index) const {
    // Reading at the end throws here, unlike Int and Utf8, which give 0 and an empty view.
    if (atEnd_ || !stmt_) {
        throw AppError(3021, QStringLiteral("Database"),
                       QStringLiteral("Either BOF or EOF is True, or the current record has been "
                                      "deleted."));
    }
    switch (sqlite3_column_type(stmt_, index)) {
        case SQLITE_INTEGER:
            return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt_, index)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(stmt_, index));
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
            return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt_, index)));
        }
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, index));
            return QVariant(QByteArray(data, sqlite3_column_bytes(stmt_, index)));
        }
        default:
            // SQL NULL becomes an invalid QVariant.
            return QVariant();
    }
}

qint64 Recordset::Int(int index) const {
    return stmt_ && !atEnd_ ? sqlite3_column_int64(stmt_, index) : 0;
}

QByteArrayView Recordset::Utf8(int index) const {
    if (!stmt_ || atEnd_) {
        return {};
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    // The view points into the statement's buffer and holds only until the next step or Close.
    return QByteArrayView(text, sqlite3_column_bytes(stmt_, index));
}
