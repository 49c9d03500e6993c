#pragma once

#include <QtGlobal>

class Connection;

// A database shaped like a large spotting inventory, for timing the item
// list: one big collection with full lookup tables and photographs, and a
// small second collection whose lookups and items must never show up in the
// big one's list.
struct BenchSizes {
    int items = 100000;
    int lookupRows = 1000;  // per lookup table of the big collection
    int otherItems = 1000;
    int otherLookupRows = 50;
};

struct BenchDatabase {
    qint32 collectionId = 0;
    qint32 otherCollectionId = 0;
    int photographs = 0;
};

// Fills an open, freshly created database in one transaction. The contents
// depend only on the sizes: the random source has a fixed seed.
BenchDatabase GenerateBenchDatabase(Connection& db, const BenchSizes& sizes = {});
