/*
 * Inserts rows straight into the application's database so report tests start from known data.
 * AddCollection creates a collection and copies the settings row and captions stored under
 * collection 0. It also makes the new collection current in App() with a fresh filter, and returns
 * the id that AddLookup and AddItem take. AddCollection, AddLookup and AddItem return the id from
 * LastInsertId, read right after their own insert.
 */
#pragma once

#include <QString>
#include <QStringList>

#include "core/AppState.h"
#include "core/Connection.h"
#include "search/CFilter.h"

namespace report_fixture {

inline Connection& Db() {
    return App().Db();
}

// A collection of the given type with the template captions of its kind, made
// current.
inline qint32 AddCollection(const QString& name, int type) {
    Db().Execute(
        "INSERT INTO Collections (CollectionName, CollectionType, DateAdded) "
        "VALUES (?, ?, '20240302')",
        {name, type});
    // Read before the next statement, which would replace the last insert id.
    const auto id = static_cast<qint32>(Db().LastInsertId());
    // INSERT ... SELECT copies nothing if collection 0 has no row.
    Db().Execute(
        "INSERT INTO System (CollectionID, HTMLScroller, NoItems, ShowThumbnails, ThumbnailX, "
        "ThumbnailY, BoldTitle, S_BackColor, S_ItemBackColor, S_TextColor, S_BorderColor) "
        "SELECT ?, HTMLScroller, NoItems, ShowThumbnails, ThumbnailX, ThumbnailY, BoldTitle, "
        "S_BackColor, S_ItemBackColor, S_TextColor, S_BorderColor FROM System "
        "WHERE CollectionID = 0",
        {id});
    Db().Execute(
        "INSERT INTO Captions (CollectionID, FieldName, Caption) "
        "SELECT ?, FieldName, Caption FROM Captions WHERE CollectionID = ?",
        {id, 0});
    // Code that reads App() now sees this collection, its type and an empty filter.
    App().CurrentCollectionID = id;
    App().CurrentCollectionType = type;
    App().CurrentFilter = std::make_unique<CFilter>();
    return id;
}

// The table name is used for both the table and its text column.
inline qint32 AddLookup(const QString& table, qint32 collection, const QString& text) {
    // Test fixture only: the table names are the test's own constants.
    Db().Execute(QString("INSERT INTO %1 (CollectionID, %1) VALUES (?, ?)").arg(table),
                 {collection, text});
    return static_cast<qint32>(Db().LastInsertId());
}

// Columns not named keep the table's defaults.
inline qint32 AddItem(qint32 collection, const QString& title, const QVariantMap& fields = {}) {
    QStringList columns{"CollectionID", "Title"};
    QStringList marks{"?", "?"};
    QVariantList values{collection, title};
    // Columns and values are appended in the same pass, so each value stays at its column's
    // position.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        columns << it.key();
        marks << "?";
        values << it.value();
    }
    Db().Execute(
        QString("INSERT INTO Items (%1) VALUES (%2)").arg(columns.join(", "), marks.join(", ")),
        values);
    return static_cast<qint32>(Db().LastInsertId());
}

inline void AddValuation(qint32 item, double amount, const QString& date, bool present,
                         double upper = 0) {
    // present is stored as 1 or 0; upper is 0 unless given.
    Db().Execute(
        "INSERT INTO ValuationHistory (ChattelID, ValuationDate, ValuationPresent, "
        "Amount, AmountUpper) VALUES (?, ?, ?, ?, ?)",
        {item, date, present ? 1 : 0, amount, upper});
}

inline void AddDefaultPhoto(qint32 item, const QString& path, const QString& title) {
    // The row is marked default without touching the item's other photographs.
    Db().Execute(
        "INSERT INTO Photographs (ChattelID, Title, Path, DefaultPhoto) "
        "VALUES (?, ?, ?, 1)",
        {item, title, path});
}

}  // namespace report_fixture
