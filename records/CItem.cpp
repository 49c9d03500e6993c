/*
 * Reads, writes and deletes one Items row for CItem, and checks inventory numbers across all
 * items. Load builds the fields in a local copy, reading null text as empty and null measures as
 * zero but raising errors for null keys and flags, then swaps the copy in and marks the record
 * loaded. SaveRow trims the notes before writing, and DeleteRow removes the row and the rows of
 * other tables that point at it by the same key.
 */
#include "records/CItem.h"

#include "core/AppError.h"
#include "core/AppState.h"
#include "core/TextRoutines.h"
#include "records/RowWriter.h"

namespace {
const QString kTable = QStringLiteral("Items");

// A lookup key must be a number; a null one is a type error, as it always
// was, rather than a silent "none".
qint32 LookupKey(const Recordset& rs, const QString& column) {
    const QVariant value = NullToEmpty(rs.Field(column));
    bool ok = false;
    // toInt reports failure through ok, so text such as "abc" raises error 13 rather than reading
    // as 0.
    const qint32 key = value.toInt(&ok);
    if (!ok) {
        throw AppError(13, QStringLiteral("CItem"), QStringLiteral("Type mismatch"));
    }
    return key;
}

bool StoredFlag(const Recordset& rs, const QString& column) {
    const QVariant value = rs.Field(column);
    // A null flag raises error 94; any other value goes through QVariant::toBool.
    if (value.isNull()) {
        throw AppError(94, QStringLiteral("CItem"), QStringLiteral("Invalid use of Null"));
    }
    return value.toBool();
}
}  // namespace

bool CItem::IsInventoryNumberUnique() const {
    const QString number = InventoryNumber();
    // An empty number is never checked against the table, so any number of items may leave it
    // blank.
    if (number.isEmpty()) {
        return true;
    }
    // The item's own row is excluded by ID, so re-saving an unchanged number still counts as
    // unique; AtEnd means no other row matched.
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT InventoryNumber FROM Items WHERE InventoryNumber = ? AND ID <> ?"),
        {number, p_.ID});
    return rs.AtEnd();
}

void CItem::Load(qint32 id, bool withMedia, bool withValuations) {
    Q_UNUSED(withMedia);
    Q_UNUSED(withValuations);
    RequireLoadable();
    Recordset rs =
        App().Db().OpenRecordset(QStringLiteral("SELECT * FROM Items WHERE ID = ?"), {id});
    if (rs.AtEnd()) {
        // No row: the fields keep their defaults, but the object is no
        // longer fresh, so applying it later fails instead of quietly
        // inserting an empty item.
        MarkLoaded();
        return;
    }
    // Text columns read null as empty, numeric ones read null as zero.
    const auto text = [&rs](const char* column) {
        return NullToEmpty(rs.Field(QString::fromLatin1(column))).toString();
    };
    const auto number = [&rs](const char* column) {
        return NullToZero(rs.Field(QString::fromLatin1(column))).toDouble();
    };
    // Fields collect in this local copy, so an error from a null key or flag below leaves p_
    // unchanged.
    ItemProps loaded;
    loaded.ID = id;
    const QVariant collection = rs.Field(QStringLiteral("CollectionID"));
    // CollectionID is read raw: null raises error 94 instead of becoming 0.
    if (collection.isNull()) {
        throw AppError(94, QStringLiteral("CItem"), QStringLiteral("Invalid use of Null"));
    }
    loaded.CollectionID = collection.toInt();
    loaded.Title = text("Title");
    loaded.InventoryNumber = text("InventoryNumber");
    loaded.AlarmCode = text("AlarmCode");
    loaded.Artist = LookupKey(rs, QStringLiteral("Artist"));
    loaded.Category = LookupKey(rs, QStringLiteral("Category"));
    loaded.SubCategory = LookupKey(rs, QStringLiteral("SubCategory"));
    loaded.Medium = LookupKey(rs, QStringLiteral("Medium"));
    loaded.Location = LookupKey(rs, QStringLiteral("Location"));
    loaded.GeneralNotes = text("GeneralNotes");
    loaded.HistoryNotes = text("HistoryNotes");
    loaded.SaleDetails = text("SaleDetails");
    loaded.DimensionsDetails = text("DimensionsDetails");
    loaded.OriginalDate = text("OriginalDate");
    loaded.OriginalDateAnnual = StoredFlag(rs, QStringLiteral("OriginalDateAnnual"));
    loaded.DimensionsHeight = number("DimensionsHeight");
    loaded.DimensionsWidth = number("DimensionsWidth");
    loaded.DimensionsDepth = number("DimensionsDepth");
    // Only the first character of the stored units is kept, as SetDimensionsUnits does.
    loaded.DimensionsUnits =
        NullToZero(rs.Field(QStringLiteral("DimensionsUnits"))).toString().left(1);
    loaded.Archived = StoredFlag(rs, QStringLiteral("Archived"));
    p_ = loaded;
    MarkLoaded();
    // A loaded item is taken to satisfy the NoName rule, so it is cleared; if no other rule is
    // held, this emits NoBrokenRules.
    Rules().RuleBroken(QStringLiteral("NoName"), false, QString());
}

