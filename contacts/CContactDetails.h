#pragma once

#include <QString>
#include <QVariantList>

#include "contacts/CContactDetail.h"
#include "records/RecordList.h"

// Contacts in name order. Each load replaces what the list held.
class CContactDetails : public RecordList<CContactDetail> {
public:
    void Load();
    // Group 0 is the contacts without a group.
    void LoadForGroup(qint32 groupId);
    void LoadForId(qint32 id);
    // Contacts whose name contains the text, as typed; only those of one
    // group when a group is given.
    void LoadSearch(const QString& text);
    void LoadSearch(const QString& text, qint32 groupId);

private:
    void LoadWhere(const QString& where, const QVariantList& params);
};
