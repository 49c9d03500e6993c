/*
 * Maps one ContactDetails row, joined to its group's name, to ContactDetailProps, and writes or
 * deletes that row by ID through RowWriter.
 */
#include "contacts/CContactDetail.h"

#include "core/AppError.h"
#include "core/AppState.h"
#include "core/TextRoutines.h"
#include "records/RowWriter.h"

namespace {
const QString kTable = QStringLiteral("ContactDetails");

QString TextOf(const Recordset& row, const char* column) {
    return NullToEmpty(row.Field(QString::fromLatin1(column))).toString();
}
}  // namespace

const QString& CContactDetail::SelectSql() {
    // The trailing blank lets a WHERE clause be appended directly. The LEFT JOIN still returns a
    // contact without a group, with an empty GroupName.
    static const QString sql = QStringLiteral(
        "SELECT ContactDetails.*, ContactGroups.Name AS GroupName FROM ContactDetails "
        "LEFT JOIN ContactGroups ON ContactDetails.GroupID = ContactGroups.ID ");
    return sql;
}

void CContactDetail::Load(qint32 id) {
    RequireLoadable();
    Recordset rs =
        App().Db().OpenRecordset(SelectSql() + QStringLiteral("WHERE ContactDetails.ID = ?"), {id});
    if (rs.AtEnd()) {
        // A missing row throws AppError 3021 rather than leaving the object half filled.
        throw AppError(3021, QStringLiteral("Database"),
                       QStringLiteral("The ContactDetails row %1 no longer exists.").arg(id));
    }
    Fill(rs);
}

void CContactDetail::Fill(const Recordset& row) {
    // Fields are read into a local copy and assigned at the end, so a failing read leaves p_ and
    // the loaded state unchanged. NULL text becomes empty, and a NULL GroupID or Fixed becomes 0
    // or false.
    ContactDetailProps loaded;
    loaded.ID = row.Field(QStringLiteral("ID")).toInt();
    loaded.GroupID = NullToZero(row.Field(QStringLiteral("GroupID"))).toInt();
    loaded.GroupName = TextOf(row, "GroupName");
    loaded.Name = TextOf(row, "Name");
    loaded.Address = TextOf(row, "Address");
    loaded.TelHome = TextOf(row, "TelHome");
    loaded.Mobile = TextOf(row, "Mobile");
    loaded.Email = TextOf(row, "Email");
    loaded.WebSite = TextOf(row, "WebSite");
    loaded.Fixed = NullToZero(row.Field(QStringLiteral("Fixed"))).toBool();
    loaded.Notes = TextOf(row, "Notes");
    p_ = loaded;
    MarkLoaded();
}

void CContactDetail::SaveRow() {
    // GroupName comes only from the join and is not written. Write returns the row's ID, which a
    // new row takes as its key. Column names and values must stay in the same order.
    p_.ID = RowWriter::Write(
        App().Db(), kTable, p_.ID, IsNew(),
        {QStringLiteral("GroupID"), QStringLiteral("Name"), QStringLiteral("Address"),
         QStringLiteral("TelHome"), QStringLiteral("Mobile"), QStringLiteral("Email"),
         QStringLiteral("WebSite"), QStringLiteral("Fixed"), QStringLiteral("Notes")},
        {p_.GroupID, p_.Name, p_.Address, p_.TelHome, p_.Mobile, p_.Email, p_.WebSite, p_.Fixed,
         p_.Notes});
}

void CContactDetail::DeleteRow() {
    RowWriter::DeleteById(App().Db(), kTable, p_.ID);
}

void CContactDetail::DeleteObject() {
    DeleteRow();
}
