/*
 * Holds the fixed tables that tie the item form's page element ids to item fields and input kinds,
 * the lookup drop-downs to their tables and columns, and the elements each collection type hides.
 * ItemFormFieldFor and ItemFormLookupFor search the static lists case-insensitively and return
 * pointers into them. The label and units helpers convert page ids and option values into field
 * names and stored codes, and back. ItemFormModel pairs ItemFormTypedElements with
 * ItemFormHiddenElements to set visibility, so each hidden list draws only on the typed list.
 */
#include "display/ItemFormFields.h"

#include <QHash>

namespace {
using K = ItemFormInputKind;

// A code's position plus one is its option value. "C" is option 1 and "E" is option 4, so the
// order here must match the option values that ItemFormUnitsSelect writes.
const QString kUnitCodes = QStringLiteral("CMIE");
}  // namespace

const QList<ItemFormField>& ItemFormFields() {
    // A function-local static, built once on first use. The returned reference, and the pointers
    // that ItemFormFieldFor hands out, stay valid for the life of the program. Both radio inputs
    // map to Archived; FieldChanged tells them apart by element id.
    static const QList<ItemFormField> fields = {
        {QStringLiteral("f_title"), QStringLiteral("Title"), K::Text},
        {QStringLiteral("f_notes"), QStringLiteral("GeneralNotes"), K::TextArea},
        {QStringLiteral("f_history"), QStringLiteral("HistoryNotes"), K::TextArea},
        {QStringLiteral("f_originaldate"), QStringLiteral("OriginalDate"), K::Date},
        {QStringLiteral("f_originaldateannual"), QStringLiteral("OriginalDateApprox"), K::Check},
        {QStringLiteral("f_inventorynumber"), QStringLiteral("InventoryNumber"), K::Text},
        {QStringLiteral("f_alarmcode"), QStringLiteral("AlarmCode"), K::Text},
        {QStringLiteral("f_dimensionsheight"), QStringLiteral("DimensionsHeight"), K::Number},
        {QStringLiteral("f_dimensionswidth"), QStringLiteral("DimensionsWidth"), K::Number},
        {QStringLiteral("f_dimensionsdepth"), QStringLiteral("DimensionsDepth"), K::Number},
        {QStringLiteral("f_dimensionsunits"), QStringLiteral("DimensionsUnits"), K::Units},
        {QStringLiteral("f_dimensionsdetails"), QStringLiteral("DimensionsDetails"), K::TextArea},
        {QStringLiteral("f_signed"), QStringLiteral("Signed"), K::Check},
        {QStringLiteral("f_signage"), QStringLiteral("Signage"), K::Text},
        {QStringLiteral("f_chattelsaledetails"), QStringLiteral("SaleDetails"), K::TextArea},
        {QStringLiteral("f_statuslive"), QStringLiteral("Archived"), K::Archived},
        {QStringLiteral("f_statusarchive"), QStringLiteral("Archived"), K::Archived},
        {QStringLiteral("f_ownership"), QStringLiteral("Category"), K::Lookup},
        {QStringLiteral("f_genre"), QStringLiteral("SubCategory"), K::Lookup},
        {QStringLiteral("f_artist"), QStringLiteral("Artist"), K::Lookup},
        {QStringLiteral("f_worktype"), QStringLiteral("Medium"), K::Lookup},
        {QStringLiteral("f_location"), QStringLiteral("Location"), K::Lookup},
    };
    return fields;
}

const ItemFormField* ItemFormFieldFor(const QString& elementId) {
    for (const ItemFormField& field : ItemFormFields()) {
        // Page ids may come back in any case, so "F_Title" still finds the Title entry. The first
        // match wins.
        if (field.elementId.compare(elementId, Qt::CaseInsensitive) == 0) {
            return &field;
        }
    }
    // Callers such as FieldChanged treat null as an input the form does not handle and ignore it.
    return nullptr;
}

QString ItemFormLabelField(const QString& labelId) {
    // These labels carry an extra "s" after "l_", so stripping the prefix alone would give a wrong
    // field name. They map to lower-case names, which are passed to the caption lookup as they
    // stand.
    static const QHash<QString, QString> special = {
        {QStringLiteral("l_scategory"), QStringLiteral("category")},
        {QStringLiteral("l_ssubcategory"), QStringLiteral("subcategory")},
        {QStringLiteral("l_smedium"), QStringLiteral("medium")},
        {QStringLiteral("l_sgeneralnotes"), QStringLiteral("generalnotes")},
        {QStringLiteral("l_shistorynotes"), QStringLiteral("historynotes")},
    };
    // Only the lookups use the lower-cased id. The fallback below slices the id as given, so
    // "l_Title" yields "Title" with its case kept.
    const QString lower = labelId.toLower();
    const auto found = special.constFind(lower);
    if (found != special.constEnd()) {
        return found.value();
    }
    // An id without the "l_" prefix names no field and yields an empty string.
    return lower.startsWith(QStringLiteral("l_")) ? labelId.mid(2) : QString();
}

