/*
 * Persists sightings in SpottingItems, each linking an occasion to an item with an optional time
 * of day and a note. Load and SaveRow serve the record's edit cycle. The static helpers delete,
 * count or bulk-insert rows directly, keyed by occasion, item or both.
 */
#include "layouts/CSpottingItem.h"

#include "core/AppState.h"
#include "core/TextRoutines.h"
#include "core/Transaction.h"
#include "records/RowWriter.h"

// A key without a row keeps that key, with zero ids and empty texts.
void CSpottingItem::Load(qint32 id) {
    RequireLoadable();
    Recordset rs =
        App().Db().OpenRecordset(QStringLiteral("SELECT * FROM SpottingItems WHERE ID = ?"), {id});
    SpottingItemProps loaded;
    loaded.ID = id;
    if (!rs.AtEnd()) {
        loaded.SpottingID = rs.Field(QStringLiteral("SpottingID")).toInt();
        loaded.ItemID = rs.Field(QStringLiteral("ItemID")).toInt();
        // NullToEmpty lets a NULL column load as an empty string, the same as a sighting stored
        // without time or note.
        loaded.SpotTime = NullToEmpty(rs.Field(QStringLiteral("SpotTime"))).toString();
        loaded.Notes = NullToEmpty(rs.Field(QStringLiteral("Notes"))).toString();
    }
    p_ = loaded;
    MarkLoaded();
}

void CSpottingItem::SaveRow() {
    // The notes are trimmed only in the stored row. p_.Notes keeps its spaces until the next Load,
    // while SpotTime is written as set, already limited to kTimeWidth.
    p_.ID = RowWriter::Write(App().Db(), QStringLiteral("SpottingItems"), p_.ID, IsNew(),
                             {QStringLiteral("SpottingID"), QStringLiteral("ItemID"),
                              QStringLiteral("SpotTime"), QStringLiteral("Notes")},
                             {p_.SpottingID, p_.ItemID, p_.SpotTime, p_.Notes.trimmed()});
}

void CSpottingItem::DeleteRow() {
    RowWriter::DeleteById(App().Db(), QStringLiteral("SpottingItems"), p_.ID);
}

void CSpottingItem::DeleteForSpottingItem(qint32 spottingId, qint32 itemId) {
    App().Db().Execute(
        QStringLiteral("DELETE FROM SpottingItems WHERE SpottingID = ? AND ItemID = ?"),
        {spottingId, itemId});
}

void CSpottingItem::DeleteForSpotting(qint32 spottingId) {
    App().Db().Execute(QStringLiteral("DELETE FROM SpottingItems WHERE SpottingID = ?"),
                       {spottingId});
}

// Removes every sighting of one item, on all occasions.
void CSpottingItem::DeleteForItem(qint32 itemId) {
    App().Db().Execute(QStringLiteral("DELETE FROM SpottingItems WHERE ItemID = ?"), {itemId});
}

// Counts sightings, not distinct occasions: an item seen twice on one occasion counts 2.
int CSpottingItem::ItemSpottedCount(qint32 itemId) {
    return App()
        .Db()
        .Scalar(QStringLiteral("SELECT COUNT(ID) FROM SpottingItems WHERE ItemID = ?"), {itemId})
        .toInt();
}

int CSpottingItem::SpottedItemsCount(qint32 spottingId) {
    return App()
        .Db()
        .Scalar(QStringLiteral("SELECT COUNT(ID) FROM SpottingItems WHERE SpottingID = ?"),
                {spottingId})
        .toInt();
}

void CSpottingItem::AddAll(const QList<QPair<qint32, qint32>>& occasionItemPairs) {
    Connection& db = App().Db();
    Transaction transaction(db);
    // Each pair is inserted as given, so a repeated pair becomes a second sighting. Time and notes
    // are written as empty strings rather than NULL.
    for (const auto& [occasion, item] : occasionItemPairs) {
        db.Execute(QStringLiteral("INSERT INTO SpottingItems (SpottingID, ItemID, SpotTime, Notes) "
                                  "VALUES (?, ?, '', '')"),
                   {occasion, item});
    }
    transaction.Commit();
}
