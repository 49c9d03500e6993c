/*
 * Turns the search window's criteria into one SELECT with bound values over a collection's items,
 * and reads its rows into SearchMatch values. Statement adds a condition and its values together,
 * so the placeholders and params stay in the same order. Find runs that statement on the app's
 * connection and reads fields by position, so the select's column order and the reads must agree.
 */
#include "search/SearchCriteria.h"

#include <QStringList>

#include "core/AppState.h"
#include "core/Connection.h"
#include "core/Recordset.h"
#include "core/TextRoutines.h"

QString SearchCriteria::Statement(qint32 collectionId, QVariantList& params) const {
    // Replaces rather than appends, so a reused list starts fresh. The collection comes first
    // because its condition is first.
    params = {collectionId};
    QStringList conditions{QStringLiteral("Items.CollectionID = ?")};
    if (!Title.isEmpty()) {
        conditions << QStringLiteral("ContainsText(Items.Title, ?)");
        params << Title;
    }
    if (!InventoryNumber.isEmpty()) {
        conditions << QStringLiteral("ContainsText(Items.InventoryNumber, ?)");
        params << InventoryNumber;
    }
    // If only one end is given, no date condition is added. The bounds compare as stored text.
    if (!DateFrom.isEmpty() && !DateTo.isEmpty()) {
        conditions << QStringLiteral(
            "Items.OriginalDate BETWEEN ? AND ? AND Items.OriginalDate IS NOT NULL AND "
            "TRIM(Items.OriginalDate) <> ''");
        params << DateFrom << DateTo;
    }
    // The array's order sets both the order of the conditions and the order of their values. An ID
    // of 0 adds neither.
    const std::pair<const char*, qint32> lookups[] = {{"Items.Category = ?", Category},
                                                      {"Items.Medium = ?", Medium},
                                                      {"Items.SubCategory = ?", SubCategory},
                                                      {"Items.Artist = ?", Artist},
                                                      {"Items.Location = ?", Location}};
    for (const auto& [condition, id] : lookups) {
        if (id != 0) {
            conditions << QString::fromLatin1(condition);
            params << id;
        }
    }
    QString sql = QStringLiteral(
        "SELECT Items.ID, Items.Title, Items.OriginalDate, "
        "Items.InventoryNumber");
    // The inner join drops items with no matching valuation. An item with several current
    // valuations in range is listed once for each. Its two bounds are appended last, matching the
    // condition that is joined last.
    if (IncludeValuation) {
        sql += QStringLiteral(
            ", ValuationHistory.Amount FROM Items INNER JOIN ValuationHistory ON "
            "Items.ID = ValuationHistory.ChattelID");
        conditions << QStringLiteral(
            "ValuationHistory.Amount BETWEEN ? AND ? AND ValuationHistory.ValuationPresent = 1");
        // The column holds binary floating point; an exact decimal bound
        // compares as the same number.
        params << Lower.ToStored().toDouble() << Upper.ToStored().toDouble();
    } else {
        sql += QStringLiteral(" FROM Items");
    }
    // Sorting by ID after title gives a fixed order to items that share a title.
    return sql + QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")) +
           QStringLiteral(" ORDER BY Items.Title, Items.ID");
}

// Columns 0 to 3 are always read, with nulls as empty text, and title and number trimmed. Column 4
// is read only with valuations. Otherwise HasAmount stays false and the table shows "(not
// included)".
QList<SearchMatch> SearchCriteria::Find(qint32 collectionId) const {
    QVariantList params;
    const QString sql = Statement(collectionId, params);
    QList<SearchMatch> matches;
    for (Recordset rs = App().Db().OpenRecordset(sql, params); !rs.AtEnd(); rs.MoveNext()) {
        SearchMatch m;
        m.ID = static_cast<qint32>(rs.Int(0));
        m.Title = NullToEmpty(rs.Field(1)).toString().trimmed();
        m.OriginalDate = NullToEmpty(rs.Field(2)).toString();
        m.InventoryNumber = NullToEmpty(rs.Field(3)).toString().trimmed();
        if (IncludeValuation) {
            m.HasAmount = true;
            m.Amount = Money::FromStored(rs.Field(4));
        }
        matches.append(m);
    }
    return matches;
}
