#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include "core/Recordset.h"

struct sqlite3;
struct sqlite3_stmt;

// One open database file. Every statement goes through bound parameters; the
// SQL text itself is always a constant of the program, which is also what lets
// prepared statements be cached by their text.
class Connection {
public:
    // Immutable reads the main file alone: no lock, no journal, no index file
    // beside it, so looking at a file never changes its folder.
    enum class OpenMode { ReadOnly, ReadWrite, Create, Immutable };

    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Throws AppError (database) with the engine's own message on failure.
    void Open(const QString& path, OpenMode mode);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    const QString& Path() const { return path_; }

    // A write (or any statement whose rows nobody reads); returns rows changed.
    int Execute(const QString& sql, const QVariantList& params = {});
    // A forward-only, read-only result positioned on its first row.
    Recordset OpenRecordset(const QString& sql, const QVariantList& params = {});
    // First column of the first row, or a null variant when there is no row.
    QVariant Scalar(const QString& sql, const QVariantList& params = {});
    // Several statements without parameters, for schema scripts.
    void ExecuteScript(const QString& sql);

    qint64 LastInsertId() const;
    // Rows changed through this connection since it was opened.
    qint64 TotalChanges() const;
    // The engine's primary result code of the last failure (SQLITE_BUSY...).
    int LastErrorCode() const;
    sqlite3* Handle() const { return db_; }

private:
    friend class Recordset;
    friend class Transaction;

    sqlite3_stmt* Acquire(const QString& sql);
    void Release(const QString& sql, sqlite3_stmt* stmt);
    void Bind(sqlite3_stmt* stmt, const QVariantList& params, const QString& sql);
    [[noreturn]] void Fail(const QString& sql) const;
    void FinalizeCache();

    sqlite3* db_ = nullptr;
    QString path_;
    QHash<QString, sqlite3_stmt*> idle_;
    int savepointDepth_ = 0;
};
