#include "diary/CReminders.h"

#include "core/AppState.h"
#include "core/TextRoutines.h"

void CReminders::LoadWhere(const QString& where, const QVariantList& params) {
    // One query for the whole list rather than one per reminder; the ID keeps
    // reminders of the same day in the order they were entered.
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT * FROM Reminders %1 ORDER BY ReminderDate, ID").arg(where), params);
    Clear();
    for (; !rs.AtEnd(); rs.MoveNext()) {
        auto reminder = std::make_unique<CReminder>();
        reminder->Fill(rs);
        Add(std::move(reminder));
    }
}

void CReminders::Load() {
    LoadWhere(QString(), {});
}

void CReminders::LoadForDate(const QString& dateKey) {
    LoadWhere(QStringLiteral("WHERE ReminderDate = ?"), {dateKey});
}

void CReminders::LoadNotActioned() {
    LoadWhere(QStringLiteral("WHERE Actioned = 0"), {});
}

int CReminders::CountDue(const QDate& today) {
    return App()
        .Db()
        .Scalar(QStringLiteral(
                    "SELECT COUNT(*) FROM Reminders WHERE Actioned = 0 AND ReminderDate <= ?"),
                {ToDateKey(today)})
        .toInt();
}

QStringList CReminders::Keys(const QString& sql) {
    Recordset rs = App().Db().OpenRecordset(sql);
    QStringList keys;
    for (; !rs.AtEnd(); rs.MoveNext()) {
        keys.append(NullToEmpty(rs.Field(0)).toString());
    }
    return keys;
}

// The calendar and the drop-down need days, not reminders: keys alone keep
// them quick with thousands of reminders.
QStringList CReminders::DatesInUse() {
    return Keys(
        QStringLiteral("SELECT DISTINCT ReminderDate FROM Reminders ORDER BY ReminderDate"));
}

QStringList CReminders::NotActionedDates() {
    return Keys(QStringLiteral(
        "SELECT ReminderDate FROM Reminders WHERE Actioned = 0 ORDER BY ReminderDate, ID"));
}
