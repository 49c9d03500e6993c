#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The item fields that carry captions, what the caption editor shows beside
// them, and the order-by list built from a collection's captions.

struct CaptionField {
    QString fieldName;
    QString defaultText;  // "Default" column of the caption editor
    QString typeText;     // "Type" column
};
const QList<CaptionField>& CaptionFields();
// Empty texts for a field outside the table.
CaptionField CaptionFieldFor(const QString& fieldName);

// The sortable fields in the order of their sort codes 1 to 14.
const QStringList& SortableFields();
// 1 to 14 for a sortable field (any letter case); 14 for anything else.
int SortCodeForField(const QString& fieldName);

// One row of the caption editor.
struct CaptionRow {
    qint32 id = 0;
    QString fieldName;
    QString defaultText;
    QString typeText;
    QString caption;
};
// The caption rows of a collection in field-name order, without the rows the
// section leaves out: layouts (1) have no approximate date, spotting groups
// (2) no alarm code, location or dimensions.
QList<CaptionRow> CaptionRowsFor(qint32 collectionId, int sectionType);

enum class CaptionEditResult { Unchanged, Duplicate, Updated };
// The editor's rename of one row. Cancelled or blank answers change nothing;
// a caption another field of the collection uses, in any letter case, is
// refused with a warning; anything else is stored trimmed (so the caption
// itself may be re-spaced or re-cased).
CaptionEditResult RenameCaption(qint32 collectionId, qint32 rowId, const QString& currentCaption,
                                const QString& answer);

// "(order of entry)" and then the captions of the sortable fields, by field
// name.
QStringList OrderByEntries(qint32 collectionId);
// The sort code an entry of that list stands for (0 for entry 0).
int SortCodeForEntry(qint32 collectionId, int index, const QString& text);
