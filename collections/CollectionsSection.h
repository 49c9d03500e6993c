#pragma once

#include <QPointer>

#include "widgets/Section.h"

class CommandTable;
class uscCollections;

// The collections of the inventory, layouts or spotting section: the page
// that lists them for the user to open one, and the tools that lead back to
// it. Opening a collection hands over to the details view.
class CollectionsSection : public Section {
    Q_OBJECT
public:
    // The section buttons that are kinds of collection, by collection type.
    enum Kind { Inventories, Layouts, Spotting };

    using Section::Section;

    QWidget* View(QWidget* parent) override;
    void RegisterCommands(CommandTable& commands) override;

    // The section's collections, unfiltered: the page of inventories or of
    // spotting groups, or the one layouts collection opened at once.
    void ShowKind(int kind);
    // Opens the collection in its own section; returns that section's kind.
    int OpenCollectionOf(qint32 collectionId);
    uscCollections* Page();

private:
    void OpenCollectionAs(int kind, qint32 collectionId);

    CommandTable* commands_ = nullptr;
    QPointer<uscCollections> page_;
};
