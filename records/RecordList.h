#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "core/AppError.h"
#include "core/AppState.h"

// An ordered list of record objects, reachable by 1-based position or by key.
// Positions and keys that do not exist give null and are ignored by Remove.
template <class T>
class RecordList {
    struct Entry {
        QString key;
        std::unique_ptr<T> record;
    };

public:
    static QString KeyFor(qint64 id) { return QStringLiteral("K") + QString::number(id); }

    T* Add(std::unique_ptr<T> record) { return Append(QString(), std::move(record)); }
    // A key already in the list is an error, as a row loaded twice would be.
    T* Add(std::unique_ptr<T> record, const QString& key) {
        if (!key.isEmpty() && IndexOf(key) >= 0) {
            throw AppError::DuplicateKey();
        }
        return Append(key, std::move(record));
    }

    T* Item(int position) const {
        return position >= 1 && position <= Count() ? entries_[position - 1].record.get() : nullptr;
    }
    T* Item(const QString& key) const {
        const int index = IndexOf(key);
        return index >= 0 ? entries_[index].record.get() : nullptr;
    }
    void Remove(int position) {
        if (position >= 1 && position <= Count()) {
            entries_.erase(entries_.begin() + (position - 1));
        }
    }
    void Remove(const QString& key) {
        const int index = IndexOf(key);
        if (index >= 0) {
            entries_.erase(entries_.begin() + index);
        }
    }
    int Count() const { return static_cast<int>(entries_.size()); }
    void Clear() { entries_.clear(); }

    // Deletes every held record's row through its own delete step, then
    // empties the list.
    void RemoveAll() {
        for (auto& entry : entries_) {
            entry.record->BeginEdit();
            entry.record->Delete();
            entry.record->ApplyEdit();
        }
        entries_.clear();
    }

    // Rows in the database that belong to an item, whatever the list holds.
    static qint32 CountRows(const QString& table, qint32 chattelId) {
        return App()
            .Db()
            .Scalar(QStringLiteral("SELECT Count(ID) AS CountOfID FROM %1 WHERE ChattelID = ?")
                        .arg(table),
                    {chattelId})
            .toInt();
    }

    class const_iterator {
    public:
        using Inner = typename std::vector<Entry>::const_iterator;
        explicit const_iterator(Inner it) : it_(it) {}
        T* operator*() const { return it_->record.get(); }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return it_ != other.it_; }

    private:
        Inner it_;
    };
    const_iterator begin() const { return const_iterator(entries_.begin()); }
    const_iterator end() const { return const_iterator(entries_.end()); }

private:
    T* Append(const QString& key, std::unique_ptr<T> record) {
        T* raw = record.get();
        entries_.push_back(Entry{key, std::move(record)});
        return raw;
    }
    int IndexOf(const QString& key) const {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (!key.isEmpty() && entries_[i].key == key) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    std::vector<Entry> entries_;
};
