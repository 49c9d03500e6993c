/*
 * Loads lists of contact groups and answers questions about a group by name, each with a single
 * query. LoadWhere is the one path for lists: it clears the list and refills it from the query,
 * sorted by name with ID breaking ties.
 */
#include "contacts/CGroups.h"

#include "core/AppState.h"
#include "records/RowWriter.h"

void CGroups::LoadWhere(const QString& where, const QVariantList& params) {
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT ID, Name, Fixed FROM ContactGroups %1 ORDER BY Name, ID").arg(where),
        params);
    Clear();
    for (; !rs.AtEnd(); rs.MoveNext()) {
        auto group = std::make_unique<CGroup>();
        group->Fill(rs);
        Add(std::move(group));
    }
}

void CGroups::Load() {
    LoadWhere(QString(), {});
}

void CGroups::LoadForName(const QString& name) {
    LoadWhere(QStringLiteral("WHERE Name = ?"), {name});
}

void CGroups::Delete(qint32 id) {
    RowWriter::DeleteById(App().Db(), QStringLiteral("ContactGroups"), id);
}

// When two groups share a name, the ORDER BY puts the one with the lower ID first.
qint32 CGroups::GetGroupID(const QString& name) {
    return App()
        .Db()
        .Scalar(QStringLiteral("SELECT ID FROM ContactGroups WHERE Name = ? ORDER BY Name, ID"),
                {name})
        .toInt();
}

// Relies on no group having key 0, which is what GetGroupID gives for a name it does not find.
bool CGroups::GroupExists(const QString& name) {
    return GetGroupID(name) != 0;
}

bool CGroups::GroupAllocated(const QString& name) {
    const qint32 id = GetGroupID(name);
    return !App()
                .Db()
                .Scalar(QStringLiteral("SELECT ID FROM ContactDetails WHERE GroupID = ? LIMIT 1"),
                        {id})
                .isNull();
}
