#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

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
    // The date keys that hold at least one reminder, each once.
    static QStringList DatesInUse();
    // The date key of every unactioned reminder, in date order: a day with
    // two of them is there twice.
    static QStringList NotActionedDates();

private:
    void LoadWhere(const QString& where, const QVariantList& params);
    static QStringList Keys(const QString& sql);
};