QString ItemFormUnitsOption(const QString& code) {
    // Only the first character counts, upper-cased. "m" and "Mx" both find "M" at index 1 and give
    // option "2". An empty or unknown code gives index -1, which falls back to option "1".
    const int index = code.isEmpty() ? -1 : kUnitCodes.indexOf(code.left(1).toUpper());
    return QString::number(index < 0 ? 1 : index + 1);
}

QString ItemFormUnitsCode(const QString& option) {
    bool ok = false;
    // Surrounding spaces are trimmed, so " 3 " reads as 3 and gives "I". Values such as "0", "5"
    // or "abc" give an empty code, and FieldChanged then leaves the stored units alone.
    const int value = option.trimmed().toInt(&ok);
    return ok && value >= 1 && value <= 4 ? QString(kUnitCodes.at(value - 1)) : QString();
}

const QList<ItemFormLookup>& ItemFormLookups() {
    // Static like the field list, so pointers from ItemFormLookupFor stay valid. The fieldName
    // values must match the Lookup entries of ItemFormFields, because SummaryContent dereferences
    // ItemFormLookupFor for Category, SubCategory and Medium without a null check.
    static const QList<ItemFormLookup> lookups = {
        {QStringLiteral("f_ownership"), QStringLiteral("dd_ownership"), QStringLiteral("Category"),
         QStringLiteral("Category"), QStringLiteral("Category")},
        {QStringLiteral("f_genre"), QStringLiteral("dd_genre"), QStringLiteral("SubCategory"),
         QStringLiteral("SubCategory"), QStringLiteral("SubCategory")},
        {QStringLiteral("f_artist"), QStringLiteral("dd_artist"), QStringLiteral("Artists"),
         QStringLiteral("Name"), QStringLiteral("Artist")},
        {QStringLiteral("f_worktype"), QStringLiteral("dd_worktype"), QStringLiteral("Medium"),
         QStringLiteral("Medium"), QStringLiteral("Medium")},
        {QStringLiteral("f_location"), QStringLiteral("dd_location"), QStringLiteral("Location"),
         QStringLiteral("Location"), QStringLiteral("Location")},
    };
    return lookups;
}

const ItemFormLookup* ItemFormLookupFor(const QString& fieldName) {
    for (const ItemFormLookup& lookup : ItemFormLookups()) {
        // The match is on the item field name, not on the select id.
        if (lookup.fieldName.compare(fieldName, Qt::CaseInsensitive) == 0) {
            return &lookup;
        }
    }
    return nullptr;
}

QList<QString> ItemFormTypedElements() {
    // Each input is paired with its label, so hiding a field hides its caption too.
    return {QStringLiteral("f_originaldateannual"), QStringLiteral("l_originaldateapprox"),
            QStringLiteral("f_dimensionsunits"),    QStringLiteral("l_dimensionsunits"),
            QStringLiteral("f_dimensionsheight"),   QStringLiteral("l_dimensionsheight"),
            QStringLiteral("f_dimensionswidth"),    QStringLiteral("l_dimensionswidth"),
            QStringLiteral("f_dimensionsdepth"),    QStringLiteral("l_dimensionsdepth"),
            QStringLiteral("f_alarmcode"),          QStringLiteral("l_alarmcode"),
            QStringLiteral("f_location"),           QStringLiteral("l_location")};
}

// Each list is a subset of ItemFormTypedElements, so that TypedVisibility can show again what an
// earlier type hid. Any other type, including zero, hides nothing.
QList<QString> ItemFormHiddenElements(int collectionType) {
    switch (collectionType) {
        case 1:
            return {QStringLiteral("f_originaldateannual"), QStringLiteral("l_originaldateapprox")};
        case 2:
            return {QStringLiteral("f_dimensionsunits"),  QStringLiteral("l_dimensionsunits"),
                    QStringLiteral("f_dimensionsheight"), QStringLiteral("l_dimensionsheight"),
                    QStringLiteral("f_dimensionswidth"),  QStringLiteral("l_dimensionswidth"),
                    QStringLiteral("f_dimensionsdepth"),  QStringLiteral("l_dimensionsdepth"),
                    QStringLiteral("f_alarmcode"),        QStringLiteral("l_alarmcode"),
                    QStringLiteral("f_location"),         QStringLiteral("l_location")};
        case 3:
            return {QStringLiteral("f_dimensionsunits"), QStringLiteral("l_dimensionsunits")};
        default:
            return {};
    }
}
