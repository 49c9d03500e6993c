/*
 * Reads and writes which item fields a collection's item page shows. Captions holds each field's
 * caption per collection, and HTMLFields holds the fields shown, with their OrderBy position. Load
 * merges both tables into one list, with the shown fields first. Save rewrites HTMLFields. Offered
 * filters the rows of both Load and SubTitleChoices.
 */
#include "display/ScrollerFieldList.h"

#include "core/AppState.h"
#include "core/Connection.h"
#include "core/Recordset.h"
#include "core/Transaction.h"

bool ScrollerFieldList::Offered(const QString& fieldName, int collectionType) {
    static const QStringList kNever = {QStringLiteral("OriginalDate"),
                                       QStringLiteral("OriginalDateApprox"),
                                       QStringLiteral("DimensionsUnits")};
    static const QStringList kNotForSpotting = {
        QStringLiteral("AlarmCode"),        QStringLiteral("DimensionsDepth"),
        QStringLiteral("DimensionsHeight"), QStringLiteral("DimensionsWidth"),
        QStringLiteral("Location"),         QStringLiteral("Title")};
    // The name is trimmed and compared without regard to case, so " title " and "TITLE" are
    // filtered like "Title".
    const QString field = fieldName.trimmed();
    if (kNever.contains(field, Qt::CaseInsensitive)) {
        return false;
    }
    // For example, "Title" is refused for type 2 but offered for type 1, while "OriginalDate" is
    // refused for every type.
    return collectionType != 2 || !kNotForSpotting.contains(field, Qt::CaseInsensitive);
}

QList<FieldChoice> ScrollerFieldList::Load(qint32 collectionId, int collectionType) {
    QList<FieldChoice> rows;
    Connection& db = App().Db();
    // The inner join keeps only captioned fields that also appear in HTMLFields for this
    // collection; ties in OrderBy fall back to caption order. These rows are marked as shown.
    for (Recordset rs = db.OpenRecordset(
             QStringLiteral("SELECT Captions.FieldName, Captions.Caption FROM Captions "
                            "INNER JOIN HTMLFields ON HTMLFields.CollectionID = "
                            "Captions.CollectionID AND HTMLFields.FieldName = Captions.FieldName "
                            "WHERE Captions.CollectionID = ? "
                            "ORDER BY HTMLFields.OrderBy ASC, Captions.Caption ASC"),
             {collectionId});
         !rs.AtEnd(); rs.MoveNext()) {
        if (Offered(rs.Field(0).toString(), collectionType)) {
            rows.append({rs.Field(0).toString(), rs.Field(1).toString(), true});
        }
    }
    // The collection id is bound twice, once for each placeholder. A field listed in HTMLFields
    // but without a Captions row appears in neither query.
    for (Recordset rs = db.OpenRecordset(
             QStringLiteral("SELECT FieldName, Caption FROM Captions WHERE FieldName NOT IN "
                            "(SELECT FieldName FROM HTMLFields WHERE CollectionID = ?) "
                            "AND CollectionID = ? ORDER BY Caption ASC"),
             {collectionId, collectionId});
         !rs.AtEnd(); rs.MoveNext()) {
        if (Offered(rs.Field(0).toString(), collectionType)) {
            rows.append({rs.Field(0).toString(), rs.Field(1).toString(), false});
        }
    }
    return rows;
}

QList<FieldChoice> ScrollerFieldList::SubTitleChoices(qint32 collectionId, int collectionType) {
    QList<FieldChoice> rows;
    // Every captioned field is listed whether or not the page shows it, so Shown stays false on
    // each row.
    for (Recordset rs = App().Db().OpenRecordset(
             QStringLiteral("SELECT FieldName, Caption FROM Captions WHERE CollectionID = ? "
                            "ORDER BY Caption"),
             {collectionId});
         !rs.AtEnd(); rs.MoveNext()) {
        if (Offered(rs.Field(0).toString(), collectionType)) {
            rows.append({rs.Field(0).toString(), rs.Field(1).toString(), false});
        }
    }
    return rows;
}

void ScrollerFieldList::Save(qint32 collectionId, const QStringList& shownFields) {
    Connection& db = App().Db();
    // The delete and all inserts run inside one transaction, which is committed after the last
    // insert.
    Transaction transaction(db);
    db.Execute(QStringLiteral("DELETE FROM HTMLFields WHERE CollectionID = ?"), {collectionId});
    // Positions start at 0 and follow the list, which is the OrderBy that Load sorts by. An empty
    // list leaves the collection with no shown fields, so Load then marks every field as not
    // shown.
    int position = 0;
    for (const QString& field : shownFields) {
        db.Execute(
            QStringLiteral(
                "INSERT INTO HTMLFields (FieldName, CollectionID, OrderBy) VALUES (?, ?, ?)"),
            {field, collectionId, position++});
    }
    transaction.Commit();
}
