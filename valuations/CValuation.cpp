/*
 * Reads, writes and deletes the one ValuationHistory row behind a CValuation record and formats
 * its amount. The valuation date is held and stored blank-padded to kDateWidth, while the
 * ValuationDate getter returns it trimmed.
 */
#include "valuations/CValuation.h"

#include "core/AppState.h"
#include "core/TextRoutines.h"
#include "records/RowWriter.h"

QString CValuation::AmountText() const {
    // Only IsRange decides the format: AmountUpper is ignored for a fixed amount even when it
    // holds a value.
    return p_.IsRange ? p_.Amount.Format() + QStringLiteral(" - ") + p_.AmountUpper.Format()
                      : p_.Amount.Format();
}

void CValuation::Load(qint32 id) {
    RequireLoadable();
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT * FROM ValuationHistory WHERE ID = ?"), {id});
    Fill(id, rs);
}

void CValuation::Fill(qint32 id, const Recordset& rs) {
    // Fresh props mean a key with no row resets every field but the ID; CValuations relies on Fill
    // reading only the current row.
    ValuationProps loaded;
    loaded.ID = id;
    if (!rs.AtEnd()) {
        loaded.ChattelID = NullToZero(rs.Field(QStringLiteral("ChattelID"))).toInt();
        loaded.VarianceReference =
            NullToZero(rs.Field(QStringLiteral("VarianceReference"))).toInt();
        loaded.ValuationDate = NullToEmpty(rs.Field(QStringLiteral("ValuationDate")))
                                   .toString()
                                   .leftJustified(kDateWidth, QLatin1Char(' '));
        loaded.ValuationType = NullToZero(rs.Field(QStringLiteral("ValuationType"))).toInt();
        loaded.ValuationNotes = NullToEmpty(rs.Field(QStringLiteral("ValuationNotes"))).toString();
        loaded.ValuationPresent = NullToZero(rs.Field(QStringLiteral("ValuationPresent"))).toBool();
        loaded.Amount = Money::FromStored(rs.Field(QStringLiteral("Amount")));
        loaded.AmountUpper = Money::FromStored(rs.Field(QStringLiteral("AmountUpper")));
        loaded.IsRange = NullToZero(rs.Field(QStringLiteral("IsRange"))).toBool();
        loaded.Percentage = NullToZero(rs.Field(QStringLiteral("Percentage"))).toBool();
        loaded.Variance = NullToZero(rs.Field(QStringLiteral("Variance"))).toInt();
    }
    p_ = loaded;
    MarkLoaded();
}

void CValuation::SaveRow() {
    // Names and values are paired by position; the returned key becomes the ID, which is how a new
    // valuation gets its key.
    p_.ID = RowWriter::Write(
        App().Db(), QStringLiteral("ValuationHistory"), p_.ID, IsNew(),
        {QStringLiteral("ChattelID"), QStringLiteral("VarianceReference"),
         QStringLiteral("ValuationDate"), QStringLiteral("ValuationType"),
         QStringLiteral("ValuationPresent"), QStringLiteral("ValuationNotes"),
         QStringLiteral("Amount"), QStringLiteral("AmountUpper"), QStringLiteral("IsRange"),
         QStringLiteral("Percentage"), QStringLiteral("Variance")},
        {p_.ChattelID, p_.VarianceReference,
         p_.ValuationDate.leftJustified(kDateWidth, QLatin1Char(' ')), p_.ValuationType,
         p_.ValuationPresent ? 1 : 0, p_.ValuationNotes.trimmed(), p_.Amount.ToStored(),
         p_.AmountUpper.ToStored(), p_.IsRange ? 1 : 0, p_.Percentage ? 1 : 0, p_.Variance});
}

void CValuation::DeleteRow() {
    RowWriter::DeleteById(App().Db(), QStringLiteral("ValuationHistory"), p_.ID);
}
