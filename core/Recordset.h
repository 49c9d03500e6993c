#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QVariant>

class Connection;
struct sqlite3_stmt;

// Forward-only, read-only rows of one query. The statement goes back to the
// connection's cache when the recordset is closed or destroyed.
class Recordset {
public:
    Recordset() = default;
    Recordset(Recordset&& other) noexcept;
    Recordset& operator=(Recordset&& other) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    ~Recordset();

    bool AtEnd() const { return atEnd_; }
    void MoveNext();
    // Column values of the current row; a SQL NULL is a null QVariant.
    QVariant Field(const QString& name) const;
    QVariant Field(int index) const;
    // Raw reads for lists of a whole large collection, where a QVariant and a
    // QString per value would cost more than the query: the text is the
    // engine's UTF-8, valid until the next MoveNext; a NULL reads as 0 / no
    // bytes.
    qint64 Int(int index) const;
    QByteArrayView Utf8(int index) const;
    int FieldCount() const;
    QString FieldName(int index) const;
    bool HasField(const QString& name) const;
    void Close();

private:
    friend class Connection;
    Recordset(Connection* owner, QString sql, sqlite3_stmt* stmt);
    void Step();
    int IndexOf(const QString& name) const;

    Connection* owner_ = nullptr;
    QString sql_;
    sqlite3_stmt* stmt_ = nullptr;
    bool atEnd_ = true;
    mutable QHash<QString, int> columns_;
};