void CItem::SaveRow() {
    // A title that trims to nothing keeps its single blank, which is what a
    // spotting occasion carries.
    QString title = p_.Title.trimmed();
    // Example: "   " is written as " ", an empty title stays empty, and "  Vase " is written as
    // "Vase".
    if (title.isEmpty() && !p_.Title.isEmpty()) {
        title = QStringLiteral(" ");
    }
    // Names and values pair by position, so a new column needs its value at the same place in the
    // second list; the returned key becomes the ID.
    p_.ID = RowWriter::Write(App().Db(), kTable, p_.ID, IsNew(),
                             {QStringLiteral("AlarmCode"),
                              QStringLiteral("Artist"),
                              QStringLiteral("SaleDetails"),
                              QStringLiteral("CollectionID"),
                              QStringLiteral("DimensionsDepth"),
                              QStringLiteral("DimensionsHeight"),
                              QStringLiteral("DimensionsWidth"),
                              QStringLiteral("DimensionsUnits"),
                              QStringLiteral("SubCategory"),
                              QStringLiteral("HistoryNotes"),
                              QStringLiteral("InventoryNumber"),
                              QStringLiteral("Location"),
                              QStringLiteral("GeneralNotes"),
                              QStringLiteral("OriginalDate"),
                              QStringLiteral("OriginalDateAnnual"),
                              QStringLiteral("Category"),
                              QStringLiteral("DimensionsDetails"),
                              QStringLiteral("Title"),
                              QStringLiteral("Medium"),
                              QStringLiteral("Archived")},
                             {p_.AlarmCode,
                              p_.Artist,
                              p_.SaleDetails.trimmed(),
                              p_.CollectionID,
                              p_.DimensionsDepth,
                              p_.DimensionsHeight,
                              p_.DimensionsWidth,
                              p_.DimensionsUnits,
                              p_.SubCategory,
                              p_.HistoryNotes.trimmed(),
                              p_.InventoryNumber,
                              p_.Location,
                              p_.GeneralNotes.trimmed(),
                              p_.OriginalDate,
                              p_.OriginalDateAnnual,
                              p_.Category,
                              p_.DimensionsDetails.trimmed(),
                              title,
                              p_.Medium,
                              p_.Archived});
}

void CItem::DeleteRow() {
    Connection& db = App().Db();
    // The item, then its links as a spotting occasion, a sighting, a layout
    // and a layout member, then its media. Valuations and cost schedules are
    // the caller's business.
    static const char* const kSteps[] = {
        "DELETE FROM Items WHERE ID = ?",
        "DELETE FROM SpottingItems WHERE SpottingID = ?",
        "DELETE FROM SpottingItems WHERE ItemID = ?",
        "DELETE FROM LayoutItems WHERE LayoutID = ?",
        "DELETE FROM LayoutItems WHERE ItemID = ?",
        "DELETE FROM Photographs WHERE ChattelID = ?",
        "DELETE FROM Clips WHERE ChattelID = ?",
        "DELETE FROM Documents WHERE ChattelID = ?",
    };
    // Each statement runs with the same key; one that throws stops the loop, so the later tables
    // keep their rows.
    for (const char* sql : kSteps) {
        db.Execute(QString::fromLatin1(sql), {p_.ID});
    }
}
