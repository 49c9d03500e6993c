#pragma once

#include "records/Record.h"

struct LayoutItemProps {
    qint32 ID = 0;
    qint32 LayoutID = 0;
    qint32 ItemID = 0;
    bool operator==(const LayoutItemProps&) const = default;
};

// One model on one layout. A membership has nothing to check, so it is
// always valid; the window that adds it never offers an item twice.
class CLayoutItem : public Record<LayoutItemProps> {
    Q_OBJECT
public:
    using Record::Record;

    qint32 ID() const { return p_.ID; }
    qint32 LayoutID() const { return p_.LayoutID; }
    void SetLayoutID(qint32 id) { Set(&LayoutItemProps::LayoutID, id); }
    qint32 ItemID() const { return p_.ItemID; }
    void SetItemID(qint32 id) { Set(&LayoutItemProps::ItemID, id); }

    // A key without a row leaves the fields empty.
    void Load(qint32 id);

    // Set operations on the table, outside any edit.
    static void DeleteForLayoutItem(qint32 layoutId, qint32 itemId);
    static void DeleteForLayout(qint32 layoutId);
    static int LayoutItemsCount(qint32 layoutId);
    // One membership per item, in the order given, all or none.
    static void AddAll(qint32 layoutId, const QList<qint32>& itemIds);

private:
    void SaveRow() override;
    void DeleteRow() override;
};
