#include "contacts/CContactDetails.h"

#include "core/AppState.h"

void CContactDetails::LoadWhere(const QString& where, const QVariantList& params) {
    // One query for the whole list, group names joined in, rather than one
    // load per contact: the list must stay quick with thousands of contacts.
    Recordset rs = App().Db().OpenRecordset(CContactDetail::SelectSql() + where +
                                                QStringLiteral(" ORDER BY ContactDetails.Name, "
                                                               "ContactDetails.ID"),
                                            params);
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

void CContactDetails::LoadSearch(const QString& text, qint32 groupId) {
    LoadWhere(QStringLiteral("WHERE ContactDetails.GroupID = ? AND "
                             "ContactDetails.Name LIKE '%' || ? || '%'"),
              {groupId, text});
}
