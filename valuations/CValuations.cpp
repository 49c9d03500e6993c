/*
 * Fills a CValuations list from ValuationHistory with one query, either with all of an item's rows
 * or with only those marked present.
 */
#include "valuations/CValuations.h"

#include "core/AppState.h"

void CValuations::LoadForChattel(qint32 chattelId) {
    // Dates are blank-padded keys, so this is text order, which is newest first as long as the
    // keys sort as text.
    LoadWhere(QStringLiteral("SELECT * FROM ValuationHistory WHERE ChattelID = ? "
                             "ORDER BY ValuationDate DESC, ID DESC"),
              chattelId);
}

void CValuations::LoadPresent(qint32 chattelId) {
    LoadWhere(QStringLiteral("SELECT * FROM ValuationHistory WHERE ChattelID = ? "
                             "AND ValuationPresent = 1 ORDER BY ID"),
              chattelId);
}

void CValuations::LoadWhere(const QString& sql, qint32 chattelId) {
    // One query for the whole list rather than one per valuation.
    for (Recordset rs = App().Db().OpenRecordset(sql, {chattelId}); !rs.AtEnd(); rs.MoveNext()) {
        auto valuation = std::make_unique<CValuation>();
        const qint32 id = rs.Field(QStringLiteral("ID")).toInt();
        valuation->Fill(id, rs);
        Add(std::move(valuation), KeyFor(id));
    }
}
