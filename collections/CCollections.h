#pragma once

#include <QString>

#include "collections/CCollection.h"
#include "records/RecordList.h"

// The collections of one section, in name order, keyed by ID + "C".
class CCollections : public RecordList<CCollection> {
public:
    static QString CollectionKey(qint32 id) { return QString::number(id) + QStringLiteral("C"); }

    // Type 1 or 2 lists that type alone; any other value lists that type and
    // every inventory type above 2, so an open inventory of type 4 brings its
    // section's 3, 4 and 5 but no longer the untyped 0.
    void LoadAll(int collectionType);
};
