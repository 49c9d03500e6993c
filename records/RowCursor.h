#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>

class Connection;
struct sqlite3_stmt;

// Forward-only rows of one statement, read straight from the engine. Lists of
// a whole large collection use it where a QVariant and a full QString per value
// would cost more than the query itself: text is handed out as the engine's
// UTF-8 bytes, valid until the next step.
class RowCursor {
public:
    // Prepares and binds; throws AppError (database) on failure.
    RowCursor(Connection& db, const QString& sql, const QVariantList& params);
    ~RowCursor();
    RowCursor(const RowCursor&) = delete;
    RowCursor& operator=(const RowCursor&) = delete;

    // Moves to the next row; false once the rows are exhausted.
    bool Next();
    bool IsNull(int column) const;
    bool IsText(int column) const;
    qint64 Int(int column) const;
    QByteArrayView Utf8(int column) const;
    // The value as a recordset would give it.
    QVariant Value(int column) const;

private:
    [[noreturn]] void Fail() const;

    sqlite3_stmt* stmt_ = nullptr;
};
