#include "media/CPhotographs.h"

#include "core/AppState.h"

void CPhotographs::Load(qint32 chattelId) {
    // One query for the whole list rather than one per photograph.
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT * FROM Photographs WHERE ChattelID = ? ORDER BY Title, ID"),
        {chattelId});
    for (; !rs.AtEnd(); rs.MoveNext()) {
        auto photo = std::make_unique<CPhotograph>();
        photo->Fill(rs.Field(QStringLiteral("ID")).toInt(), rs);
        const QString key = KeyFor(photo->Title());
        Add(std::move(photo), key);
    }
}

CPhotograph* CPhotographs::DefaultPhotograph() const {
    for (CPhotograph* photo : *this) {
        if (photo->DefaultPhoto()) {
            return photo;
        }
    }
    return nullptr;
}

bool CPhotographs::TitleExists(qint32 chattelId, const QString& title) {
    // Titles are stored blank-padded, so the stored side is trimmed before it
    // is compared; the column's collation ignores case.
    return App()
               .Db()
               .Scalar(QStringLiteral("SELECT Count(*) AS PhotoCount FROM Photographs "
                                      "WHERE ChattelID = ? AND trim(Title) = ? COLLATE NOCASE"),
                       {chattelId, title.trimmed()})
               .toInt() != 0;
}
