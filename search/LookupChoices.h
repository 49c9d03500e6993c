#pragma once

#include <QString>
#include <array>

class QComboBox;

// The five lookups an item refers to, as the filter and the search windows
// offer them: the item field, the lookup table and its name column.
struct LookupKind {
    const char* field;
    const char* table;
    const char* column;
};
const std::array<LookupKind, 5>& LookupKinds();

// Fills a drop-down with "(all)" (data 0), optionally "(not assigned)"
// (data -1), then the collection's names of that lookup in name order, each
// with its ID as data. "(all)" is chosen.
void FillLookupChoices(QComboBox* list, const LookupKind& kind, qint32 collectionId,
                       bool withNotAssigned);

// Chooses the entry whose data is id; "(all)" when there is none.
void ChooseLookup(QComboBox* list, qint32 id);
