#include "search/FreeTextSearch.h"

#include "core/AppState.h"
#include "core/Connection.h"
#include "core/Recordset.h"
#include "core/TextRoutines.h"

const QStringList& FreeTextSearch::Fields() {
    static const QStringList fields = {QStringLiteral("Title"),
                                       QStringLiteral("InventoryNumber"),
                                       QStringLiteral("GeneralNotes"),
                                       QStringLiteral("Category"),
                                       QStringLiteral("SubCategory"),
                                       QStringLiteral("Artist"),
                                       QStringLiteral("Medium"),
                                       QStringLiteral("Location"),
                                       QStringLiteral("HistoryNotes"),
                                       QStringLiteral("AlarmCode"),
                                       QStringLiteral("DimensionsDetails"),
                                       QStringLiteral("SaleDetails")};
    return fields;
}

const QString& FreeTextSearch::Statement() {
    // The lookups are joined on key and collection, so a lookup row of
    // another collection never lends its name. The one text is bound once
    // and named in every test.
    static const QString sql = QStringLiteral(
        "SELECT Items.ID, Items.Title, Items.InventoryNumber, Items.GeneralNotes, "
        "Category.Category, SubCategory.SubCategory, Artists.Name, Medium.Medium, "
        "Location.Location, Items.HistoryNotes, Items.AlarmCode, Items.DimensionsDetails, "
        "Items.SaleDetails "
        "FROM Items "
        "LEFT JOIN Category ON Items.CollectionID = Category.CollectionID AND "
        "Items.Category = Category.ID "
        "LEFT JOIN SubCategory ON Items.CollectionID = SubCategory.CollectionID AND "
        "Items.SubCategory = SubCategory.ID "
        "LEFT JOIN Artists ON Items.CollectionID = Artists.CollectionID AND "
        "Items.Artist = Artists.ID "
        "LEFT JOIN Medium ON Items.CollectionID = Medium.CollectionID AND "
        "Items.Medium = Medium.ID "
        "LEFT JOIN Location ON Items.CollectionID = Location.CollectionID AND "
        "Items.Location = Location.ID "
        "WHERE Items.CollectionID = ?1 AND ("
        "ContainsText(Items.GeneralNotes, ?2) OR ContainsText(Items.Title, ?2) OR "
        "ContainsText(Items.HistoryNotes, ?2) OR ContainsText(Items.AlarmCode, ?2) OR "
        "ContainsText(Items.DimensionsDetails, ?2) OR ContainsText(Items.SaleDetails, ?2) OR "
        "ContainsText(Items.InventoryNumber, ?2) OR ContainsText(Category.Category, ?2) OR "
        "ContainsText(SubCategory.SubCategory, ?2) OR ContainsText(Medium.Medium, ?2) OR "
        "ContainsText(Location.Location, ?2) OR ContainsText(Artists.Name, ?2)) "
        "ORDER BY Items.Title, Items.ID");
    return sql;
}

QList<FreeTextSearch::Row> FreeTextSearch::Find(qint32 collectionId, const QString& text) {
    QList<Row> rows;
    for (Recordset rs = App().Db().OpenRecordset(Statement(), {collectionId, text}); !rs.AtEnd();
         rs.MoveNext()) {
        Row row;
        row.ID = static_cast<qint32>(rs.Int(0));
        for (int i = 1; i <= Fields().size(); ++i) {
            row.Values.append(NullToEmpty(rs.Field(i)).toString());
        }
        rows.append(row);
    }
    return rows;
}
