#pragma once

#include "records/CArtist.h"
#include "records/RecordList.h"

// The makers of one collection in name order, keyed "K" + ID. Each load
// replaces what the list held.
class CArtists : public RecordList<CArtist> {
public:
    void Load(qint32 collectionId);
};
