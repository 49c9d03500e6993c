#pragma once

#include <QString>
#include <array>

// The item fields the layout and spotting lists show, in the order the
// queries of LinkedItemLists read them.
enum class LinkedField {
    Title,
    GeneralNotes,
    InventoryNumber,
    OriginalDate,
    Category,
    SubCategory,
    Artist,  // the maker's name
    Medium,
    Location,
    HistoryNotes,
    AlarmCode,
    SaleDetails,
    DimensionsDetails,
    Count
};

// The field's column in Items and Captions.
QString LinkedFieldName(LinkedField field);

// One entry of a candidate or member list: its key (an item's, or a
// sighting's in a list of sightings), the sighting's time where there is one,
// and the item's fields as stored (untrimmed; dates as date keys).
struct LinkedItemRow {
    qint32 key = 0;
    QString spotTime;
    std::array<QString, static_cast<int>(LinkedField::Count)> fields;

    const QString& Field(LinkedField f) const { return fields[static_cast<int>(f)]; }
};
