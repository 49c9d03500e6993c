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
    // Contacts whose name contains the text, as typed.
    void LoadSearch(const QString& text);

    // The contacts of a group (0 for every group) whose name holds the text
    // (empty for any name), by name.
    void LoadListed(qint32 groupId, const QString& search);
    // The same contacts as bare rows for a grid, without a record object
    // each: ID, group name, name, telephone, mobile, e-mail, web address.
    static Recordset GridRows(qint32 groupId, const QString& search);

private:
    static QString ListedWhere(qint32 groupId, const QString& search, QVariantList& params);
    void LoadWhere(const QString& where, const QVariantList& params);
};
