#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One row of the item page's field list in the configuration window.
struct FieldChoice {
    QString FieldName;
    QString Caption;
    bool Shown = false;
};

// Which item fields the item page of a collection shows, as the
// configuration window offers and stores them.
class ScrollerFieldList {
public:
    // Dates, the approximate-date flag and the units are never offered;
    // spotting groups (2) have no alarm code, dimensions, location or title.
    static bool Offered(const QString& fieldName, int collectionType);
    // The shown fields in page order, then the others by caption.
    static QList<FieldChoice> Load(qint32 collectionId, int collectionType);
    // The choices of the sub-title box, by caption.
    static QList<FieldChoice> SubTitleChoices(qint32 collectionId, int collectionType);
    // Replaces the shown fields by these, in this order.
    static void Save(qint32 collectionId, const QStringList& shownFields);
};
