#pragma once

#include <QString>

#include "core/Money.h"
#include "records/Record.h"

class Recordset;

struct ValuationProps {
    qint32 ID = 0;
    qint32 ChattelID = 0;
    qint32 VarianceReference = 0;
    QString ValuationDate;  // date key, held blank-padded to its width
    qint32 ValuationType = 0;
    QString ValuationNotes;
    bool ValuationPresent = false;
    Money Amount;
    Money AmountUpper;
    bool Percentage = false;
    bool IsRange = false;
    qint32 Variance = 0;
};

// One dated valuation of an item: a fixed amount or a range from Amount to
// AmountUpper, of a user-kept type. A row of type kVarianceType is a variance
// entry that belongs to the valuation named by VarianceReference.
class CValuation : public Record<ValuationProps> {
    Q_OBJECT
public:
    static constexpr int kDateWidth = 15;
    static constexpr qint32 kVarianceType = 9999;

    using Record::Record;

    qint32 ID() const { return p_.ID; }
    qint32 ChattelID() const { return p_.ChattelID; }
    void SetChattelID(qint32 id) { Set(&ValuationProps::ChattelID, id); }
    qint32 VarianceReference() const { return p_.VarianceReference; }
    void SetVarianceReference(qint32 id) { Set(&ValuationProps::VarianceReference, id); }
    QString ValuationDate() const { return p_.ValuationDate.trimmed(); }
    void SetValuationDate(const QString& key) {
        SetFixed(&ValuationProps::ValuationDate, key, kDateWidth);
    }
    qint32 ValuationType() const { return p_.ValuationType; }
    void SetValuationType(qint32 type) { Set(&ValuationProps::ValuationType, type); }
    QString ValuationNotes() const { return p_.ValuationNotes; }
    void SetValuationNotes(const QString& notes) { Set(&ValuationProps::ValuationNotes, notes); }
    bool ValuationPresent() const { return p_.ValuationPresent; }
    void SetValuationPresent(bool present) { Set(&ValuationProps::ValuationPresent, present); }
    Money Amount() const { return p_.Amount; }
    void SetAmount(Money amount) { Set(&ValuationProps::Amount, amount); }
    Money AmountUpper() const { return p_.AmountUpper; }
    void SetAmountUpper(Money amount) { Set(&ValuationProps::AmountUpper, amount); }
    bool Percentage() const { return p_.Percentage; }
    void SetPercentage(bool percentage) { Set(&ValuationProps::Percentage, percentage); }
    bool IsRange() const { return p_.IsRange; }
    void SetIsRange(bool range) { Set(&ValuationProps::IsRange, range); }
    qint32 Variance() const { return p_.Variance; }
    void SetVariance(qint32 variance) { Set(&ValuationProps::Variance, variance); }

    bool IsVarianceEntry() const { return p_.ValuationType == kVarianceType; }
    // The amount in the currency format: "lower - upper" for a range.
    QString AmountText() const;

    // Reads the row with this key; a key without a row leaves the fields
    // empty and is not an error.
    void Load(qint32 id);

private:
    friend class CValuations;
    void Fill(qint32 id, const Recordset& rs);
    void SaveRow() override;
    void DeleteRow() override;
};
