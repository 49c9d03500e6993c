#pragma once

#include <QList>
#include <QString>

// The inputs of the item form's details page and the item fields behind
// them. Element ids are fixed by the page files.

enum class ItemFormInputKind {
    Text,      // text box, copied as typed
    TextArea,  // long text
    Date,      // OriginalDate: shown as the user's date, stored "YYYYMMDD"
    Number,    // a dimension: numeric or empty
    Check,     // check box
    Units,     // the dimension-units select
    Lookup,    // a lookup select: the option value is the row's key
    Archived,  // one of the live/archived radio pair
};

struct ItemFormField {
    QString elementId;  // "f_title"
    QString fieldName;  // the item field, as captions and display fields name it
    ItemFormInputKind kind;
};

const QList<ItemFormField>& ItemFormFields();
// Null when the page has no such input.
const ItemFormField* ItemFormFieldFor(const QString& elementId);

// The field whose caption a label shows: the id without "l_", except for the
// labels of the lookup and notes inputs, which carry an extra "s".
QString ItemFormLabelField(const QString& labelId);

// Dimension units: option values 1 to 4 stand for the stored codes C, M, I, E.
// Anything else shows as centimetres and an unknown option stores nothing.
QString ItemFormUnitsOption(const QString& code);
QString ItemFormUnitsCode(const QString& option);

// The lookup drop-downs: input id, container, table and text column.
struct ItemFormLookup {
    QString selectId;   // "f_artist"
    QString container;  // "dd_artist"
    QString table;      // "Artists"
    QString column;     // "Name"
    QString fieldName;  // "Artist"
};
const QList<ItemFormLookup>& ItemFormLookups();
const ItemFormLookup* ItemFormLookupFor(const QString& fieldName);

// The inputs and labels a collection type does not use.
QList<QString> ItemFormHiddenElements(int collectionType);
// Every element whose visibility follows the collection type.
QList<QString> ItemFormTypedElements();
