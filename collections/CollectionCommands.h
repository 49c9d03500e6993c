#pragma once

#include <QStringList>

class CommandTable;

// The tools that act on the open collection, and when they may: only while
// a collection is shown in the details area. Elsewhere (the home page, the
// collections page, the diary, the contacts, the web links) they are off,
// so nothing reaches a hidden collection.
class CollectionCommands {
public:
    explicit CollectionCommands(CommandTable& commands) : commands_(commands) {}

    // Everything the open collection offers; the item tools follow hasItems.
    // The layouts section has one fixed collection and no collections page.
    void Enable(bool layouts, bool hasItems);
    // Off while the item list is fetched, help included.
    void Disable();
    void SetHasItems(bool hasItems);
    // Another view is shown: every collection tool goes off, help stays.
    void Leave();

    static const QStringList& MainModeTools();
    static const QStringList& NeedsItemTools();

private:
    CommandTable& commands_;
};
