/*
 * Builds the fixed SQL text of the item reports as plain strings: select lists, FROM clauses that
 * left-join the lookup tables, single-item and maker statements, and a WHERE and ORDER BY built
 * from a scope and a sort code. A caller puts a select, a FROM, a condition and an order together
 * into one statement. RowCondition appends its values to params in the same order as its
 * placeholders, so that list must go to the query with the text. The summary names depend only on
 * a collection type number.
 */
#include "search/ReportSql.h"

#include "search/CFilter.h"

namespace ReportSql {

namespace {
// TrueAmount is the text '(none)' when no present valuation row joins. InventoryNumber is trimmed
// under its own alias, and OrderClause sorts by that unqualified name.
const QString kItemFields = QStringLiteral(
    "SELECT Items.CollectionID, Items.ID, trim(Items.InventoryNumber) AS InventoryNumber, "
    "Artists.Name, Items.GeneralNotes, Items.Title, Items.Signed, Items.Signage, "
    "Items.HistoryNotes, Category.Category, SubCategory.SubCategory, Location.Location, "
    "Items.AlarmCode, Items.DimensionsHeight, Items.DimensionsWidth, Items.DimensionsDepth, "
    "Items.DimensionsUnits, Items.DimensionsDetails, Items.SaleDetails, Items.OriginalDate, "
    "DefaultPhotos.Path, DefaultPhotos.Title AS PhotographTitle, "
    "CASE WHEN Report_Present_Valuations.Amount IS NULL THEN '(none)' "
    "ELSE Report_Present_Valuations.Amount END AS TrueAmount, "
    "Report_Present_Valuations.AmountUpper, Medium.Medium ");
}  // namespace

// The item with its maker and lookup names; each report adds its valuation view.
static QString ItemWithLookups() {
    // Left joins keep an item that has no maker or lookup as one row with nulls. Category,
    // subcategory and medium match on the collection as well as the ID, so a lookup ID only
    // matches within the item's own collection. Location and Artists match on ID alone.
    return QStringLiteral(
        "FROM Items LEFT JOIN Artists ON Items.Artist = Artists.ID "
        "LEFT JOIN Location ON Items.Location = Location.ID "
        "LEFT JOIN Category ON Items.CollectionID = Category.CollectionID "
        "AND Items.Category = Category.ID "
        "LEFT JOIN SubCategory ON Items.CollectionID = SubCategory.CollectionID "
        "AND Items.SubCategory = SubCategory.ID "
        "LEFT JOIN Medium ON Items.CollectionID = Medium.CollectionID "
        "AND Items.Medium = Medium.ID ");
}

// Use it only with ItemFrom, since its columns name Report_Present_Valuations and DefaultPhotos,
// which only that FROM joins.
QString ItemSelect() {
    return kItemFields;
}

// Each valuation or photo row that joins gives its own result row, so an item with two such rows
// would be listed twice.
QString ItemFrom() {
    return ItemWithLookups() +
           QStringLiteral(
               "LEFT JOIN Report_Present_Valuations ON Items.ID = "
               "Report_Present_Valuations.ChattelID "
               "LEFT JOIN DefaultPhotos ON Items.ID = DefaultPhotos.ChattelID ");
}

// The columns up to AmountUpper are the same as ItemSelect's, but a missing amount is '' rather
// than '(none)'. Date, notes and type name come before Medium, so the later column positions
// differ from ItemSelect's.
QString ValuationDetailSelect() {
    return QStringLiteral(
        "SELECT Items.CollectionID, Items.ID, trim(Items.InventoryNumber) AS InventoryNumber, "
        "Artists.Name, Items.GeneralNotes, Items.Title, Items.Signed, Items.Signage, "
        "Items.HistoryNotes, Category.Category, SubCategory.SubCategory, Location.Location, "
        "Items.AlarmCode, Items.DimensionsHeight, Items.DimensionsWidth, Items.DimensionsDepth, "
        "Items.DimensionsUnits, Items.DimensionsDetails, Items.SaleDetails, Items.OriginalDate, "
        "DefaultPhotos.Path, DefaultPhotos.Title AS PhotographTitle, "
        "CASE WHEN Report_ValuationDetail.Amount IS NULL THEN '' "
        "ELSE Report_ValuationDetail.Amount END AS TrueAmount, "
        "Report_ValuationDetail.AmountUpper, Report_ValuationDetail.ValuationDate, "
        "Report_ValuationDetail.ValuationNotes, Report_ValuationDetail.Name AS ValuationType, "
        "Medium.Medium ");
}

// The valuation view joins on its ID column, not on ChattelID as the present-valuation view does.
QString ValuationDetailFrom() {
    return ItemWithLookups() +
           QStringLiteral(
               "LEFT JOIN Report_ValuationDetail ON Items.ID = Report_ValuationDetail.ID "
               "LEFT JOIN DefaultPhotos ON Items.ID = DefaultPhotos.ChattelID ");
}

// Starts with a space so it can follow a FROM string directly. Bind the item first, then the
// collection.
QString OneItem() {
    return QStringLiteral(" WHERE Items.ID = ? AND Items.CollectionID = ?");
}

// Adds Archived and OriginalDateAnnual and renames the maker to Artist. It pairs with ItemFrom for
// the valuation and photo columns. Units map by letter, for example 'I' gives '(in)'. Any other
// letter, or a null, falls to ELSE and shows '(cm)'.
QString CustomInventorySelect() {
    return QStringLiteral(
        "SELECT Items.CollectionID, Items.ID, trim(Items.InventoryNumber) AS InventoryNumber, "
        "Artists.Name AS Artist, Items.GeneralNotes, Items.Title, Items.Signed, Items.Signage, "
        "Items.Archived, Items.HistoryNotes, Category.Category, SubCategory.SubCategory, "
        "Location.Location, Items.AlarmCode, Items.DimensionsHeight, Items.DimensionsWidth, "
        "Items.DimensionsDepth, CASE Items.DimensionsUnits WHEN 'C' THEN '(cm)' "
        "WHEN 'E' THEN '(m)' WHEN 'I' THEN '(in)' WHEN 'M' THEN '(mm)' ELSE '(cm)' END "
        "AS DimensionsUnits, Items.DimensionsDetails, Items.SaleDetails, Items.OriginalDate, "
        "Items.OriginalDateAnnual, DefaultPhotos.Path, DefaultPhotos.Title AS PhotographTitle, "
        "CASE WHEN Report_Present_Valuations.Amount IS NULL THEN '(none)' "
        "ELSE Report_Present_Valuations.Amount END AS TrueAmount, "
        "Report_Present_Valuations.AmountUpper, Medium.Medium ");
}

QString LibrarySql() {
    return QStringLiteral("SELECT * FROM Artists WHERE Artists.CollectionID = ? ORDER BY Name");
}

QString MakerSql() {
    return QStringLiteral("SELECT * FROM Artists WHERE ID = ? AND Artists.CollectionID = ?");
}

// Always starts with the collection test and appends collectionId first. params is appended to,
// not cleared, so values for placeholders earlier in the statement must already be in it.
QString RowCondition(qint32 collectionId, const Scope& scope, QVariantList& params) {
    QString where = QStringLiteral(" WHERE Items.CollectionID = ?");
    params.append(collectionId);
    switch (scope.kind) {
        case Scope::Kind::CurrentItem:
            where += QStringLiteral(" AND Items.ID = ?");
            params.append(scope.currentItem);
            break;
        // An empty selection adds no test, so it covers the whole collection just as AllItems
        // does. Example: selected {4, 9} gives " AND (Items.ID = ? OR Items.ID = ?)", and params
        // becomes [collection, 4, 9].
        case Scope::Kind::Selection:
            if (!scope.selected.isEmpty()) {
                // Bracketed, so the collection test holds for every key.
                QStringList tests;
                for (qint32 id : scope.selected) {
                    tests.append(QStringLiteral("Items.ID = ?"));
                    params.append(id);
                }
                where += QStringLiteral(" AND (") + tests.join(QStringLiteral(" OR ")) +
                         QStringLiteral(")");
            }
            break;
        case Scope::Kind::AllItems:
            break;
    }
    return where;
}

// Only "desc" in any letter case gives DESC. Empty or any other text gives ASC. Order of entry
// sorts by key alone. Each listed code sorts by its column, then by title in the same direction.
// Any code not listed sorts by title only.
QString OrderClause(int sortCode, const QString& direction) {
    const QString dir = direction.compare(QStringLiteral("DESC"), Qt::CaseInsensitive) == 0
                            ? QStringLiteral("DESC")
                            : QStringLiteral("ASC");
    if (sortCode == CFilter::OrderOfEntry) {
        return QStringLiteral(" ORDER BY Items.ID ") + dir;
    }
    QString column;
    switch (sortCode) {
        case CFilter::AlarmCode:
            column = QStringLiteral("Items.AlarmCode");
            break;
        case CFilter::Archived:
            column = QStringLiteral("Items.Archived");
            break;
        case CFilter::Artist:
            column = QStringLiteral("Artists.Name");
            break;
        case CFilter::Category:
            column = QStringLiteral("Category.Category");
            break;
        case CFilter::DimensionsDepth:
            // The CAST makes dimensions compare as numbers, so 9 comes before 10, where text order
            // would put "10" first.
            column = QStringLiteral("CAST(Items.DimensionsDepth AS REAL)");
            break;
        case CFilter::DimensionsHeight:
            column = QStringLiteral("CAST(Items.DimensionsHeight AS REAL)");
            break;
        case CFilter::DimensionsWidth:
            column = QStringLiteral("CAST(Items.DimensionsWidth AS REAL)");
            break;
        case CFilter::InventoryNumber:
            // An unqualified name, so it matches the select's trimmed InventoryNumber alias rather
            // than the raw column.
            column = QStringLiteral("InventoryNumber");
            break;
        case CFilter::Location:
            column = QStringLiteral("Location.Location");
            break;
        case CFilter::Medium:
            column = QStringLiteral("Medium.Medium");
            break;
        case CFilter::OriginalDate:
            column = QStringLiteral("Items.OriginalDate");
            break;
        case CFilter::OriginalDateApprox:
            column = QStringLiteral("Items.OriginalDateAnnual");
            break;
        case CFilter::SubCategory:
            column = QStringLiteral("SubCategory.SubCategory");
            break;
        default:
            return QStringLiteral(" ORDER BY Items.Title ") + dir;
    }
    return QStringLiteral(" ORDER BY ") + column + QLatin1Char(' ') + dir +
           QStringLiteral(", Items.Title ") + dir;
}

// Types 1 to 3 have their own names. Any other number, including 0, gives plain "Summary".
QString SummaryFor(int collectionType) {
    switch (collectionType) {
        case 1:
            return QStringLiteral("Layout Summary");
        case 2:
            return QStringLiteral("Spotting Summary");
        case 3:
            return QStringLiteral("Spotted Summary");
        default:
            return QStringLiteral("Summary");
    }
}

// Example: type 2 gives "Spotting Summary without pictures".
QString SummaryWithoutPictures(int collectionType) {
    return SummaryFor(collectionType) + QStringLiteral(" without pictures");
}

}  // namespace ReportSql
