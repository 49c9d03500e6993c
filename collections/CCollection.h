#pragma once

#include <QString>

#include "records/Record.h"

struct CollectionProps {
    qint32 ID = 0;
    QString CollectionName;
    QString Description;
    QString DateAdded;  // date key "YYYYMMDD"
    QString ThumbPath;
    qint16 CollectionType = 0;
    bool Default = false;
};

// One inventory, spotting group or the layouts collection. Its type decides
// the section it is listed in: 0, 3, 4, 5 inventories; 1 layouts; 2 spotting.
class CCollection : public Record<CollectionProps> {
    Q_OBJECT
public:
    static constexpr int kNameLimit = 255;
    // The one collection the layouts section works on.
    static constexpr qint32 kLayoutsCollectionID = 14;

    using Record::Record;

    qint32 ID() const { return p_.ID; }
    void SetID(qint32 id) { Set(&CollectionProps::ID, id); }
    QString CollectionName() const { return p_.CollectionName; }
    void SetCollectionName(const QString& name) {
        SetText(&CollectionProps::CollectionName, name, kNameLimit);
    }
    QString Description() const { return p_.Description; }
    void SetDescription(const QString& text) { Set(&CollectionProps::Description, text); }
    QString DateAdded() const { return p_.DateAdded; }
    void SetDateAdded(const QString& key) { Set(&CollectionProps::DateAdded, key); }
    QString ThumbPath() const { return p_.ThumbPath; }
    void SetThumbPath(const QString& path) { Set(&CollectionProps::ThumbPath, path); }
    qint16 CollectionType() const { return p_.CollectionType; }
    void SetCollectionType(qint16 type) { Set(&CollectionProps::CollectionType, type); }
    bool Default() const { return p_.Default; }
    void SetDefault(bool value) { Set(&CollectionProps::Default, value); }

    // Items of this collection in the database now.
    qint32 CountItems() const;

    // A null column leaves its property as it was; a key with no row leaves
    // every property as it was.
    void Load(qint32 id);

private:
    void SaveRow() override;
    void DeleteRow() override;
};
