/*
 * Fills the list with one section's collections in name order. It reads their IDs first, then
 * loads each into its own CCollection under its ID-plus-C key.
 */
#include "collections/CCollections.h"

#include <memory>
#include <vector>

#include "core/AppState.h"

void CCollections::LoadAll(int collectionType) {
    const bool single = collectionType == 1 || collectionType == 2;
    std::vector<qint32> ids;
    {
        Recordset rs = App().Db().OpenRecordset(
            single
                ? QStringLiteral(
                      "SELECT ID FROM Collections WHERE CollectionType = ? ORDER BY CollectionName")
                : QStringLiteral("SELECT ID FROM Collections WHERE CollectionType = ? "
                                 "OR CollectionType > 2 ORDER BY CollectionName"),
            {collectionType});
        for (; !rs.AtEnd(); rs.MoveNext()) {
            ids.push_back(rs.Field(0).toInt());
        }
    }
    // The block above closes the ID recordset before each Load runs its own query.
    for (qint32 id : ids) {
        auto collection = std::make_unique<CCollection>();
        collection->Load(id);
        Add(std::move(collection), CollectionKey(id));
    }
}
