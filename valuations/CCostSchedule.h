#pragma once

#include <QString>

#include "core/Money.h"
#include "records/Record.h"

class Recordset;

struct CostScheduleProps {
    qint32 ID = 0;
    qint32 ChattelID = 0;
    QString CreatedDate;  // date key
    QString AdditionalNotes;
    QString Details;
    Money Budget;
    QString FollowUpDetails;
    QString FollowUpDate;  // date key, or empty when there is no follow-up
    Money Actual;
};

// One entry of an item's cost schedule: what was budgeted and spent, when it
// was entered, and an optional follow-up. Always valid.
class CCostSchedule : public Record<CostScheduleProps> {
    Q_OBJECT
public:
    using Record::Record;

    qint32 ID() const { return p_.ID; }
    qint32 ChattelID() const { return p_.ChattelID; }
    void SetChattelID(qint32 id) { Set(&CostScheduleProps::ChattelID, id); }
    QString CreatedDate() const { return p_.CreatedDate; }
    void SetCreatedDate(const QString& key) { Set(&CostScheduleProps::CreatedDate, key); }
    QString AdditionalNotes() const { return p_.AdditionalNotes; }
    void SetAdditionalNotes(const QString& notes) {
        Set(&CostScheduleProps::AdditionalNotes, notes);
    }
    QString Details() const { return p_.Details; }
    void SetDetails(const QString& details) { Set(&CostScheduleProps::Details, details); }
    Money Budget() const { return p_.Budget; }
    void SetBudget(Money amount) { Set(&CostScheduleProps::Budget, amount); }
    QString FollowUpDetails() const { return p_.FollowUpDetails; }
    void SetFollowUpDetails(const QString& details) {
        Set(&CostScheduleProps::FollowUpDetails, details);
    }
    QString FollowUpDate() const { return p_.FollowUpDate; }
    void SetFollowUpDate(const QString& key) { Set(&CostScheduleProps::FollowUpDate, key); }
    Money Actual() const { return p_.Actual; }
    void SetActual(Money amount) { Set(&CostScheduleProps::Actual, amount); }

    // Reads the row with this key; a key without a row leaves the fields
    // empty and is not an error.
    void Load(qint32 id);

private:
    friend class CCostSchedules;
    void Fill(qint32 id, const Recordset& rs);
    void SaveRow() override;
    void DeleteRow() override;
};
