/*
 * The menus are held as one flat table rather than a tree. Each Menu row begins a menu, and the
 * Tool, Ticked and Line rows after it belong to that menu until the next Menu row. A row names
 * only as many fields as it needs, and the rest keep their defaults: Line rows give just their
 * kind, and most rows omit the key. Captions use "&" to mark the letter that activates the entry,
 * as Qt menus do. The Pages menu has no rows of its own, so it is empty in the table.
 */
#pragma once

#include <QKeySequence>

// The main window's menus in order, each followed by its entries, with the
// desktop's standard key where an entry has one.
struct MainMenuRow {
    // A Line row sets only this field, so its name and caption stay empty text.
    enum Kind { Menu, Tool, Ticked, Line } kind;
    // This is the entry's object name, such as "mnuFileExit". It is empty for Line rows.
    const char* name = "";
    const char* caption = "";
    // UnknownKey means the entry has no shortcut. A StandardKey such as Quit or Find resolves to
    // whatever key the platform uses for it.
    QKeySequence::StandardKey key = QKeySequence::UnknownKey;
};

// Being inline, the array is a single shared table across every file that includes this header.
// Aggregate initialisation fills the fields left off a row with their defaults.
inline const MainMenuRow kMainMenuRows[] = {
    {MainMenuRow::Menu, "mnuFile", "&File"},
    {MainMenuRow::Tool, "mnuPrint", "&Print..."},
    {MainMenuRow::Tool, "mnuClose", "&Close"},
    {MainMenuRow::Line},
    {MainMenuRow::Tool, "mnuFileExit", "E&xit", QKeySequence::Quit},
    {MainMenuRow::Menu, "mnuItems", "&Items"},
    {MainMenuRow::Tool, "mnuFileNewItem", "&New Item...", QKeySequence::New},
    {MainMenuRow::Tool, "mnuFileDeleteItem", "&Delete Item", QKeySequence::Delete},
    {MainMenuRow::Menu, "mnuConfigure", "&Configure"},
    {MainMenuRow::Tool, "mnuConfigureCollections", "Configure Inventories..."},
    {MainMenuRow::Line},
    {MainMenuRow::Tool, "mnuConfigureCategories", "Category..."},
    {MainMenuRow::Tool, "mnuConfigureSubCategories", "Sub-Category..."},
    {MainMenuRow::Tool, "mnuConfigureMedium", "Medium..."},
    {MainMenuRow::Tool, "mnuConfigureLocations", "Location..."},
    {MainMenuRow::Tool, "mnuConfigureArtistLibrary", "Artist (Library)..."},
    {MainMenuRow::Line},
    {MainMenuRow::Tool, "mnuConfigureFilter", "&Filter..."},
    {MainMenuRow::Ticked, "mnuConfigureUseWebDisplay", "Use &Web Display"},
    {MainMenuRow::Menu, "mnuMedia", "&Media"},
    {MainMenuRow::Tool, "mnuMultiAddPhotograph", "&Photographs..."},
    {MainMenuRow::Tool, "mnuMultiAddDocument", "&Documents..."},
    {MainMenuRow::Tool, "mnuMultiAddVideoClip", "&Video Clips..."},
    {MainMenuRow::Tool, "mnuMultiAddVoiceRecording", "Voice &Recordings..."},
    // Filled with the pages of the open collection.
    {MainMenuRow::Menu, "mnuPages", "P&ages"},
    {MainMenuRow::Menu, "mnuPref", "&Preferences"},
    {MainMenuRow::Tool, "mnuPrefItemScroller", "Item &Display..."},
    {MainMenuRow::Tool, "mnuPrefCaptions", "&Captions..."},
    {MainMenuRow::Ticked, "mnuPrefUseWebDisplay", "Use &Web Display"},
    {MainMenuRow::Menu, "mnuSearch", "&Search"},
    {MainMenuRow::Tool, "mnuSearchandReport", "Search and &Report..."},
    {MainMenuRow::Tool, "mnuToolsSearch", "&Search...", QKeySequence::Find},
    {MainMenuRow::Tool, "mnuTextSearch", "&Text Search..."},
    {MainMenuRow::Menu, "mnuHelp", "&Help"},
    {MainMenuRow::Tool, "mnuContents", "&Contents", QKeySequence::HelpContents},
    {MainMenuRow::Tool, "mnuGettingStarted", "&Getting Started..."},
    {MainMenuRow::Tool, "mnuHelpHomepage", "&Home Page"},
    {MainMenuRow::Line},
    {MainMenuRow::Tool, "mnuHelpAbout", "&About Gaugemark..."},
};
