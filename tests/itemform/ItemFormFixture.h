#pragma once

#include <QString>

#include "collections/CCaptionSet.h"
#include "core/AppState.h"
#include "records/CItem.h"

// A collection 15 of the given type with the general-inventory captions (the
// depth captioned "Depth", the date "Original Date", the inventory number
// "Inventory No"), made the current collection.
inline void UseCollection(int type = 5) {
    Connection& db = App().Db();
    db.Execute(
        "INSERT INTO Captions (FieldName, Caption, CollectionID) "
        "SELECT FieldName, Caption, 15 FROM Captions WHERE CollectionID = 5");
    db.Execute("INSERT INTO System (CollectionID, SubTitleField) VALUES (15, '')");
    App().CurrentCollectionID = 15;
    App().CurrentCollectionType = type;
    App().CaptionSet = std::make_unique<CCaptionSet>();
    App().CaptionSet->LoadForCollection(15);
}

inline qint32 NewItem(const QString& title, const QString& number = QString(),
                      qint32 collection = 15) {
    CItem item;
    item.BeginEdit();
    item.SetCollectionID(collection);
    item.SetTitle(title);
    item.SetInventoryNumber(number);
    item.SetOriginalDate(QStringLiteral(" "));
    item.ApplyEdit();
    return item.ID();
}

inline qint32 AddLookup(const QString& table, const QString& text, qint32 collection = 15) {
    // Test-only: the table comes from the test's own constants.
    App().Db().Execute(QStringLiteral("INSERT INTO %1 (CollectionID, %1) VALUES (?, ?)").arg(table),
                       {collection, text});
    return static_cast<qint32>(App().Db().LastInsertId());
}
