/*
 * Runs the collections section: it makes the uscCollections page on first use, points the two
 * configure-collections tools at the kind shown last, and opens single collections. ShowKind and
 * OpenCollectionOf both clear the current filter and record the kind in
 * App().CurrentCollectionType before anything is opened. Layouts skip the page and open their one
 * collection directly; the other kinds retitle the tools, ask to be shown, and then fill the page.
 * RegisterCommands must run before either of them, since both use commands_.
 */
#include "collections/CollectionsSection.h"

#include <QAction>

#include "collections/CCollection.h"
#include "collections/modCollections.h"
#include "collections/uscCollections.h"
#include "core/AppState.h"
#include "search/CFilter.h"
#include "widgets/CommandTable.h"

// The page is made once; the parent counts only on the first call. If Page is the first caller,
// the page starts with no parent.
QWidget* CollectionsSection::View(QWidget* parent) {
    // Made on first use: the browser view is too heavy to start for a user
    // who opens only the diary.
    if (!page_) {
        page_ = new uscCollections(parent);
        page_->setObjectName(QStringLiteral("uscCollections1"));
        connect(page_, &uscCollections::TitleChanged, this, &Section::TitleChanged);
    }
    return page_;
}

uscCollections* CollectionsSection::Page() {
    View(nullptr);
    return page_;
}

void CollectionsSection::RegisterCommands(CommandTable& commands) {
    commands_ = &commands;
    // The kind is read when the tool fires, not when it is registered, so the tool reopens
    // whichever kind was set last.
    const auto showCollections = [this] { ShowKind(App().CurrentCollectionType); };
    commands.SetHandler(QStringLiteral("mnuConfigureCollections"), showCollections, true);
    commands.SetHandler(QStringLiteral("btnCollections"), showCollections, true);
}

void CollectionsSection::ShowKind(int kind) {
    ClearCurrentFilter();
    App().CurrentCollectionType = kind;
    if (kind == Layouts) {
        // The one layouts collection opens at once; there is no page of
        // collections to choose from.
        OpenCollectionAs(Layouts, CCollection::kLayoutsCollectionID);
        return;
    }
    const bool spotting = kind == Spotting;
    // The same two tools serve inventories and spotting groups, so their text is set again on
    // every visit.
    commands_->Action(QStringLiteral("mnuConfigureCollections"))
        ->setText(spotting ? QStringLiteral("Configure Spotting Groups...")
                           : QStringLiteral("Configure Inventories..."));
    commands_->Action(QStringLiteral("btnCollections"))
        ->setText(spotting ? QStringLiteral("Configure Spotting Groups")
                           : QStringLiteral("Configure Inventories"));
    // Shown first, so that the page's browser view starts inside the window.
    Q_EMIT ShowRequested();
    Page()->ShowSection(kind);
}

// The collection is loaded only to learn its type. Type 1 maps to Layouts, type 2 maps to
// Spotting, and any other value, including an unknown one, maps to Inventories.
int CollectionsSection::OpenCollectionOf(qint32 collectionId) {
    CCollection collection;
    collection.Load(collectionId);
    const int type = collection.CollectionType();
    const int kind = type == 1 ? Layouts : type == 2 ? Spotting : Inventories;
    ClearCurrentFilter();
    App().CurrentCollectionType = kind;
    OpenCollectionAs(kind, collectionId);
    return kind;
}

// Only layouts change the menu text here; for the other kinds, the text set by ShowKind stays as
// it is. The collections are read before the chosen one is opened.
void CollectionsSection::OpenCollectionAs(int kind, qint32 collectionId) {
    if (kind == Layouts) {
        commands_->Action(QStringLiteral("mnuConfigureCollections"))
            ->setText(QStringLiteral("Configure Layouts..."));
    }
    GetCollections();
    OpenCollection(collectionId);
}
