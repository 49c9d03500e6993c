#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The captions one collection gives its item fields, reachable both ways and
// ignoring case, in the order the database returned them.
class CCaptionSet {
public:
    // Empty text for a field the set does not have.
    QString Caption(const QString& fieldName) const;
    qint32 CollectionID() const { return collectionId_; }
    int Count() const { return static_cast<int>(entries_.size()); }
    // Empty text for a caption the set does not have.
    QString FieldName(const QString& caption) const;

    // A field or caption that occurs twice in the rows is an error
    // (AppError 457); the set is then left as it was.
    void LoadForCollection(qint32 collectionId);
    // Looks in the database, not in the set.
    static QString FieldNameForCaption(qint32 collectionId, const QString& caption);
    // Rewrites the collection's rows from the set; nothing while unloaded.
    void Save() const;

private:
    struct Entry {
        QString fieldName;
        QString caption;
    };
    static QString Key(const QString& text) { return text.toCaseFolded(); }

    qint32 collectionId_ = 0;
    QList<Entry> entries_;
    QHash<QString, int> byField_;
    QHash<QString, int> byCaption_;
};
