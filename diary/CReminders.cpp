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
