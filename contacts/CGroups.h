#pragma once

#include <QString>
#include <QVariantList>

#include "contacts/CGroup.h"
#include "records/RecordList.h"

// Contact groups in name order. Each load replaces what the list held. Names
// are compared as the database compares them, without regard to case.
class CGroups : public RecordList<CGroup> {
public:
    void Load();
    void LoadForName(const QString& name);

    static void Delete(qint32 id);
    // The first group of that name, or 0.
    static qint32 GetGroupID(const QString& name);
    static bool GroupExists(const QString& name);
    // Whether any contact is in the group of that name.
    static bool GroupAllocated(const QString& name);

private:
    void LoadWhere(const QString& where, const QVariantList& params);
};
