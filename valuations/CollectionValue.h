#pragma once

#include <QHash>

#include "core/Money.h"

// What a collection is worth: the sum of its items' present valuations, a
// range counted with its lower end in the low sum and its upper end in the
// high one. Items without a present valuation add nothing.
class CollectionValue {
public:
    struct Total {
        Money low;
        Money high;
        int valuedItems = 0;
        bool IsRange() const { return low != high; }
        // "£1,200.00", or "£1,200.00 – £1,500.00" when ranges make it one;
        // empty when no item has a present valuation.
        QString Text() const;
    };

    // One query, whatever the size of the collection.
    static Total Of(qint32 collectionId);
    // Every collection's total in one query, keyed by collection.
    static QHash<qint32, Total> All();

    // The statement Of runs, for timing it against the bare aggregate.
    static QString Statement();
};
