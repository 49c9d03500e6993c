/*
 * Answers present-valuation questions for an item from the database, and keeps each item to one
 * present valuation by clearing the flag on the others through their own records.
 */
#include "valuations/PresentValuation.h"

#include "core/AppState.h"
#include "valuations/CValuations.h"

std::optional<PresentValuation::Value> PresentValuation::Of(qint32 chattelId) {
    // The view picks the newest when older data marks more than one.
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT Amount, AmountUpper, IsRange FROM Report_Present_Valuations "
                       "WHERE ChattelID = ?"),
        {chattelId});
    // Only the first row is read.
    if (rs.AtEnd()) {
        return std::nullopt;
    }
    return Value{Money::FromStored(rs.Field(0)), Money::FromStored(rs.Field(1)),
                 rs.Field(2).toBool()};
}

QString PresentValuation::Text(qint32 chattelId) {
    const std::optional<Value> value = Of(chattelId);
    if (!value) {
        return QStringLiteral("(no present valuation)");
    }
    return value->isRange ? value->amount.Format() + QStringLiteral(" - ") + value->upper.Format()
                          : value->amount.Format();
}

bool PresentValuation::HasLaterValuation(const CValuation& valuation) {
    return App()
               .Db()
               .Scalar(QStringLiteral("SELECT Count(*) FROM ValuationHistory WHERE ChattelID = ? "
                                      "AND ID <> ? AND trim(ValuationDate) > ?"),
                       {valuation.ChattelID(), valuation.ID(), valuation.ValuationDate()})
               .toInt() != 0;
}

void PresentValuation::ClearOthers(const CValuation& valuation) {
    // Each one through its own record, so a flag cleared here is written the
    // same way an edit would write it.
    CValuations present;
    present.LoadPresent(valuation.ChattelID());
    for (CValuation* other : present) {
        // The valuation itself is skipped only once it has been saved; for a new one, every
        // present row loaded here is cleared.
        if (other->ID() == valuation.ID() && !valuation.IsNew()) {
            continue;
        }
        // Each change is wrapped in BeginEdit and ApplyEdit, as an edit made by the user would be.
        other->BeginEdit();
        other->SetValuationPresent(false);
        other->ApplyEdit();
    }
}
