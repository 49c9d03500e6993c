#pragma once

#include <QList>
#include <QString>

#include "records/Record.h"

struct SpottingItemProps {
    qint32 SpottingID = 0;
    qint32 ItemID = 0;
    qint32 ID = 0;
    QString SpotTime;  // "HH:MM" as typed, minutes possibly blank; empty when not given
    QString Notes;
    bool operator==(const SpottingItemProps&) const = default;
};

// One sighting: an item seen on an occasion, at a time of day, with a note.
// The same item may be seen more than once on one occasion. Always valid.
class CSpottingItem : public Record<SpottingItemProps> {
    Q_OBJECT
public:
    static constexpr int kTimeWidth = 5;

    using Record::Record;

    qint32 ID() const { return p_.ID; }
    qint32 SpottingID() const { return p_.SpottingID; }
    void SetSpottingID(qint32 id) { Set(&SpottingItemProps::SpottingID, id); }
    qint32 ItemID() const { return p_.ItemID; }
    void SetItemID(qint32 id) { Set(&SpottingItemProps::ItemID, id); }
    // Read as stored: an hour-only time keeps its blank minutes.
    QString SpotTime() const { return p_.SpotTime; }
    void SetSpotTime(const QString& time) {
        SetText(&SpottingItemProps::SpotTime, time, kTimeWidth);
    }
    QString Notes() const { return p_.Notes; }
    void SetNotes(const QString& notes) { Set(&SpottingItemProps::Notes, notes); }

    // A key without a row leaves the fields empty.
    void Load(qint32 id);

    // Set operations on the table, outside any edit.
    static void DeleteForSpottingItem(qint32 spottingId, qint32 itemId);
    static void DeleteForSpotting(qint32 spottingId);
    static void DeleteForItem(qint32 itemId);
    static int ItemSpottedCount(qint32 itemId);
    static int SpottedItemsCount(qint32 spottingId);
    // One sighting without time or note per (occasion, item) pair, in the
    // order given, all or none.
    static void AddAll(const QList<QPair<qint32, qint32>>& occasionItemPairs);

private:
    void SaveRow() override;
    void DeleteRow() override;
};
