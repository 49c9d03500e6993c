/*
 * Loads one contact group by key and writes or deletes its ContactGroups row through RowWriter.
 * Fill, which CGroups also uses for whole lists, turns a row of ID, Name and Fixed into the
 * properties.
 */
#include "contacts/CGroup.h"

#include "core/AppError.h"
#include "core/AppState.h"
#include "core/TextRoutines.h"
#include "records/RowWriter.h"

namespace {
const QString kTable = QStringLiteral("ContactGroups");
}

void CGroup::Load(qint32 id) {
    RequireLoadable();
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT ID, Name, Fixed FROM ContactGroups WHERE ID = ?"), {id});
    if (rs.AtEnd()) {
        throw AppError(3021, QStringLiteral("Database"),
                       QStringLiteral("The ContactGroups row %1 no longer exists.").arg(id));
    }
    Fill(rs);
}

void CGroup::Fill(const Recordset& row) {
    GroupProps loaded;
    loaded.ID = row.Field(0).toInt();
    loaded.Name = NullToEmpty(row.Field(1)).toString();
    loaded.Fixed = NullToZero(row.Field(2)).toBool();
    p_ = loaded;
    MarkLoaded();
}

// Write's result becomes the ID, so a new group takes its new key; ContactExchange::Add reads ID()
// right after ApplyEdit for this.
void CGroup::SaveRow() {
    p_.ID =
        RowWriter::Write(App().Db(), kTable, p_.ID, IsNew(),
                         {QStringLiteral("Name"), QStringLiteral("Fixed")}, {p_.Name, p_.Fixed});
}

void CGroup::DeleteRow() {
    RowWriter::DeleteById(App().Db(), kTable, p_.ID);
}
