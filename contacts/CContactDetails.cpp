/*
 * Loads contact lists for the address book and builds the filtered query behind the contacts grid.
 * Every Load variant goes through LoadWhere, which appends a WHERE clause to
 * CContactDetail::SelectSql, fixes the order by name then ID, and fills the list through the
 * friend Fill. ListedWhere builds the clause and its parameters together for both LoadListed and
 * GridRows, so the list and the grid filter the same way.
 */
#include "contacts/CContactDetails.h"

#include <QStringList>

#include "core/AppState.h"

void CContactDetails::LoadWhere(const QString& where, const QVariantList& params) {
    // One query for the whole list, group names joined in, rather than one
    // load per contact: the list must stay quick with thousands of contacts.
    Recordset rs = App().Db().OpenRecordset(CContactDetail::SelectSql() + where +
                                                QStringLiteral(" ORDER BY ContactDetails.Name, "
                                                               "ContactDetails.ID"),
                                            params);
    // Clear comes after the query has opened, so if opening throws, the list keeps what it held.
    Clear();
    for (; !rs.AtEnd(); rs.MoveNext()) {
        auto contact = std::make_unique<CContactDetail>();
        contact->Fill(rs);
        Add(std::move(contact));
    }
}

void CContactDetails::Load() {
    LoadWhere(QString(), {});
}

void CContactDetails::LoadForGroup(qint32 groupId) {
    LoadWhere(QStringLiteral("WHERE ContactDetails.GroupID = ?"), {groupId});
}

void CContactDetails::LoadForId(qint32 id) {
    LoadWhere(QStringLiteral("WHERE ContactDetails.ID = ?"), {id});
}

void CContactDetails::LoadSearch(const QString& text) {
    LoadWhere(QStringLiteral("WHERE ContactDetails.Name LIKE '%' || ? || '%'"), {text});
}

// Placeholders and params are appended in step, so each ? meets its own value. Unlike
// LoadForGroup, group 0 here drops the group test. Example: group 5 and search "an" give "WHERE
// ContactDetails.GroupID = ? AND ContactDetails.Name LIKE ..." with params {5, "an"}; group 0 and
// "" give an empty clause.
QString CContactDetails::ListedWhere(qint32 groupId, const QString& search, QVariantList& params) {
    QStringList conditions;
    if (groupId != 0) {
        conditions << QStringLiteral("ContactDetails.GroupID = ?");
        params << groupId;
    }
    if (!search.isEmpty()) {
        conditions << QStringLiteral("ContactDetails.Name LIKE '%' || ? || '%'");
        params << search;
    }
    return conditions.isEmpty()
               ? QString()
               : QStringLiteral("WHERE ") + conditions.join(QStringLiteral(" AND "));
}

void CContactDetails::LoadListed(qint32 groupId, const QString& search) {
    QVariantList params;
    const QString where = ListedWhere(groupId, search, params);
    LoadWhere(where, params);
}

Recordset CContactDetails::GridRows(qint32 groupId, const QString& search) {
    QVariantList params;
    const QString where = ListedWhere(groupId, search, params);
    // The LEFT JOIN keeps contacts with no group. The column order is the one ContactsModel::Reset
    // reads: ID, group, name, telephone, mobile, e-mail, web address.
    return App().Db().OpenRecordset(
        QStringLiteral("SELECT ContactDetails.ID, ContactGroups.Name, ContactDetails.Name, "
                       "ContactDetails.TelHome, ContactDetails.Mobile, ContactDetails.Email, "
                       "ContactDetails.WebSite FROM ContactDetails LEFT JOIN ContactGroups ON "
                       "ContactDetails.GroupID = ContactGroups.ID %1 "
                       "ORDER BY ContactDetails.Name, ContactDetails.ID")
            .arg(where),
        params);
}
