/*
 * Computes what collections are worth in SQL: kSums aggregates over the rows that kFrom selects.
 * Of filters the result by one collection, while All groups it by every collection, and TotalOf
 * turns the integer sums back into Money.
 */
#include "valuations/CollectionValue.h"

#include "core/AppState.h"

namespace {
// Sums are taken in ten-thousandths as integers, so the database adds
// exactly what the program would. Should older data mark more than one
// valuation of an item present, only the newest counts, as in the reports.
const char kFrom[] =
    "FROM Items AS i JOIN ValuationHistory AS v ON v.ChattelID = i.ID "
    "WHERE v.ValuationPresent = 1 AND v.ValuationType <> 9999 "
    "AND NOT EXISTS (SELECT 1 FROM ValuationHistory AS p WHERE p.ChattelID = v.ChattelID "
    "AND p.ValuationPresent = 1 AND p.ValuationType <> 9999 "
    "AND (p.ValuationDate > v.ValuationDate OR (p.ValuationDate = v.ValuationDate "
    "AND p.ID > v.ID)))";
const char kSums[] =
    "SELECT coalesce(sum(CAST(round(v.Amount * 10000) AS INTEGER)), 0), "
    "coalesce(sum(CAST(round(CASE WHEN v.IsRange = 1 THEN v.AmountUpper ELSE v.Amount END "
    "* 10000) AS INTEGER)), 0), count(*)";

// first is the column of the low sum; the high sum and the item count follow in the next two
// columns.
CollectionValue::Total TotalOf(const Recordset& rs, int first) {
    return {Money::FromUnits(rs.Field(first).toLongLong()),
            Money::FromUnits(rs.Field(first + 1).toLongLong()), rs.Field(first + 2).toInt()};
}
}  // namespace

QString CollectionValue::Total::Text() const {
    if (valuedItems == 0) {
        return QString();
    }
    return IsRange() ? low.Format() + QStringLiteral(" \u2013 ") + high.Format() : low.Format();
}

QString CollectionValue::Statement() {
    return QString::fromLatin1(kSums) + QLatin1Char(' ') + QString::fromLatin1(kFrom) +
           QStringLiteral(" AND i.CollectionID = ?");
}

CollectionValue::Total CollectionValue::Of(qint32 collectionId) {
    Recordset rs = App().Db().OpenRecordset(Statement(), {collectionId});
    // An aggregate without GROUP BY returns one row even for an empty collection, with zero sums
    // and a zero count.
    return rs.AtEnd() ? Total{} : TotalOf(rs, 0);
}

QHash<qint32, CollectionValue::Total> CollectionValue::All() {
    QHash<qint32, Total> totals;
    for (Recordset rs = App().Db().OpenRecordset(QStringLiteral("SELECT i.CollectionID, ") +
                                                 QString::fromLatin1(kSums).mid(7) +
                                                 QLatin1Char(' ') + QString::fromLatin1(kFrom) +
                                                 QStringLiteral(" GROUP BY i.CollectionID"));
         !rs.AtEnd(); rs.MoveNext()) {
        totals.insert(rs.Field(0).toInt(), TotalOf(rs, 1));
    }
    return totals;
}
