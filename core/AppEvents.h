#pragma once

#include <QObject>
#include <QString>

// Notifications that cross subsystem boundaries: the piece that changed
// something says so here, and whichever window shows it listens, so that no
// subsystem has to know the main window.
class AppEvents : public QObject {
    Q_OBJECT
public:
    static AppEvents& Instance();

Q_SIGNALS:
    // A collection became the current one (its captions are loaded).
    void CollectionChosen(qint32 collectionId);
    // The current collection's captions were edited: whatever shows captions
    // or the collection's name refreshes, the item list stays as it is.
    void CollectionCaptionsChanged(qint32 collectionId);
    // Collections were added, edited or removed.
    void CollectionsChanged();
    void ItemAdded(qint32 itemId);
    void ItemRemoved(qint32 itemId);
    // A lookup table (Category, SubCategory, Medium, Location, Artists) changed.
    void LookupListChanged(const QString& table);
    void PhotographsChanged(qint32 itemId);
    // A reminder was added, changed, ticked or removed.
    void RemindersChanged();

private:
    AppEvents() = default;
};
