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
    // any letter case of any alphabet, by title. The text is bound. Text of
    // three characters or more is found through the free-text index, shorter
    // text by Scan; both give the same rows.
    static QList<Row> Find(qint32 collectionId, const QString& text);
    // The same rows by testing every item of the collection.
    static QList<Row> Scan(qint32 collectionId, const QString& text);

    // The statements, for the benchmark and the plan check. Statement tests
    // every row (?1 collection, ?2 text). IndexStatement starts from the
    // index's hits (?1 collection, ?3 the index query) and serves text that
    // no lookup name of the collection holds; IndexAndLookupStatement adds
    // the items whose lookups' names hold it (?2 the text).
    static const QString& Statement();
    static const QString& IndexStatement();
    static const QString& IndexAndLookupStatement();
};
