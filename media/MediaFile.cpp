/*
 * Shared record for documents and clips. The table name and the width of the Type column are fixed
 * at construction, so one class reads and writes either table. Fill trims and re-pads every text
 * column. SaveRow calls the BeforeSave hook and then writes all five columns at full width.
 * TitleExists checks a title against the given table.
 */
#include "media/MediaFile.h"

#include "core/AppState.h"
#include "core/TextRoutines.h"
#include "records/RowWriter.h"

namespace {
QString Padded(const QString& text, int width) {
    return text.leftJustified(width, QLatin1Char(' '));
}
}  // namespace

MediaFile::MediaFile(QString table, int typeWidth, QObject* parent)
    : Record(parent), table_(std::move(table)), typeWidth_(typeWidth) {}

void MediaFile::Load(qint32 id) {
    RequireLoadable();
    Recordset rs =
        App().Db().OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE ID = ?").arg(table_), {id});
    Fill(id, rs);
}

void MediaFile::Fill(qint32 id, const Recordset& rs) {
    MediaFileProps loaded;
    loaded.ID = id;
    if (!rs.AtEnd()) {
        const auto text = [&rs](const char* column, int width) {
            return Padded(NullToEmpty(rs.Field(QString::fromLatin1(column))).toString().trimmed(),
                          width);
        };
        loaded.ChattelID = NullToZero(rs.Field(QStringLiteral("ChattelID"))).toInt();
        loaded.Title = text("Title", kTitleWidth);
        loaded.Description = text("Description", kDescriptionWidth);
        loaded.Path = text("Path", kPathWidth);
        loaded.Type = text("Type", typeWidth_);
    } else {
        // With no row, the Type the subclass constructor set (a clip's "A") is kept rather than
        // cleared.
        loaded.Type = p_.Type;
    }
    p_ = loaded;
    MarkLoaded();
}

bool MediaFile::TitleExists(const QString& table, qint32 chattelId, const QString& title) {
    // Titles are stored blank-padded, so the stored side is trimmed before it
    // is compared; the column's collation ignores case.
    return App()
               .Db()
               .Scalar(QStringLiteral("SELECT Count(*) FROM %1 WHERE ChattelID = ? "
                                      "AND trim(Title) = ? COLLATE NOCASE")
                           .arg(table),
                       {chattelId, title.trimmed()})
               .toInt() != 0;
}

void MediaFile::SaveRow() {
    // Runs first, so a type worked out at save time, as CClip does, is the one written.
    BeforeSave();
    p_.ID = RowWriter::Write(
        App().Db(), table_, p_.ID, IsNew(),
        {QStringLiteral("ChattelID"), QStringLiteral("Title"), QStringLiteral("Description"),
         QStringLiteral("Path"), QStringLiteral("Type")},
        {p_.ChattelID, Padded(p_.Title, kTitleWidth), Padded(p_.Description, kDescriptionWidth),
         Padded(p_.Path, kPathWidth), Padded(p_.Type, typeWidth_)});
}

void MediaFile::DeleteRow() {
    RowWriter::DeleteById(App().Db(), table_, p_.ID);
}
