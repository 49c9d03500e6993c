/*
 * Keeps one collection's caption rows as a list, plus two case-folded hash indexes into it, one by
 * field name and one by caption, so a lookup either way is one hash probe. LoadForCollection fills
 * all three from the Captions table and records the collection. Save writes the list back only
 * after such a load. FieldNameForCaption skips the set and asks the database.
 */
#include "collections/CCaptionSet.h"

#include "core/AppError.h"
#include "core/AppState.h"
#include "core/Transaction.h"

QString CCaptionSet::Caption(const QString& fieldName) const {
    // The index holds a position in entries_, so the text comes back in its stored letter case
    // rather than as the folded key.
    const auto it = byField_.constFind(Key(fieldName));
    return it == byField_.constEnd() ? QString() : entries_.at(*it).caption;
}

QString CCaptionSet::FieldName(const QString& caption) const {
    const auto it = byCaption_.constFind(Key(caption));
    return it == byCaption_.constEnd() ? QString() : entries_.at(*it).fieldName;
}

void CCaptionSet::LoadForCollection(qint32 collectionId) {
    QList<Entry> entries;
    QHash<QString, int> byField;
    QHash<QString, int> byCaption;
    Recordset rs = App().Db().OpenRecordset(
        QStringLiteral("SELECT * FROM Captions WHERE CollectionID = ? ORDER BY ID"),
        {collectionId});
    for (; !rs.AtEnd(); rs.MoveNext()) {
        const QString field = rs.Field(QStringLiteral("FieldName")).toString();
        const QString caption = rs.Field(QStringLiteral("Caption")).toString();
        // The set is left untouched when this throws because the rows are built into locals and
        // assigned only after the loop. Checking both indexes also refuses a repeated caption
        // under a different field.
        if (byField.contains(Key(field)) || byCaption.contains(Key(caption))) {
            throw AppError::DuplicateKey();
        }
        byField.insert(Key(field), static_cast<int>(entries.size()));
        byCaption.insert(Key(caption), static_cast<int>(entries.size()));
        entries.append(Entry{field, caption});
    }
    entries_ = std::move(entries);
    byField_ = std::move(byField);
    byCaption_ = std::move(byCaption);
    collectionId_ = collectionId;
}

QString CCaptionSet::FieldNameForCaption(qint32 collectionId, const QString& caption) {
    return App()
        .Db()
        .Scalar(QStringLiteral("SELECT FieldName FROM Captions WHERE CollectionID = ? "
                               "AND Caption = ? ORDER BY ID"),
                {collectionId, caption})
        .toString();
}

void CCaptionSet::Save() const {
    // Zero is the value before any load, so an unloaded set never deletes rows.
    if (collectionId_ == 0) {
        return;
    }
    Connection& db = App().Db();
    // The rows go together: a failure half-way must not leave the collection
    // with only some of its captions.
    Transaction transaction(db);
    db.Execute(QStringLiteral("DELETE FROM Captions WHERE CollectionID = ?"), {collectionId_});
    for (const Entry& entry : entries_) {
        db.Execute(QStringLiteral(
                       "INSERT INTO Captions (FieldName, Caption, CollectionID) VALUES (?, ?, ?)"),
                   {entry.fieldName, entry.caption, collectionId_});
    }
    transaction.Commit();
}
