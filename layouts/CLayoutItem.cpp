/*
 * Reads, writes and deletes rows of LayoutItems, each linking one layout to one item, through the
 * record's edit cycle. Static helpers change or count the table directly, outside any edit.
 */
#include "layouts/CLayoutItem.h"

#include "core/AppState.h"
#include "core/Transaction.h"
#include "records/RowWriter.h"

// Fresh props carry only the key, so a missing row loads zero ids under that key; p_ is replaced
// whole before MarkLoaded.
void CLayoutItem::Load(qint32 id) {
    RequireLoadable();
    Recordset rs =
        App().Db().OpenRecordset(QStringLiteral("SELECT * FROM LayoutItems WHERE ID = ?"), {id});
    LayoutItemProps loaded;
    loaded.ID = id;
    if (!rs.AtEnd()) {
        loaded.LayoutID = rs.Field(QStringLiteral("LayoutID")).toInt();
        loaded.ItemID = rs.Field(QStringLiteral("ItemID")).toInt();
    }
    p_ = loaded;
    MarkLoaded();
}

void CLayoutItem::SaveRow() {
    // The column names and values are matched by position; the key RowWriter::Write returns
    // replaces p_.ID.
    p_.ID = RowWriter::Write(App().Db(), QStringLiteral("LayoutItems"), p_.ID, IsNew(),
                             {QStringLiteral("LayoutID"), QStringLiteral("ItemID")},
                             {p_.LayoutID, p_.ItemID});
}

void CLayoutItem::DeleteRow() {
    RowWriter::DeleteById(App().Db(), QStringLiteral("LayoutItems"), p_.ID);
}

void CLayoutItem::DeleteForLayoutItem(qint32 layoutId, qint32 itemId) {
    App().Db().Execute(QStringLiteral("DELETE FROM LayoutItems WHERE LayoutID = ? AND ItemID = ?"),
                       {layoutId, itemId});
}

void CLayoutItem::DeleteForLayout(qint32 layoutId) {
    App().Db().Execute(QStringLiteral("DELETE FROM LayoutItems WHERE LayoutID = ?"), {layoutId});
}

// Counts memberships of one layout, 0 when it has none.
int CLayoutItem::LayoutItemsCount(qint32 layoutId) {
    return App()
        .Db()
        .Scalar(QStringLiteral("SELECT COUNT(ID) FROM LayoutItems WHERE LayoutID = ?"), {layoutId})
        .toInt();
}

void CLayoutItem::AddAll(qint32 layoutId, const QList<qint32>& itemIds) {
    Connection& db = App().Db();
    Transaction transaction(db);
    // Nothing checks for duplicates: an id listed twice is inserted twice. The single Commit after
    // the loop is what lets the inserts land together.
    for (const qint32 itemId : itemIds) {
        db.Execute(QStringLiteral("INSERT INTO LayoutItems (LayoutID, ItemID) VALUES (?, ?)"),
                   {layoutId, itemId});
    }
    transaction.Commit();
}
