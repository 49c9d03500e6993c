/*
 * Inserts collection, item and photograph rows through App().Db() for the item page tests.
 * AddCollection also copies captions and the display settings row from template rows, then makes
 * the new collection and its type current in App(). Each helper returns the new row's ID where the
 * tests need it.
 */
#pragma once

#include <QString>
#include <QVariantList>

#include "core/AppState.h"
#include "core/Connection.h"

// Collections, items and picture files for the item page tests.
namespace display_fixture {

inline qint32 AddCollection(const QString& name, int type) {
    Connection& db = App().Db();
    db.Execute(
        "INSERT INTO Collections (CollectionName, CollectionType, DateAdded) VALUES (?, ?, "
        "'20240302')",
        {name, type});
    // Read straight after the insert, before any other statement can change the last ID.
    const qint32 id = static_cast<qint32>(db.LastInsertId());
    // Captions come from the collection whose ID equals the type when the type is 2 or more,
    // otherwise from collection 0; type 3, for example, copies from collection 3.
    db.Execute(
        "INSERT INTO Captions (FieldName, Caption, CollectionID) SELECT FieldName, Caption, ? "
        "FROM Captions WHERE CollectionID = ?",
        {id, type == 2 || type >= 3 ? type : 0});
    // The display settings are copied from the template row for collection 0, so a new collection
    // starts with the template's values.
    db.Execute(
        "INSERT INTO System (CollectionID, HTMLScroller, SubTitleField, DefaultWidth, NoItems, "
        "ShowThumbnails, ThumbnailX, ThumbnailY, BoldTitle, S_BackColor, S_ItemBackColor, "
        "S_TextColor, S_BorderColor) SELECT ?, HTMLScroller, SubTitleField, DefaultWidth, "
        "NoItems, ShowThumbnails, ThumbnailX, ThumbnailY, BoldTitle, S_BackColor, "
        "S_ItemBackColor, S_TextColor, S_BorderColor FROM System WHERE CollectionID = 0",
        {id});
    App().CurrentCollectionID = id;
    App().CurrentCollectionType = type;
    return id;
}

// more holds OriginalDate and then GeneralNotes; a missing entry becomes a null value.
inline qint32 AddItem(qint32 collection, const QString& title, const QVariantList& more = {}) {
    Connection& db = App().Db();
    db.Execute(
        "INSERT INTO Items (CollectionID, Title, OriginalDate, GeneralNotes) "
        "VALUES (?, ?, ?, ?)",
        {collection, title, more.value(0), more.value(1)});
    return static_cast<qint32>(db.LastInsertId());
}

// The default flag is stored as 1 or 0.
inline void AddPhoto(qint32 item, const QString& path, bool isDefault = true) {
    App().Db().Execute(
        "INSERT INTO Photographs (ChattelID, Title, Path, DefaultPhoto) VALUES (?, 'Photo', ?, ?)",
        {item, path, isDefault ? 1 : 0});
}

}  // namespace display_fixture
