/*
 * Reads, writes and deletes the one CostSchedule row behind a CCostSchedule record, turning
 * database nulls into empty texts, zero and Money values and back again.
 */
#include "valuations/CCostSchedule.h"

#include "core/AppState.h"
#include "core/TextRoutines.h"
#include "records/RowWriter.h"

namespace {
// An empty text is stored as no text at all, as a new entry leaves it.
QVariant TextOrNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}
}  // namespace

void CCostSchedule::Load(qint32 id) {
    RequireLoadable();
    Recordset rs =
        App().Db().OpenRecordset(QStringLiteral("SELECT * FROM CostSchedule WHERE ID = ?"), {id});
    Fill(id, rs);
}

void CCostSchedule::Fill(qint32 id, const Recordset& rs) {
    // Starting from fresh props means a key with no row resets every field but the ID, instead of
    // keeping earlier values.
    CostScheduleProps loaded;
    loaded.ID = id;
    if (!rs.AtEnd()) {
        const auto text = [&rs](const char* column) {
            return NullToEmpty(rs.Field(QString::fromLatin1(column))).toString();
        };
        loaded.ChattelID = NullToZero(rs.Field(QStringLiteral("ChattelID"))).toInt();
        loaded.Details = text("Details");
        loaded.Actual = Money::FromStored(rs.Field(QStringLiteral("Actual")));
        loaded.Budget = Money::FromStored(rs.Field(QStringLiteral("Budget")));
        loaded.FollowUpDetails = text("FollowUpDetails");
        loaded.AdditionalNotes = text("AdditionalNotes");
        loaded.FollowUpDate = text("FollowUpDate");
        loaded.CreatedDate = text("CreatedDate");
    }
    p_ = loaded;
    MarkLoaded();
}

void CCostSchedule::SaveRow() {
    // Every text is written, emptied ones too: an entry whose details the
    // user cleared must not keep the old text.
    p_.ID = RowWriter::Write(
        App().Db(), QStringLiteral("CostSchedule"), p_.ID, IsNew(),
        {QStringLiteral("ChattelID"), QStringLiteral("Budget"), QStringLiteral("Actual"),
         QStringLiteral("CreatedDate"), QStringLiteral("FollowUpDate"), QStringLiteral("Details"),
         QStringLiteral("FollowUpDetails"), QStringLiteral("AdditionalNotes")},
        {p_.ChattelID, p_.Budget.ToStored(), p_.Actual.ToStored(), p_.CreatedDate, p_.FollowUpDate,
         TextOrNull(p_.Details), TextOrNull(p_.FollowUpDetails), TextOrNull(p_.AdditionalNotes)});
}

void CCostSchedule::DeleteRow() {
    RowWriter::DeleteById(App().Db(), QStringLiteral("CostSchedule"), p_.ID);
}
