/*
 * Loads, saves and deletes one row of the Artists table for CArtist, and reads a picture file into
 * the record's image bytes. Load queries by key and hands the row to Fill, which CArtists also
 * calls for each row of its list; SaveRow and DeleteRow are the record's hooks for writing and
 * removing the row.
 */
#include "records/CArtist.h"

#include <QFile>

#include "core/AppError.h"
#include "core/AppState.h"
#include "core/TextRoutines.h"
#include "records/RowWriter.h"

namespace {
const QString kTable = QStringLiteral("Artists");
}

void CArtist::SavePicture() {
    RequireEditing();
    QFile file(picturePath_);
    if (!file.open(QIODevice::ReadOnly)) {
        // Error 53 is raised before Set, so the held picture stays as it was.
        throw AppError(53, QStringLiteral("CArtist"),
                       QStringLiteral("The picture file %1 cannot be read: %2")
                           .arg(picturePath_, file.errorString()));
    }
    Set(&ArtistProps::Image, file.readAll());
}

void CArtist::Load(qint32 id) {
    RequireLoadable();
    Recordset rs =
        App().Db().OpenRecordset(QStringLiteral("SELECT * FROM Artists WHERE ID = ?"), {id});
    Fill(rs);
}

void CArtist::Fill(const Recordset& row) {
    ArtistProps loaded;
    loaded.ID = row.Field(QStringLiteral("ID")).toInt();
    loaded.CollectionID = NullToZero(row.Field(QStringLiteral("CollectionID"))).toInt();
    // Blank-padded to kNameWidth: "Monet" is held as those five letters and 70 blanks; a longer
    // name is kept whole, since leftJustified does not cut by default.
    loaded.Name = NullToEmpty(row.Field(QStringLiteral("Name")))
                      .toString()
                      .trimmed()
                      .leftJustified(kNameWidth, QLatin1Char(' '));
    loaded.DOB = NullToEmpty(row.Field(QStringLiteral("DOB"))).toString();
    loaded.DOD = NullToEmpty(row.Field(QStringLiteral("DOD"))).toString();
    loaded.Description = NullToEmpty(row.Field(QStringLiteral("Description"))).toString();
    loaded.OtherWorks = NullToEmpty(row.Field(QStringLiteral("OtherWorks"))).toString();
    loaded.RelatedWebSite = NullToEmpty(row.Field(QStringLiteral("RelatedWebSite"))).toString();
    loaded.Image = row.Field(QStringLiteral("Image")).toByteArray();
    // Assigned in one step, so p_ changes only once every column has been read.
    p_ = loaded;
    MarkLoaded();
}

// Names and values pair by position; the key RowWriter::Write returns is kept as the ID, and an
// empty picture is written as null rather than as zero bytes.
void CArtist::SaveRow() {
    // The padding is how the object holds the name, not part of it: other
    // windows compare and show the stored name as it is.
    p_.ID = RowWriter::Write(
        App().Db(), kTable, p_.ID, IsNew(),
        {QStringLiteral("Name"), QStringLiteral("DOB"), QStringLiteral("DOD"),
         QStringLiteral("Description"), QStringLiteral("CollectionID"),
         QStringLiteral("OtherWorks"), QStringLiteral("RelatedWebSite"), QStringLiteral("Image")},
        {p_.Name.trimmed(), p_.DOB, p_.DOD, p_.Description.trimmed(), p_.CollectionID,
         p_.OtherWorks.trimmed(), p_.RelatedWebSite.trimmed(),
         p_.Image.isEmpty() ? QVariant() : QVariant(p_.Image)});
}

void CArtist::DeleteRow() {
    RowWriter::DeleteById(App().Db(), kTable, p_.ID);
}
