/*
 * Supplies the five item lookups and fills or sets the drop-downs that filter by them.
 * FillLookupChoices builds its query from a LookupKind's table and name column, so its entries
 * come from the fixed kinds table. ChooseLookup then picks an entry by the ID stored as item data,
 * relying on the data values that FillLookupChoices gave.
 */
#include "search/LookupChoices.h"

#include <QComboBox>

#include "core/AppState.h"
#include "core/Connection.h"
#include "core/Recordset.h"

const std::array<LookupKind, 5>& LookupKinds() {
    static const std::array<LookupKind, 5> kinds = {{{"Category", "Category", "Category"},
                                                     {"SubCategory", "SubCategory", "SubCategory"},
                                                     {"Artist", "Artists", "Name"},
                                                     {"Medium", "Medium", "Medium"},
                                                     {"Location", "Location", "Location"}}};
    return kinds;
}

void FillLookupChoices(QComboBox* list, const LookupKind& kind, qint32 collectionId,
                       bool withNotAssigned) {
    list->clear();
    list->addItem(QStringLiteral("(all)"), 0);
    if (withNotAssigned) {
        list->addItem(QStringLiteral("(not assigned)"), -1);
    }
    // %1 appears twice, so the name column is both selected and sorted on.
    const QString sql = QStringLiteral("SELECT ID, %1 FROM %2 WHERE CollectionID = ? ORDER BY %1")
                            .arg(QLatin1String(kind.column), QLatin1String(kind.table));
    for (Recordset rs = App().Db().OpenRecordset(sql, {collectionId}); !rs.AtEnd(); rs.MoveNext()) {
        list->addItem(rs.Field(1).toString(), rs.Field(0).toInt());
    }
    list->setCurrentIndex(0);
}

void ChooseLookup(QComboBox* list, qint32 id) {
    const int index = list->findData(id);
    // findData gives -1 when no entry has that data. Index 0 is always "(all)" after
    // FillLookupChoices, and an id of 0 picks it too.
    list->setCurrentIndex(index < 0 ? 0 : index);
}
