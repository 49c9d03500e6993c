/*
 * Loads an item's cost entries into the list and totals them.
 */
#include "valuations/CCostSchedules.h"

#include "core/AppState.h"

void CCostSchedules::Load(qint32 chattelId) {
    // One query for the whole list rather than one per entry.
    for (Recordset rs = App().Db().OpenRecordset(
             QStringLiteral("SELECT * FROM CostSchedule WHERE ChattelID = ? ORDER BY ID"),
             {chattelId});
         !rs.AtEnd(); rs.MoveNext()) {
        auto entry = std::make_unique<CCostSchedule>();
        const qint32 id = rs.Field(QStringLiteral("ID")).toInt();
        entry->Fill(id, rs);
        Add(std::move(entry), KeyFor(id));
    }
}

CCostSchedules::Totals CCostSchedules::Sum() const {
    Totals totals;
    // Only entries already held are counted, whatever the database holds for the item.
    for (const CCostSchedule* entry : *this) {
        totals.budget += entry->Budget();
        totals.actual += entry->Actual();
    }
    return totals;
}
