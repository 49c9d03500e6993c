#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// The SQL of the catalogue's item reports. Keys and the collection are bound
// values; only fixed text of this file is ever joined into a statement.
namespace ReportSql {

// The item rows of every item report: fields, lookup names, the default
// photograph and the present valuation ("(none)" without one).
QString ItemSelect();
QString ItemFrom();
// The present valuation report's rows: the item fields with the present
// valuation's amount ('' without one), date, notes and type name.
QString ValuationDetailSelect();
QString ValuationDetailFrom();
// One item of a collection (bound: the item, then the collection), for the
// print commands of the windows that show a single item.
QString OneItem();
// The custom inventory's columns: units spelt out, the maker as "Artist".
QString CustomInventorySelect();
// The makers of a collection (one bound value, the collection).
QString LibrarySql();
// One maker (bound: its key, then the collection).
QString MakerSql();

// Which items a report covers.
struct Scope {
    enum class Kind { CurrentItem, Selection, AllItems };
    Kind kind = Kind::AllItems;
    qint32 currentItem = 0;
    QList<qint32> selected;
};
// " WHERE Items.CollectionID = ?" and the scope's tests; values are appended
// to params.
QString RowCondition(qint32 collectionId, const Scope& scope, QVariantList& params);
// " ORDER BY ..." for a sort code (0 to 14); the direction is "ASC" unless it
// is "DESC".
QString OrderClause(int sortCode, const QString& direction);
// The summary a collection type falls back on, without pictures.
QString SummaryWithoutPictures(int collectionType);
// The summary family's name for a collection type.
QString SummaryFor(int collectionType);

}  // namespace ReportSql
