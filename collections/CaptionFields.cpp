/*
 * Provides the fixed table of captionable item fields and the sortable-field list, whose positions
 * are sort codes. It also builds the caption editor rows and the order-by list from a collection's
 * Captions rows. Rows from the database are matched to the table ignoring letter case. The
 * order-by list shows captions, and SortCodeForEntry turns a chosen caption back into a field name
 * through the database, then into a code.
 */
#include "collections/CaptionFields.h"

#include "collections/CCaptionSet.h"
#include "core/AppState.h"
#include "core/MessageService.h"

namespace {
CaptionField Field(const char* name, const char* defaultText, const char* type) {
    return {QString::fromLatin1(name), QString::fromLatin1(defaultText), QString::fromLatin1(type)};
}

// Section 1 drops only the approximate date and section 2 drops the six alarm, location and
// dimension fields; every other section type keeps all fields.
bool SkippedInSection(const QString& fieldName, int sectionType) {
    static const QStringList kSpotting = {
        QStringLiteral("AlarmCode"),        QStringLiteral("Location"),
        QStringLiteral("DimensionsHeight"), QStringLiteral("DimensionsDepth"),
        QStringLiteral("DimensionsWidth"),  QStringLiteral("DimensionsUnits")};
    if (sectionType == 1) {
        return fieldName.compare(QStringLiteral("OriginalDateApprox"), Qt::CaseInsensitive) == 0;
    }
    if (sectionType == 2) {
        return kSpotting.contains(fieldName, Qt::CaseInsensitive);
    }
    return false;
}
}  // namespace

// Built once on first call. Its order is the one CaptionFieldFor searches in, not the order in
// which the editor shows rows.
const QList<CaptionField>& CaptionFields() {
    static const QList<CaptionField> fields = {
        Field("Title", "Title", "Text (50 chars)"),
        Field("Category", "Category", "Drop down list"),
        Field("SubCategory", "Sub Category", "Drop down list"),
        Field("Artist", "Artist", "Drop down list"),
        Field("GeneralNotes", "General Notes", "Text (unlimited)"),
        Field("HistoryNotes", "History Notes", "Text (unlimited)"),
        Field("Medium", "Medium", "Drop down list"),
        Field("OriginalDate", "Original Date", "Date"),
        Field("OriginalDateApprox", "Original Date Approx", "True/False"),
        Field("InventoryNumber", "Inventory No", "Text (35 chars)"),
        Field("Location", "Location", "Drop down list"),
        Field("AlarmCode", "Alarm Code", "Text (10 chars)"),
        Field("DimensionsHeight", "Height", "Number"),
        Field("DimensionsWidth", "Width", "Number"),
        Field("DimensionsDepth", "Depth", "Number"),
        Field("DimensionsUnits", "Units", "cm,m,mm,in"),
        Field("DimensionsDetails", "Dimension Details", "Text (unlimited)"),
        Field("SaleDetails", "Sale Details", "Text (unlimited)"),
        Field("Archived", "Archived", "Yes/No"),
    };
    return fields;
}

CaptionField CaptionFieldFor(const QString& fieldName) {
    for (const CaptionField& field : CaptionFields()) {
        if (field.fieldName.compare(fieldName, Qt::CaseInsensitive) == 0) {
            return field;
        }
    }
    // An unknown field keeps its own name with an empty default and type, so the editor still
    // shows it.
    return {fieldName, QString(), QString()};
}

// Kept in alphabetical order because a field's position plus one is its sort code: Archived is 2
// and Title is 14.
const QStringList& SortableFields() {
    static const QStringList fields = {
        QStringLiteral("AlarmCode"),       QStringLiteral("Archived"),
        QStringLiteral("Artist"),          QStringLiteral("Category"),
        QStringLiteral("DimensionsDepth"), QStringLiteral("DimensionsHeight"),
        QStringLiteral("DimensionsWidth"), QStringLiteral("InventoryNumber"),
        QStringLiteral("Location"),        QStringLiteral("Medium"),
        QStringLiteral("OriginalDate"),    QStringLiteral("OriginalDateApprox"),
        QStringLiteral("SubCategory"),     QStringLiteral("Title")};
    return fields;
}

