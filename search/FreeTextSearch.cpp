#include "search/FreeTextSearch.h"

#include "core/AppState.h"
#include "core/Connection.h"
#include "core/Recordset.h"
#include "core/SearchIndex.h"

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

namespace {

// The grid's columns, then the joins that name each item's lookups. The
// lookups are joined on key and collection, so a lookup row of another
// collection never lends its name.
const QString kColumns = QStringLiteral(
    "SELECT Items.ID, Items.Title, Items.InventoryNumber, Items.GeneralNotes, "
    "Category.Category, SubCategory.SubCategory, Artists.Name, Medium.Medium, "
    "Location.Location, Items.HistoryNotes, Items.AlarmCode, Items.DimensionsDetails, "
    "Items.SaleDetails ");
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
const QString kOrder = QStringLiteral("ORDER BY Items.Title, Items.ID");

// Whether a lookup name of the collection holds the text: the small tables
// are read first so that the common case needs nothing but the index.
const QString kAnyLookupMatches = QStringLiteral(
    "SELECT EXISTS (SELECT 1 FROM Category WHERE CollectionID = ?1 AND "
    "ContainsText(Category, ?2)) OR EXISTS (SELECT 1 FROM SubCategory WHERE CollectionID = ?1 "
    "AND ContainsText(SubCategory, ?2)) OR EXISTS (SELECT 1 FROM Artists WHERE CollectionID = "
    "?1 AND ContainsText(Name, ?2)) OR EXISTS (SELECT 1 FROM Medium WHERE CollectionID = ?1 "
    "AND ContainsText(Medium, ?2)) OR EXISTS (SELECT 1 FROM Location WHERE CollectionID = ?1 "
    "AND ContainsText(Location, ?2))");

QList<FreeTextSearch::Row> Rows(const QString& sql, const QVariantList& params) {
    QList<FreeTextSearch::Row> rows;
    const int fields = static_cast<int>(FreeTextSearch::Fields().size());
    for (Recordset rs = App().Db().OpenRecordset(sql, params); !rs.AtEnd(); rs.MoveNext()) {
        FreeTextSearch::Row row;
        row.ID = static_cast<qint32>(rs.Int(0));
        row.Values.reserve(fields);
        // Straight from the engine's text: a search may list most of a
        // large collection.
        for (int i = 1; i <= fields; ++i) {
            row.Values.append(QString::fromUtf8(rs.Utf8(i)));
        }
        rows.append(row);
    }
    return rows;
}

}  // namespace

const QString& FreeTextSearch::Statement() {
    static const QString sql =
        kColumns + QStringLiteral("FROM Items ") + kLookups +
        QStringLiteral(
            "WHERE Items.CollectionID = ?1 AND ("
            "ContainsText(Items.GeneralNotes, ?2) OR ContainsText(Items.Title, ?2) OR "
            "ContainsText(Items.HistoryNotes, ?2) OR ContainsText(Items.AlarmCode, ?2) OR "
            "ContainsText(Items.DimensionsDetails, ?2) OR ContainsText(Items.SaleDetails, ?2) OR "
            "ContainsText(Items.InventoryNumber, ?2) OR ContainsText(Category.Category, ?2) OR "
            "ContainsText(SubCategory.SubCategory, ?2) OR ContainsText(Medium.Medium, ?2) OR "
            "ContainsText(Location.Location, ?2) OR ContainsText(Artists.Name, ?2)) ") +
        kOrder;
    return sql;
}

const QString& FreeTextSearch::IndexStatement() {
    // CROSS JOIN keeps the index's hits as the outer loop: the other way
    // round reads every item and asks the index about each.
    static const QString sql =
        kColumns + QStringLiteral("FROM ItemText CROSS JOIN Items ON Items.ID = ItemText.rowid ") +
        kLookups + QStringLiteral("WHERE ItemText MATCH ?3 AND Items.CollectionID = ?1 ") + kOrder;
    return sql;
}

const QString& FreeTextSearch::IndexAndLookupStatement() {
    // The index's hits and the matching lookup keys are each made once; the
    // items are then read in the order they are stored and tested against
    // them, and the matches sorted. Reading them in title order through the
    // collection's index instead jumps about the whole file, which costs far
    // more than the sort once the file outgrows the page cache.
    static const QString sql =
        kColumns + QStringLiteral("FROM Items ") + kLookups +
        QStringLiteral(
            "WHERE +Items.CollectionID = ?1 AND ("
            "Items.ID IN (SELECT rowid FROM ItemText WHERE ItemText MATCH ?3) OR "
            "Items.Category IN (SELECT ID FROM Category WHERE CollectionID = ?1 AND "
            "ContainsText(Category, ?2)) OR "
            "Items.SubCategory IN (SELECT ID FROM SubCategory WHERE CollectionID = ?1 AND "
            "ContainsText(SubCategory, ?2)) OR "
            "Items.Artist IN (SELECT ID FROM Artists WHERE CollectionID = ?1 AND "
            "ContainsText(Name, ?2)) OR "
            "Items.Medium IN (SELECT ID FROM Medium WHERE CollectionID = ?1 AND "
            "ContainsText(Medium, ?2)) OR "
            "Items.Location IN (SELECT ID FROM Location WHERE CollectionID = ?1 AND "
            "ContainsText(Location, ?2))) ") +
        kOrder;
    return sql;
}

QList<FreeTextSearch::Row> FreeTextSearch::Find(qint32 collectionId, const QString& text) {
    if (!SearchIndex::Serves(text)) {
        return Scan(collectionId, text);
    }
    const QVariantList params = {collectionId, text, SearchIndex::PhraseQuery(text)};
    const bool lookups = App().Db().Scalar(kAnyLookupMatches, {collectionId, text}).toBool();
    return Rows(lookups ? IndexAndLookupStatement() : IndexStatement(), params);
}

QList<FreeTextSearch::Row> FreeTextSearch::Scan(qint32 collectionId, const QString& text) {
    return Rows(Statement(), {collectionId, text});
}
