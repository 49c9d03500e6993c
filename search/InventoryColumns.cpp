/*
 * Builds the list of columns a custom inventory can print for one collection. The collection's
 * captions are read once into a hash keyed by case-folded field name. Then kColumns is walked in
 * order, and each entry takes the caption of its captionField, or its fallback when the collection
 * has none or an empty one. The order and the chosen flags come only from kColumns, so the result
 * always has one entry per row of that table.
 */
#include "search/InventoryColumns.h"

#include <QHash>

#include "core/AppState.h"
#include "core/Connection.h"
#include "core/Recordset.h"

namespace {
// captionField may differ from field: the annual-date column is named by the caption of
// OriginalDateApprox. chosen becomes the column's default print flag.
struct Column {
    const char* field;         // column of the inventory query
    const char* captionField;  // field whose caption names it
    const char* fallback;
    bool chosen;
};
const Column kColumns[] = {
    {"InventoryNumber", "InventoryNumber", "Inventory Number", true},
    {"Title", "Title", "Title", true},
    {"Artist", "Artist", "Maker", true},
    {"Category", "Category", "Category", true},
    {"SubCategory", "SubCategory", "Sub Category", false},
    {"Medium", "Medium", "Medium", false},
    {"Location", "Location", "Location", true},
    {"AlarmCode", "AlarmCode", "Alarm Code", false},
    {"OriginalDate", "OriginalDate", "Date", false},
    {"OriginalDateAnnual", "OriginalDateApprox", "Approximate Date", false},
    {"DimensionsHeight", "DimensionsHeight", "Height", false},
    {"DimensionsWidth", "DimensionsWidth", "Width", false},
    {"DimensionsDepth", "DimensionsDepth", "Depth", false},
    {"DimensionsUnits", "DimensionsUnits", "Units", false},
    {"DimensionsDetails", "DimensionsDetails", "Dimension Details", false},
    {"GeneralNotes", "GeneralNotes", "Notes", false},
    {"HistoryNotes", "HistoryNotes", "History", false},
    {"SaleDetails", "SaleDetails", "Sale Details", false},
    {"Signed", "Signed", "Signed", false},
    {"Archived", "Archived", "Archived", false},
    {"TrueAmount", "", "Present Valuation", true},
};
}  // namespace

QList<InventoryColumn> InventoryColumns(qint32 collectionId) {
    QHash<QString, QString> captions;
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT FieldName, Caption FROM Captions WHERE CollectionID = ?"),
        {collectionId});
    for (; !rs.AtEnd(); rs.MoveNext()) {
        // Case-folding both the stored name and the looked-up name makes the match ignore letter
        // case, so a stored "title" still names the Title column. When a field appears twice, the
        // later row wins, since insert replaces.
        captions.insert(rs.Field(0).toString().toCaseFolded(), rs.Field(1).toString());
    }
    QList<InventoryColumn> columns;
    for (const Column& column : kColumns) {
        const QString caption =
            captions.value(QString::fromLatin1(column.captionField).toCaseFolded());
        columns.append({QString::fromLatin1(column.field),
                        caption.isEmpty() ? QString::fromLatin1(column.fallback) : caption,
                        column.chosen});
    }
    return columns;
}
