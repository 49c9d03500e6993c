/*
 * Switches the main window's menu entries and buttons on and off in groups, naming each by object
 * name, through a CommandTable. Enable and Disable flip the main-mode group together with the
 * collection menu entries. SetHasItems ties the item-dependent tools to whether items exist. Leave
 * turns them off again but keeps help on.
 */
#include "collections/CollectionCommands.h"

#include "widgets/CommandTable.h"

namespace {
const QStringList kHelpTools = {QStringLiteral("mnuHelp"), QStringLiteral("btnHelp")};
const QStringList kConfigureCollections = {QStringLiteral("btnCollections"),
                                           QStringLiteral("mnuConfigureCollections")};
// Entries of menus that are on everywhere, but which work on the collection.
const QStringList kCollectionEntries = {QStringLiteral("mnuClose"),
                                        QStringLiteral("mnuGettingStarted"),
                                        QStringLiteral("mnuPrint")};
}  // namespace

const QStringList& CollectionCommands::MainModeTools() {
    static const QStringList tools = {
        "mnuItems",         "mnuConfigure", "mnuMedia",  "mnuPages",
        "mnuPref",          "mnuSearch",    "mnuHelp",   "btnSearch",
        "btnTextualSearch", "btnAdd",       "btnFilter", "btnCollections",
        "cmbOrderBy",       "btnAZ",        "btnZA",     "btnHelp"};
    return tools;
}

const QStringList& CollectionCommands::NeedsItemTools() {
    static const QStringList tools = {"mnuMedia",           "mnuFileDeleteItem", "mnuPrint",
                                      "mnuSearchandReport", "mnuTextSearch",     "mnuPages",
                                      "btnSearch",          "btnTextualSearch",  "btnPrint"};
    return tools;
}

void CollectionCommands::Enable(bool layouts, bool hasItems) {
    // Order matters here. btnCollections, mnuPrint and several search, media and page tools are
    // switched on first and then overridden by the calls below, so reordering would change what
    // ends up enabled.
    commands_.SetEnabled(MainModeTools(), true);
    commands_.SetEnabled(kCollectionEntries, true);
    commands_.SetEnabled(kConfigureCollections, !layouts);
    SetHasItems(hasItems);
}

void CollectionCommands::Disable() {
    QStringList tools = MainModeTools();
    // btnPrint is not in the main-mode list, so it is added here to be switched off too.
    tools << QStringLiteral("btnPrint") << kCollectionEntries;
    commands_.SetEnabled(tools, false);
}

void CollectionCommands::SetHasItems(bool hasItems) {
    commands_.SetEnabled(NeedsItemTools(), hasItems);
}

void CollectionCommands::Leave() {
    Disable();
    commands_.SetEnabled({QStringLiteral("btnApply")}, false);
    // The help tools are re-enabled after Disable because the main-mode list includes them.
    commands_.SetEnabled(kHelpTools, true);
}
