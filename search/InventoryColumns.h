#pragma once

#include <QList>
#include <QString>

// The columns a custom inventory can print, in their first order, each named
// by the collection's caption of its field.
struct InventoryColumn {
    QString field;    // column of the inventory query
    QString caption;  // what the report's head shows
    bool chosen;      // printed unless the user says otherwise
};

// Reads the collection's captions; a field without one keeps its plain name.
QList<InventoryColumn> InventoryColumns(qint32 collectionId);
