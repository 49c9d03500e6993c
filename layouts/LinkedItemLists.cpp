/*
 * Builds the SQL behind the item lists of layouts and occasions, and reads each result row into a
 * LinkedItemRow holding a key, a spot time and one text per LinkedField. Every query returns the
 * key, a time column, then the kFields columns, so one reader fits all. Lookups are left-joined,
 * so an item without a category, artist and so on still appears, with that text empty. The
 * sighting queries are also exposed as plain SQL strings.
 */
#include "layouts/LinkedItemLists.h"

#include "core/AppState.h"

namespace {
// Key and time first, then the fields in LinkedField order.
const QString kFields = QStringLiteral(
    "Items.Title, Items.GeneralNotes, Items.InventoryNumber, Items.OriginalDate, "
    "Category.Category, SubCategory.SubCategory, Artists.Name, Medium.Medium, "
    "Location.Location, Items.HistoryNotes, Items.AlarmCode, Items.SaleDetails, "
    "Items.DimensionsDetails ");
// A lookup is its own collection's: the key alone could name another's entry.
const QString kLookups = QStringLiteral(
    "LEFT JOIN Category ON Items.CollectionID = Category.CollectionID AND "
    "Items.Category = Category.ID "
    "LEFT JOIN SubCategory ON Items.CollectionID = SubCategory.CollectionID AND "
    "Items.SubCategory = SubCategory.ID "
    "LEFT JOIN Artists ON Items.CollectionID = Artists.CollectionID AND "
    "Items.Artist = Artists.ID "
    "LEFT JOIN Medium ON Items.CollectionID = Medium.CollectionID AND "
    "Items.Medium = Medium.ID "
    "LEFT JOIN Location ON Items.CollectionID = Location.CollectionID AND "
    "Items.Location = Location.ID ");
// The NULL fills the time column so the plain item lists have the same layout as the sighting
// lists, and spotTime reads empty.
const QString kItems =
    QStringLiteral("SELECT Items.ID, NULL, ") + kFields + QStringLiteral("FROM Items ") + kLookups;
// This stops after FROM Items: each sighting query puts its own join on SpottingItems before the
// lookups and its WHERE.
const QString kSightings = QStringLiteral("SELECT SpottingItems.ID, SpottingItems.SpotTime, ") +
                           kFields + QStringLiteral("FROM Items ");

QString Text(const Recordset& rs, int column) {
    const QByteArrayView bytes = rs.Utf8(column);
    // An empty byte view gives a null QString rather than an empty one.
    return bytes.isEmpty() ? QString() : QString::fromUtf8(bytes);
}

QList<LinkedItemRow> Read(const QString& sql, const QVariantList& params) {
    QList<LinkedItemRow> rows;
    for (Recordset rs = App().Db().OpenRecordset(sql, params); !rs.AtEnd(); rs.MoveNext()) {
        LinkedItemRow& row = rows.emplace_back();
        row.key = static_cast<qint32>(rs.Int(0));
        row.spotTime = Text(rs, 1);
        // Field f is read from column 2 + f, so kFields must follow LinkedField order. For
        // example, Category, field 4, comes from column 6.
        for (int f = 0; f < static_cast<int>(LinkedField::Count); ++f) {
            row.fields[f] = Text(rs, 2 + f);
        }
    }
    return rows;
}
}  // namespace

QString LinkedFieldName(LinkedField field) {
    // The names follow the same order as kFields. The field must be one of these thirteen; Count
    // has no entry.
    static const QString names[] = {QStringLiteral("Title"),
                                    QStringLiteral("GeneralNotes"),
                                    QStringLiteral("InventoryNumber"),
                                    QStringLiteral("OriginalDate"),
                                    QStringLiteral("Category"),
                                    QStringLiteral("SubCategory"),
                                    QStringLiteral("Artist"),
                                    QStringLiteral("Medium"),
                                    QStringLiteral("Location"),
                                    QStringLiteral("HistoryNotes"),
                                    QStringLiteral("AlarmCode"),
                                    QStringLiteral("SaleDetails"),
                                    QStringLiteral("DimensionsDetails")};
    return names[static_cast<int>(field)];
}

namespace LinkedItemLists {

QList<LinkedItemRow> LayoutCandidates(qint32 layoutId, qint32 collectionId) {
    // Only items of the collection that are not already on the layout, so an item is never offered
    // twice.
    static const QString sql = kItems + QStringLiteral(
                                            "WHERE Items.ID NOT IN (SELECT LayoutItems.ItemID FROM "
                                            "LayoutItems WHERE LayoutItems.LayoutID = ?) "
                                            "AND Items.CollectionID = ? ORDER BY Items.Title");
    return Read(sql, {layoutId, collectionId});
}

QList<LinkedItemRow> LayoutMembers(qint32 layoutId) {
    // Written out in full because the join on LayoutItems must come before the lookup joins; no
    // collection filter applies here.
    static const QString sql =
        QStringLiteral("SELECT Items.ID, NULL, ") + kFields +
        QStringLiteral("FROM Items INNER JOIN LayoutItems ON LayoutItems.ItemID = Items.ID ") +
        kLookups + QStringLiteral("WHERE LayoutItems.LayoutID = ? ORDER BY Items.Title");
    return Read(sql, {layoutId});
}

QList<LinkedItemRow> ItemsByTitle(qint32 collectionId) {
    static const QString sql =
        kItems + QStringLiteral("WHERE Items.CollectionID = ? ORDER BY Items.Title");
    return Read(sql, {collectionId});
}

QList<LinkedItemRow> OccasionsByDate(qint32 groupId) {
    // Occasions are rows of Items too; the group's key is matched as the collection key, and rows
    // are ordered by OriginalDate.
    static const QString sql =
        kItems + QStringLiteral("WHERE Items.CollectionID = ? ORDER BY Items.OriginalDate");
    return Read(sql, {groupId});
}

QString OccasionSightingsSql() {
    // One row per sighting, keyed by SpottingItems.ID, so an item seen twice shows twice. Rows are
    // sorted by time as text, so sightings stored with an empty time come first.
    static const QString sql =
        kSightings +
        QStringLiteral("INNER JOIN SpottingItems ON SpottingItems.ItemID = Items.ID ") + kLookups +
        QStringLiteral(
            "WHERE SpottingItems.SpottingID = ? "
            "ORDER BY SpottingItems.SpotTime, Items.Title");
    return sql;
}

QString ItemSightingsSql() {
    static const QString sql =
        kSightings +
        QStringLiteral("INNER JOIN SpottingItems ON SpottingItems.SpottingID = Items.ID ") +
        kLookups +
        QStringLiteral(
            "WHERE SpottingItems.ItemID = ? "
            "ORDER BY Items.OriginalDate, SpottingItems.SpotTime");
    return sql;
}

QList<LinkedItemRow> OccasionSightings(qint32 occasionId) {
    return Read(OccasionSightingsSql(), {occasionId});
}

QList<LinkedItemRow> ItemSightings(qint32 itemId) {
    return Read(ItemSightingsSql(), {itemId});
}

}  // namespace LinkedItemLists
