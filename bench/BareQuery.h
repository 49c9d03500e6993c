/*
 * Gives benchmarks a floor to time against. A statement is prepared once. Each Run binds it
 * through the caller's function, steps every row, reads every column, then resets the statement so
 * the next Run can bind afresh. Copying is deleted because the object owns the statement and
 * finalizes it on destruction.
 */
#pragma once

#include <sqlite3.h>

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

// The floor: one prepared statement, stepped to the end, every column of every
// row read as the engine holds it. Returns the rows seen.
class BareQuery {
public:
    BareQuery(sqlite3* db, const QString& sql) {
        const QByteArray utf8 = sql.toUtf8();
        // The persistent flag marks a statement that will be reused across many runs. If preparing
        // fails, the whole process ends with exit code 2, since no timing could follow.
        if (sqlite3_prepare_v3(db, utf8.constData(), -1, SQLITE_PREPARE_PERSISTENT, &stmt_,
                               nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "prepare failed: %s\n", sqlite3_errmsg(db));
            std::exit(2);
        }
    }
    ~BareQuery() { sqlite3_finalize(stmt_); }
    BareQuery(const BareQuery&) = delete;
    BareQuery& operator=(const BareQuery&) = delete;

    int Run(const std::function<void(sqlite3_stmt*)>& bind) {
        bind(stmt_);
        int rows = 0;
        // The column count comes from the prepared statement, so it is known before the first
        // step.
        const int columns = sqlite3_column_count(stmt_);
        std::size_t touched = 0;
        while (sqlite3_step(stmt_) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(stmt_, c)) {
                    case SQLITE_INTEGER:
                        // Each value is folded into touched so every read counts as used work.
                        // Text adds its pointer and byte length, which makes the engine produce
                        // the text without the code copying it. Blobs and NULLs fall to default
                        // and are skipped.
                        touched += static_cast<std::size_t>(sqlite3_column_int64(stmt_, c));
                        break;
                    case SQLITE_FLOAT:
                        touched += static_cast<std::size_t>(sqlite3_column_double(stmt_, c));
                        break;
                    case SQLITE_TEXT:
                        touched += reinterpret_cast<std::uintptr_t>(sqlite3_column_text(stmt_, c)) +
                                   static_cast<std::size_t>(sqlite3_column_bytes(stmt_, c));
                        break;
                    default:
                        break;
                }
            }
            ++rows;
        }
        // Resetting and clearing the bindings leaves the statement ready for the next Run's bind
        // function.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        // Keeping the sum in a member keeps the column reads from being dropped as unused.
        sink_ += touched;
        return rows;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    std::size_t sink_ = 0;
};
