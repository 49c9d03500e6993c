#pragma once

#include "core/Money.h"
#include "records/RecordList.h"
#include "valuations/CCostSchedule.h"

// The cost entries of one item in the order they were entered, keyed
// "K" + ID.
class CCostSchedules : public RecordList<CCostSchedule> {
public:
    struct Totals {
        Money budget;
        Money actual;
        Money Balance() const { return budget - actual; }
    };

    // Appends the item's entries to what the list holds.
    void Load(qint32 chattelId);
    // Sums of the entries held.
    Totals Sum() const;

    // Rows in the database for the item, whatever the list holds.
    static qint32 Count2(qint32 chattelId) {
        return CountRows(QStringLiteral("CostSchedule"), chattelId);
    }
};
