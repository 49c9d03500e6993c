#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The free-text search over the current collection: one text looked for in
// twelve text fields of the items and the names of their lookups.
class FreeTextSearch {
public:
    // The fields in the grid's order after the key, each as the item field
    // whose caption heads its column.
    static const QStringList& Fields();

    struct Row {
        qint32 ID = 0;
        QStringList Values;  // in the order of Fields(); empty text for null
    };

    // Every item of the collection with the text in one of the fields, in
    // any letter case of any alphabet, by title. The text is bound.
    static QList<Row> Find(qint32 collectionId, const QString& text);
    static const QString& Statement();
};
