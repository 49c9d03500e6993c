/*
 * Reads, writes and deletes one row of the Reminders table for CReminder, moving its four columns
 * to and from ReminderProps.
 */
#include "diary/CReminder.h"

#include "core/AppState.h"
#include "core/TextRoutines.h"
#include "records/RowWriter.h"

namespace {
const QString kTable = QStringLiteral("Reminders");
}

void CReminder::Load(qint32 id) {
    RequireLoadable();
    Recordset rs =
        App().Db().OpenRecordset(QStringLiteral("SELECT * FROM Reminders WHERE ID = ?"), {id});
    Fill(rs);
}

void CReminder::Fill(const Recordset& row) {
    // Null text reads as empty and a null Actioned as false. p_ is replaced whole only after all
    // four fields are read, and then the record is marked loaded.
    ReminderProps loaded;
    loaded.ID = row.Field(QStringLiteral("ID")).toInt();
    loaded.ReminderDate = NullToEmpty(row.Field(QStringLiteral("ReminderDate"))).toString();
    loaded.Reminder = NullToEmpty(row.Field(QStringLiteral("Reminder"))).toString();
    loaded.Actioned = NullToZero(row.Field(QStringLiteral("Actioned"))).toBool();
    p_ = loaded;
    MarkLoaded();
}

void CReminder::SaveRow() {
    // Write is given the key and whether the record is new, and its result becomes p_.ID, so a
    // newly inserted row keeps its key for later saves and deletes.
    p_.ID = RowWriter::Write(
        App().Db(), kTable, p_.ID, IsNew(),
        {QStringLiteral("ReminderDate"), QStringLiteral("Reminder"), QStringLiteral("Actioned")},
        {p_.ReminderDate, p_.Reminder, p_.Actioned});
}

void CReminder::DeleteRow() {
    RowWriter::DeleteById(App().Db(), kTable, p_.ID);
}
