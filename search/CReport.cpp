/*
 * Holds one report's name, kind, layout and query, and builds the custom inventory's query from
 * the caller's select and from text, the stored where clause and the sort direction.
 */
#include "search/CReport.h"

CReport::CReport(QString name, QString description, Kind kind, bool pictures,
                 const ReportLayout::Design& design)
    : name_(std::move(name)),
      description_(std::move(description)),
      kind_(kind),
      pictures_(pictures),
      layout_(design.isEmpty() ? ReportLayout() : ReportLayout(design)) {}

void CReport::SetSQL(const QString& sql, const QVariantList& params) {
    sql_ = sql;
    params_ = params;
}

void CReport::SetInventorySQL(const QString& selectAndFrom) {
    // Any AscDesc other than "desc" in some letter case gives ASC: "desc" gives DESC, "" gives
    // ASC.
    const QString order = AscDesc.compare(QStringLiteral("DESC"), Qt::CaseInsensitive) == 0
                              ? QStringLiteral("DESC")
                              : QStringLiteral("ASC");
    // The where clause is appended exactly as stored, so it must bring its own spacing and
    // keyword; its values are passed on in order.
    SetSQL(
        selectAndFrom + SQLInventoryWhereClause + QStringLiteral(" ORDER BY Items.Title ") + order,
        InventoryWhereParameters);
}
