#pragma once

#include "records/RecordList.h"
#include "valuations/CValuation.h"

// Valuations of one item, keyed "K" + ID.
class CValuations : public RecordList<CValuation> {
public:
    // Every valuation and variance entry of the item, newest first by date
    // (entries of one day newest first by key).
    void LoadForChattel(qint32 chattelId);
    // The item's valuations marked present.
    void LoadPresent(qint32 chattelId);

private:
    void LoadWhere(const QString& sql, qint32 chattelId);
};
