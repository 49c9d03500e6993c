/*
 * Photograph record over the Photographs table. Setters go through SetFixed with each column's
 * width, and Fill reads a row into a fresh set of fields. SaveRow writes all six columns, with the
 * text padded to full width. Load and CPhotographs::Load both end in Fill, so every loaded field
 * is padded the same way.
 */
#include "media/CPhotograph.h"

#include "core/AppState.h"
#include "core/TextRoutines.h"
#include "records/RowWriter.h"

namespace {
const QString kTable = QStringLiteral("Photographs");

QString Padded(const QString& text, int width) {
    // leftJustified without truncation returns longer text whole, so padding never shortens a
    // value.
    return text.leftJustified(width, QLatin1Char(' '));
}
}  // namespace

void CPhotograph::SetTitle(const QString& title) {
    SetFixed(&PhotographProps::Title, title, kTitleWidth);
}

void CPhotograph::SetNotes(const QString& notes) {
    SetFixed(&PhotographProps::Notes, notes, kNotesWidth);
}

void CPhotograph::SetPhotoDescription(const QString& description) {
    RequireEditing();
    // This field has always reported its overflow with a lower-case "value".
    if (description.size() > kDescriptionWidth) {
        throw AppError::StringTooLong(QStringLiteral("String value too long"));
    }
    SetFixed(&PhotographProps::PhotoDescription, description, kDescriptionWidth);
}

void CPhotograph::SetPath(const QString& path) {
    SetFixed(&PhotographProps::Path, path, kPathWidth);
}

void CPhotograph::SetDefaultPhoto(bool isDefault) {
    // Written directly, and MarkDirty records the change for the next save.
    p_.DefaultPhoto = isDefault;
    MarkDirty();
}

void CPhotograph::Load(qint32 id) {
    RequireLoadable();
    Recordset rs =
        App().Db().OpenRecordset(QStringLiteral("SELECT * FROM Photographs WHERE ID = ?"), {id});
    Fill(id, rs);
}

void CPhotograph::Fill(qint32 id, const Recordset& rs) {
    PhotographProps loaded;
    loaded.ID = id;
    // A key with no row leaves every other field at its default.
    if (!rs.AtEnd()) {
        loaded.ChattelID = NullToZero(rs.Field(QStringLiteral("ChattelID"))).toInt();
        loaded.DefaultPhoto = NullToZero(rs.Field(QStringLiteral("DefaultPhoto"))).toBool();
        loaded.Title =
            Padded(NullToEmpty(rs.Field(QStringLiteral("Title"))).toString(), kTitleWidth);
        loaded.Notes =
            Padded(NullToEmpty(rs.Field(QStringLiteral("Notes"))).toString(), kNotesWidth);
        loaded.PhotoDescription =
            Padded(NullToEmpty(rs.Field(QStringLiteral("PhotoDescription"))).toString(),
                   kDescriptionWidth);
        loaded.Path =
            Padded(NullToEmpty(rs.Field(QStringLiteral("Path"))).toString().trimmed(), kPathWidth);
    }
    p_ = loaded;
    MarkLoaded();
}

void CPhotograph::SaveRow() {
    // Fields never written since construction are still unpadded; the table
    // always holds the full width.
    p_.ID = RowWriter::Write(
        App().Db(), kTable, p_.ID, IsNew(),
        {QStringLiteral("ChattelID"), QStringLiteral("DefaultPhoto"),
         QStringLiteral("PhotoDescription"), QStringLiteral("Notes"), QStringLiteral("Path"),
         QStringLiteral("Title")},
        {p_.ChattelID, p_.DefaultPhoto ? 1 : 0, Padded(p_.PhotoDescription, kDescriptionWidth),
         Padded(p_.Notes, kNotesWidth), Padded(p_.Path, kPathWidth),
         Padded(p_.Title, kTitleWidth)});
}

void CPhotograph::DeleteRow() {
    RowWriter::DeleteById(App().Db(), kTable, p_.ID);
}