int SortCodeForField(const QString& fieldName) {
    const QStringList& fields = SortableFields();
    for (int i = 0; i < fields.size(); ++i) {
        // Upper-casing both sides makes "artist" match Artist at index 2, which gives code 3.
        if (fields.at(i).toUpper() == fieldName.toUpper()) {
            return i + 1;
        }
    }
    // A field outside the list gets 14, the same code as Title.
    return 14;
}

QList<CaptionRow> CaptionRowsFor(qint32 collectionId, int sectionType) {
    QList<CaptionRow> rows;
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT * FROM Captions WHERE CollectionID = ? ORDER BY FieldName"),
        {collectionId});
    for (; !rs.AtEnd(); rs.MoveNext()) {
        const QString fieldName = rs.Field(QStringLiteral("FieldName")).toString();
        if (SkippedInSection(fieldName, sectionType)) {
            continue;
        }
        const CaptionField field = CaptionFieldFor(fieldName);
        rows.append(CaptionRow{rs.Field(QStringLiteral("ID")).toInt(), fieldName, field.defaultText,
                               field.typeText, rs.Field(QStringLiteral("Caption")).toString()});
    }
    return rows;
}

CaptionEditResult RenameCaption(qint32 collectionId, qint32 rowId, const QString& currentCaption,
                                const QString& answer) {
    // The cancel marker is compared with the raw answer, before trimming.
    const QString trimmed = answer.trimmed();
    if (answer == MessageService::kCancelled || trimmed.isEmpty()) {
        return CaptionEditResult::Unchanged;
    }
    Connection& db = App().Db();
    // Checked trimmed, as it will be stored: a caption padded with blanks
    // must not slip past the check and break the collection's caption set.
    if (trimmed.compare(currentCaption.trimmed(), Qt::CaseInsensitive) != 0) {
        // Only a caption that differs from the current one by more than spacing or case is looked
        // up. The query leaves out the row being renamed, so the row cannot clash with itself.
        Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT ID FROM Captions WHERE CollectionID = ? AND Caption = ? "
                           "AND ID <> ?"),
            {collectionId, trimmed, rowId});
        if (!rs.AtEnd()) {
            MessageService::Instance().ShowMessage(
                QStringLiteral("Warning"),
                QStringLiteral("Caption name already exists. Caption not updated."), QString(),
                false, false, true, false);
            return CaptionEditResult::Duplicate;
        }
    }
    // Reached both for a real rename and for a plain re-spacing or re-casing of the same caption.
    db.Execute(QStringLiteral("UPDATE Captions SET Caption = ? WHERE ID = ?"), {trimmed, rowId});
    return CaptionEditResult::Updated;
}

QStringList OrderByEntries(qint32 collectionId) {
    // Entry 0 always stands for entry order, whatever captions follow it.
    QStringList entries{QStringLiteral("(order of entry)")};
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT * FROM Captions WHERE CollectionID = ? ORDER BY FieldName"),
        {collectionId});
    for (; !rs.AtEnd(); rs.MoveNext()) {
        // Captions of fields that cannot be sorted, such as GeneralNotes, are left out, so list
        // positions do not match caption row positions.
        if (SortableFields().contains(rs.Field(QStringLiteral("FieldName")).toString(),
                                      Qt::CaseInsensitive)) {
            entries.append(rs.Field(QStringLiteral("Caption")).toString());
        }
    }
    return entries;
}

int SortCodeForEntry(qint32 collectionId, int index, const QString& text) {
    if (index == 0) {
        return 0;
    }
    // The caption is looked up again in the database rather than mapped by list position. Any
    // field name outside the sortable list gives code 14.
    return SortCodeForField(CCaptionSet::FieldNameForCaption(collectionId, text));
}
