#pragma once

#include <QString>

struct ItemFormLookup;

// The pieces of markup the item form writes into its details page. Every
// stored value in them is HTML-escaped.

inline const QString kItemFormNoneSelected = QStringLiteral("(non selected)");

enum class ItemFormSection { Summary = 0, General = 1, Details = 2, Images = 3 };

// "section_summary" ... "section_images".
QString ItemFormSectionElement(ItemFormSection section);
// The header of a section; with applyEnabled the three field sections carry
// an APPLY link (id "mainapply" + the section's number).
QString ItemFormSectionHeader(ItemFormSection section, bool applyEnabled, int screenWidthClass,
                              const QString& colour);

// The drop-down of one lookup list of a collection, "(non selected)" first.
QString ItemFormLookupSelect(const ItemFormLookup& lookup, qint32 collectionId);
// The text of one lookup row, or "(non selected)" when there is none.
QString ItemFormLookupText(const ItemFormLookup& lookup, qint32 key, qint32 collectionId);
QString ItemFormUnitsSelect();
