#pragma once

#include <QDate>
#include <QString>

#include "diary/CReminder.h"
#include "records/RecordList.h"

// Reminders in date order. Each load replaces what the list held.
class CReminders : public RecordList<CReminder> {
public:
    void Load();
    void LoadForDate(const QString& dateKey);
    void LoadNotActioned();

    // Unactioned reminders due on or before the given day.
    static int CountDue(const QDate& today);

private:
    void LoadWhere(const QString& where, const QVariantList& params);
};
