#pragma once

#include <QString>

#include "records/Record.h"

class Recordset;

struct ReminderProps {
    qint32 ID = 0;
    QString ReminderDate;  // date key "YYYYMMDD"
    QString Reminder;
    bool Actioned = false;
};

// One dated diary entry.
class CReminder : public Record<ReminderProps> {
    Q_OBJECT
public:
    using Record::Record;

    qint32 ID() const { return p_.ID; }
    void SetID(qint32 id) { Set(&ReminderProps::ID, id); }
    QString ReminderDate() const { return p_.ReminderDate; }
    void SetReminderDate(const QString& key) { Set(&ReminderProps::ReminderDate, key); }
    // Read trimmed; stored as typed.
    QString Reminder() const { return p_.Reminder.trimmed(); }
    void SetReminder(const QString& text) { Set(&ReminderProps::Reminder, text); }
    bool Actioned() const { return p_.Actioned; }
    void SetActioned(bool actioned) { Set(&ReminderProps::Actioned, actioned); }
    bool EditingReminder() const { return IsEditing(); }

    // Reads the row with this key; a key with no row is a database error.
    void Load(qint32 id);

private:
    friend class CReminders;
    void Fill(const Recordset& row);
    void SaveRow() override;
    void DeleteRow() override;
};
