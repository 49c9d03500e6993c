/*
 * Reads, writes and deletes one row of the Collections table through the Record base, keeping its
 * columns in a CollectionProps value. Load copies the non-null columns into it. SaveRow writes
 * every property back and takes the ID the writer returns. DeleteRow also clears the collection's
 * HTMLFields and Captions rows.
 */
#include "collections/CCollection.h"

#include "core/AppState.h"
#include "records/RowWriter.h"

qint32 CCollection::CountItems() const {
    return App()
        .Db()
        .Scalar(QStringLiteral("SELECT Count(ID) AS CountOfID FROM Items WHERE CollectionID = ?"),
                {p_.ID})
        .toInt();
}

void CCollection::Load(qint32 id) {
    RequireLoadable();
    Recordset rs =
        App().Db().OpenRecordset(QStringLiteral("SELECT * FROM Collections WHERE ID = ?"), {id});
    // The ID is taken even when no row matches, and MarkLoaded still runs, so a missing key gives
    // a loaded record with that ID and its earlier properties.
    p_.ID = id;
    if (!rs.AtEnd()) {
        const auto read = [&rs](const char* column, auto apply) {
            const QVariant value = rs.Field(QString::fromLatin1(column));
            if (!value.isNull()) {
                apply(value);
            }
        };
        read("Default", [this](const QVariant& v) { p_.Default = v.toBool(); });
        read("Description", [this](const QVariant& v) { p_.Description = v.toString(); });
        read("CollectionName", [this](const QVariant& v) { p_.CollectionName = v.toString(); });
        read("DateAdded", [this](const QVariant& v) { p_.DateAdded = v.toString(); });
        read("ThumbPath", [this](const QVariant& v) { p_.ThumbPath = v.toString(); });
        read("CollectionType",
             [this](const QVariant& v) { p_.CollectionType = static_cast<qint16>(v.toInt()); });
    }
    MarkLoaded();
}

// Default is quoted because DEFAULT is an SQL keyword. The column list and the value list pair up
// by position, so they must change together.
void CCollection::SaveRow() {
    // Empty text is written as empty text, never null; an empty path is
    // written too, so that a thumbnail can be taken away again.
    p_.ID = RowWriter::Write(App().Db(), QStringLiteral("Collections"), p_.ID, IsNew(),
                             {QStringLiteral("CollectionName"), QStringLiteral("\"Default\""),
                              QStringLiteral("Description"), QStringLiteral("DateAdded"),
                              QStringLiteral("ThumbPath"), QStringLiteral("CollectionType")},
                             {p_.CollectionName, p_.Default, p_.Description, p_.DateAdded,
                              p_.ThumbPath, p_.CollectionType});
}

void CCollection::DeleteRow() {
    Connection& db = App().Db();
    // The collection's Items rows are not deleted here, and the three deletes run as separate
    // statements.
    db.Execute(QStringLiteral("DELETE FROM Collections WHERE ID = ?"), {p_.ID});
    db.Execute(QStringLiteral("DELETE FROM HTMLFields WHERE CollectionID = ?"), {p_.ID});
    db.Execute(QStringLiteral("DELETE FROM Captions WHERE CollectionID = ?"), {p_.ID});
}
