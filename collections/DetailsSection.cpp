/*
 * Runs the details area of an open collection: a three-pane splitter holding the navigator tree,
 * the HTML scroller and the item form. It registers the list and item tools on the shared
 * CommandTable, and it answers application events for collection chosen, captions changed, item
 * added and item removed. It keeps the Pages menu, the navigator and the scroller in step with
 * CItemList: OrganiseItems rebuilds the list with the collection tools off meanwhile, ChangePage
 * opens one page, and ChooseItem combines the two to land on one item. The item views are made by
 * EnsureItemViews when a collection first opens. RegisterCommands must run before any handler,
 * since the handlers use commands_ and collectionCommands_.
 */
#include "collections/DetailsSection.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>
#include <tuple>

#include "collections/CCaptionSet.h"
#include "collections/CaptionFields.h"
#include "collections/ItemCommands.h"
#include "collections/ItemNavigator.h"
#include "collections/PagesMenu.h"
#include "collections/frmCaptions.h"
#include "collections/frmGettingStarted.h"
#include "collections/frmNewItem.h"
#include "collections/modCollections.h"
#include "core/AppEvents.h"
#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/modDatabase.h"
#include "core/modGeneral.h"
#include "display/frmConfigScroller.h"
#include "display/frmShowChattel.h"
#include "display/uscHTMLScroller.h"
#include "display/uscItemForm.h"
#include "layouts/OpenLinkedItems.h"
#include "media/CPhotograph.h"
#include "media/frmMedia.h"
#include "records/CItem.h"
#include "records/CItemList.h"
#include "records/frmArtistLibrary.h"
#include "records/modTypes.h"
#include "search/CFilter.h"
#include "search/SetupFilter.h"
#include "search/frmFreeText.h"
#include "search/frmReports.h"
#include "search/frmSearch.h"
#include "valuations/frmChattelCostSchedule.h"
#include "valuations/frmValuationHistory.h"
#include "widgets/CommandTable.h"
#include "widgets/WindowLayout.h"

namespace {
// The module name handed to Guarded, together with each step's own name.
const char kModule[] = "frmMain";

// The lookup tables behind the configure entries, and the guide's tasks.
const std::pair<const char*, const char*> kLookupTools[] = {
    {"mnuConfigureCategories", "Category"},
    {"mnuConfigureSubCategories", "SubCategory"},
    {"mnuConfigureMedium", "Medium"},
    {"mnuConfigureLocations", "Location"}};

// A bare pane whose zero-margin vertical layout lets the widget added later fill it completely.
QWidget* NewPane(QWidget* parent, const QString& name) {
    auto* pane = new QWidget(parent);
    pane->setObjectName(name);
    pane->setLayout(new QVBoxLayout);
    pane->layout()->setContentsMargins(0, 0, 0, 0);
    return pane;
}
}  // namespace

DetailsSection::DetailsSection(QComboBox* orderBy, QMenu* pages, SaveQuestion saveQuestion,
                               QObject* parent)
    : Section(parent),
      orderBy_(orderBy),
      pages_(pages),
      saveQuestion_(std::move(saveQuestion)),
      openPage_(std::make_unique<ItemPageContent>()) {
    // A choice from the Pages menu is raised as ToolChosen, the same signal the navigator's click
    // uses.
    pagesMenu_ = new PagesMenu(pages_, [this](const QString& key) { Q_EMIT ToolChosen(key); });
    connect(orderBy_, &QComboBox::activated, this, &DetailsSection::OrderByChosen);
    connect(&AppEvents::Instance(), &AppEvents::CollectionChosen, this,
            &DetailsSection::OnCollectionChosen);
    connect(&AppEvents::Instance(), &AppEvents::CollectionCaptionsChanged, this,
            &DetailsSection::OnCaptionsChanged);
    // The new item's page is opened with the new item chosen, not the first.
    connect(&AppEvents::Instance(), &AppEvents::ItemAdded, this, &DetailsSection::ShowItem);
    // The item list's progress messages go straight to the status line.
    connect(&ItemList(), &CItemList::ProgressText, this, &Section::StatusChanged);
    frmGettingStarted::SetLookupTaskHandler(
        [this](QWidget*, const QString& task, std::function<void()> done) {
            // Maps the guide's task names to lookup table names, for example "Categories" to
            // "Category".
            static const QHash<QString, QString> kTables = {
                {QStringLiteral("Categories"), QStringLiteral("Category")},
                {QStringLiteral("SubCategories"), QStringLiteral("SubCategory")},
                {QStringLiteral("Medium"), QStringLiteral("Medium")},
                {QStringLiteral("Location"), QStringLiteral("Location")}};
            if (task == QStringLiteral("Artist")) {
                // The guide comes back when the library closes.
                if (QDialog* library = OpenMakerLibrary()) {
                    connect(library, &QDialog::finished, this, [done] { done(); });
                    return;
                }
            } else if (kTables.contains(task)) {
                OpenLookupEditor(kTables.value(task));
            }
            // Every other task, including an unknown one, hands control back to the guide straight
            // away.
            done();
        });
}

DetailsSection::~DetailsSection() {
    // The guide must not call back into a view that is gone.
    frmGettingStarted::SetLookupTaskHandler({});
}

QWidget* DetailsSection::View(QWidget* parent) {
    if (details_) {
        return details_;
    }
    // Built only once; later calls return the same splitter.
    details_ = new QSplitter(Qt::Horizontal, parent);
    details_->setObjectName(QStringLiteral("picDetails"));
    navigator_ = new ItemNavigator(details_);
    // The tree's own click goes through the same path as the Pages menu.
    connect(navigator_, &ItemNavigator::PageChosen, this, &Section::ToolChosen);
    scrollerHost_ = NewPane(details_, QStringLiteral("SCROLLER"));
    formHost_ = NewPane(details_, QStringLiteral("DETAILS"));
    // The user's own division is kept so that LayOutDetails can restore it rather than work out
    // its default widths.
    connect(details_, &QSplitter::splitterMoved, this,
            [this] { detailsSizes_ = details_->sizes(); });
    // When the window resizes, the navigator keeps its width, and the scroller and the form share
    // any extra space in the ratio 1 to 2.
    details_->setStretchFactor(0, 0);
    details_->setStretchFactor(1, 1);
    details_->setStretchFactor(2, 2);
    // The pages in turn from anywhere in the area, as a browser goes back
    // and forward; the paging keys stay with the views that scroll.
    for (const auto& [name, key, step] : {std::tuple{"actPreviousPage", QKeySequence::Back, -1},
                                          std::tuple{"actNextPage", QKeySequence::Forward, 1}}) {
        auto* action = new QAction(details_);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(key);
        // The keys act only while the focus is inside the details area.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, [this, step] { StepPage(step); });
        details_->addAction(action);
    }
    return details_;
}

// View is called first so that the splitter exists; before it is placed in a window, window()
// returns the splitter itself.
QWidget* DetailsSection::Window() {
    return View(nullptr)->window();
}

ItemNavigator* DetailsSection::Navigator() {
    View(nullptr);
    return navigator_;
}

// The order matters here. commands_ must be set before Leave and ShowWebDisplayTicked, which use
// it, and View must run before the delete action is added to navigator_ and scrollerHost_.
// Everything starts off because no collection is open yet.
void DetailsSection::RegisterCommands(CommandTable& commands) {
    commands_ = &commands;
    collectionCommands_ = std::make_unique<CollectionCommands>(commands);
    RegisterListTools(commands);
    RegisterItemTools(commands);
    // Delete belongs to the form's fields while one is being typed in; it
    // deletes the item only from the list of pages or the item page.
    QAction* remove = commands.Action(QStringLiteral("mnuFileDeleteItem"));
    remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    View(nullptr);
    navigator_->addAction(remove);
    scrollerHost_->addAction(remove);
    collectionCommands_->Leave();
    ShowWebDisplayTicked();
}

void DetailsSection::RegisterListTools(CommandTable& commands) {
    // The combo's choices arrive through OrderByChosen, which the constructor connects, so the
    // tool itself does nothing.
    commands.SetHandler(QStringLiteral("cmbOrderBy"), [] {});
    // Each direction button sets the direction and rebuilds the list from its first page.
    commands.SetHandler(QStringLiteral("btnAZ"), [this] {
        SetSortDirection("ASC");
        OrganiseItems(true);
    });
    commands.SetHandler(QStringLiteral("btnZA"), [this] {
        SetSortDirection("DESC");
        OrganiseItems(true);
    });
    commands.SetHandler(QStringLiteral("mnuClose"), [this] { ChangeToMainMode(); });
    const auto setupFilter = [this] { SetupFilter(Window(), [this] { ApplyFilter(); }); };
    commands.SetHandler(QStringLiteral("mnuConfigureFilter"), setupFilter, true);
    commands.SetHandler(QStringLiteral("btnFilter"), setupFilter, true);
    const auto search = [this] {
        // A found item is opened through ShowListedItem, which asks about unsaved edits first.
        frmSearch::Open(Window(), [this](qint32 itemId) { ShowListedItem(itemId); });
    };
    for (const char* tool : {"mnuSearchandReport", "mnuToolsSearch", "btnSearch"}) {
        commands.SetHandler(QString::fromLatin1(tool), search, true);
    }
    const auto textSearch = [this] {
        frmFreeText::Run(Window(), [this](qint32 itemId) { ShowListedItem(itemId); });
    };
    commands.SetHandler(QStringLiteral("mnuTextSearch"), textSearch, true);
    commands.SetHandler(QStringLiteral("btnTextualSearch"), textSearch, true);
    const auto print = [this] {
        App().PrintFromMainWindow = true;
        // Passes the current item's ID, or 0 when there is no form or no item.
        frmReports::Open(Window(), itemForm_ && itemForm_->GetCurrentChattel()
                                       ? itemForm_->GetCurrentChattel()->ID()
                                       : 0);
    };
    commands.SetHandler(QStringLiteral("mnuPrint"), print);
    commands.SetHandler(QStringLiteral("btnPrint"), print);
    commands.SetHandler(
        QStringLiteral("mnuPrefItemScroller"),
        [this] {
            auto* settings = new frmConfigScroller(Window());
            settings->setAttribute(Qt::WA_DeleteOnClose);
            // New scroller settings take effect by rebuilding the list.
            connect(settings, &frmConfigScroller::Applied, this, [this] { OrganiseItems(true); });
            settings->open();
        },
        true);
    // Both entries switch the one setting; each shows it ticked.
    for (const char* tool : {"mnuConfigureUseWebDisplay", "mnuPrefUseWebDisplay"}) {
        commands.SetHandler(QString::fromLatin1(tool), [this] { SwitchWebDisplay(); });
    }
}

void DetailsSection::RegisterItemTools(CommandTable& commands) {
    const auto addItem = [this] { frmNewItem::AddItem(Window()); };
    commands.SetHandler(QStringLiteral("mnuFileNewItem"), addItem, true);
    commands.SetHandler(QStringLiteral("btnAdd"), addItem, true);
    commands.SetHandler(QStringLiteral("mnuFileDeleteItem"), [this] {
        Guarded(kModule, "DeleteItem", [this] {
            if (itemForm_) {
                RemoveCurrentItem(itemForm_->GetCurrentChattel());
            }
        });
    });
    commands.SetHandler(QStringLiteral("btnApply"), [this] {
        if (itemForm_) {
            itemForm_->Apply();
        }
    });
    commands.SetHandler(QStringLiteral("mnuPrefCaptions"),
                        [this] { frmCaptions::ShowCaptionEditor(Window()); });
    commands.SetHandler(
        QStringLiteral("mnuGettingStarted"),
        [this] { frmGettingStarted::DisplayGettingStarted(Window(), true); }, true);
    // Each entry captures its own table name, so every configure tool opens its own lookup.
    for (const auto& [tool, table] : kLookupTools) {
        commands.SetHandler(QString::fromLatin1(tool),
                            [this, t = QString::fromLatin1(table)] { OpenLookupEditor(t); });
    }
    commands.SetHandler(QStringLiteral("mnuConfigureArtistLibrary"),
                        [this] { OpenMakerLibrary(); });
    // Video clips and voice recordings both open the clips tab.
    for (const auto& [tool, tab] : {std::pair{"mnuMultiAddPhotograph", frmMedia::PhotosTab},
                                    std::pair{"mnuMultiAddDocument", frmMedia::DocumentsTab},
                                    std::pair{"mnuMultiAddVideoClip", frmMedia::ClipsTab},
                                    std::pair{"mnuMultiAddVoiceRecording", frmMedia::ClipsTab}}) {
        commands.SetHandler(QString::fromLatin1(tool), [this, tab] {
            // Media tools do nothing when no item is current.
            if (itemForm_ && itemForm_->GetCurrentChattel()) {
                OpenMedia(itemForm_->GetCurrentChattel()->ID(), tab);
            }
        });
    }
}

// On leaving the area, the collection tools go off and the filter is cleared, so the next
// collection starts unfiltered.
void DetailsSection::Left() {
    collectionCommands_->Leave();
    ClearCurrentFilter();
}

// The order combo is refilled because the filter may have changed the order. btnApply is enabled
// only while the form reports unsaved changes, so pending edits are applied before the list is
// rebuilt.
void DetailsSection::ApplyFilter() {
    FillOrderBy();
    if (itemForm_ && commands_->Action(QStringLiteral("btnApply"))->isEnabled()) {
        itemForm_->Apply();
    }
    OrganiseItems(true);
}

void DetailsSection::SetSortDirection(const QString& direction) {
    App().SortDirection = direction;
    // Any value other than "ASC" or "DESC" unticks both buttons.
    commands_->Action(QStringLiteral("btnAZ"))->setChecked(direction == QStringLiteral("ASC"));
    commands_->Action(QStringLiteral("btnZA"))->setChecked(direction == QStringLiteral("DESC"));
}

void DetailsSection::EnableMenus() {
    SetSortDirection(App().SortDirection);
    // Whether there is any item, not how many: a large collection is not
    // counted on every refresh.
    App().NoItems =
        !App().HasDb() ||
        !App()
             .Db()
             .Scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Items WHERE CollectionID = ?)"),
                     {App().CurrentCollectionID})
             .toBool();
    // Collection type 1, layouts, gets the layouts form of the tools.
    collectionCommands_->Enable(App().CurrentCollectionType == 1, !App().NoItems);
}

void DetailsSection::DisableMenus() {
    collectionCommands_->Disable();
}

void DetailsSection::SetHasItems(bool hasItems) {
    collectionCommands_->SetHasItems(hasItems);
}

// Enables the menus, lays out the panes, and shows the list from its first page.
void DetailsSection::ChangeToMainMode() {
    EnableMenus();
    Guarded(kModule, "SetMainMode", [this] { LayOutDetails(); });
    OrganiseItems(true);
}

void DetailsSection::ShowWebDisplayTicked() {
    for (const char* tool : {"mnuConfigureUseWebDisplay", "mnuPrefUseWebDisplay"}) {
        commands_->Action(QString::fromLatin1(tool))->setChecked(App().UseHTMLDisplay);
    }
}

void DetailsSection::SwitchWebDisplay() {
    Guarded(kModule, "SwitchWebDisplay", [this] {
        AppState& app = App();
        // SetUseHTMLScroller gets the new setting before the ticks and the layout follow it.
        app.UseHTMLDisplay = !app.UseHTMLDisplay;
        SetUseHTMLScroller(app.UseHTMLDisplay);
        ShowWebDisplayTicked();
        LayOutDetails();
    });
}

void DetailsSection::LayOutDetails() {
    View(nullptr);
    const bool html = App().UseHTMLDisplay;
    scrollerHost_->setVisible(html);
    // The user's own division, from this run or the last, comes first.
    if (detailsSizes_.isEmpty()) {
        detailsSizes_ = WindowLayout(App().HomeFolder).DetailsSizes();
    }
    // A saved three-way division is used unless the web display is on and the scroller's share is
    // 0, which happens when the scroller was hidden at the time of saving. With the web display
    // off, a missing division leaves the sizes as they are.
    if (detailsSizes_.size() == 3 && (!html || detailsSizes_[1] > 0)) {
        details_->setSizes(detailsSizes_);
        return;
    }
    if (!html) {
        return;
    }
    // Example: with no stored width and a screen class of 1024, the width is 320. In a 1000-pixel
    // window whose splitter has no width yet, available is 830 and rest is max(300, 830-160-320) =
    // 350, so the sizes are 160, 320 and 350.
    int width = App().HasDb() ? SystemValue(false, QStringLiteral("DefaultWidth")).toInt() : 0;
    if (width <= 0) {
        // No width of its own: a share of the screen by its class.
        width = App().ScreenWidthClass >= 1280 ? 380 : App().ScreenWidthClass >= 1024 ? 320 : 260;
    }
    const int navigator = 160;
    // Before the window is first laid out the area has no width yet.
    const int available = qMax(details_->width(), Window()->width() - 170);
    const int rest = qMax(300, available - navigator - width);
    details_->setSizes({navigator, width, rest});
}

// The collection tools are off while the list is fetched and back on at the end.
void DetailsSection::OrganiseItems(bool showFirstPage) {
    Guarded(kModule, "SetMainMode", [this, showFirstPage] {
        DisableMenus();
        CItemList& list = ItemList();
        list.OrganiseItems(showFirstPage);
        Navigator()->Rebuild(list.Pages(), QString());
        pagesMenu_->SetPages(list.Pages());
        *openPage_ = ItemPageContent();
        if (!list.IsEmpty() && !list.PageToOpen().isEmpty()) {
            ChangePage(list.PageToOpen());
        } else if (scroller_) {
            scroller_->ShowPage(*openPage_, false);
        }
        EnableMenus();
    });
}

void DetailsSection::ChangePage(const QString& key, bool chooseFirst) {
    Guarded(kModule, "ChangePage", [this, &key, chooseFirst] {
        *openPage_ = ItemList().OpenPage(key);
        Q_EMIT StatusChanged(QString());
        Navigator()->Select(key);
        if (scroller_) {
            scroller_->ShowPage(*openPage_, chooseFirst);
        }
    });
}

void DetailsSection::PageChosen(const QString& key) {
    // saveQuestion_ returns "Cancel" when the user refuses to leave the current item; any other
    // answer lets the page change.
    if (saveQuestion_() != QStringLiteral("Cancel")) {
        ChangePage(key);
        return;
    }
    // The click that was refused has chosen its page in the navigator; once
    // it is over, the open page is chosen again.
    QMetaObject::invokeMethod(
        navigator_, [this] { navigator_->Select(ItemList().OpenPageKey()); }, Qt::QueuedConnection);
}

// Finds the open page and emits the neighbouring page's key through ToolChosen, the same path the
// Pages menu and the navigator use. A step past either end, such as Back on the first page, does
// nothing.
void DetailsSection::StepPage(int step) {
    const QList<ItemPage>& pages = ItemList().Pages();
    for (int i = 0; i < pages.size(); ++i) {
        if (pages[i].Key == ItemList().OpenPageKey() && i + step >= 0 && i + step < pages.size()) {
            Q_EMIT ToolChosen(pages[i + step].Key);
            return;
        }
    }
}

void DetailsSection::FillOrderBy() {
    Guarded(kModule, "FillOrderBy", [this] {
        // OrderByChosen ignores the combo while this flag is false.
        App().OrderByReady = false;
        const qint32 collection = App().CurrentCollectionID;
        // With no filter, Title is the order to select.
        const int current = App().CurrentFilter ? App().CurrentFilter->OrderBy() : CFilter::Title;
        orderBy_->clear();
        const QStringList entries = OrderByEntries(collection);
        for (int i = 0; i < entries.size(); ++i) {
            const int code = SortCodeForEntry(collection, i, entries[i]);
            orderBy_->addItem(entries[i], code);
            // The entry whose code matches the current order is selected; if none matches, the
            // first entry added stays current.
            if (code == current) {
                orderBy_->setCurrentIndex(i);
            }
        }
        App().OrderByReady = true;
    });
}

void DetailsSection::OrderByChosen(int index) {
    // The choice is ignored during a refill, when there is no filter, or when the index is
    // negative.
    if (!App().OrderByReady || index < 0 || !App().CurrentFilter) {
        return;
    }
    App().CurrentFilter->SetOrderBy(orderBy_->itemData(index).toInt());
    OrganiseItems(true);
}

void DetailsSection::SetConfigureCaptions() {
    // The configure entries take their names from the collection's captions.
    for (const auto& [tool, field] : kLookupTools) {
        commands_->Action(QString::fromLatin1(tool))
            ->setText(ConfigureMenuCaption(QString::fromLatin1(field)));
    }
    commands_->Action(QStringLiteral("mnuConfigureArtistLibrary"))
        ->setText(ConfigureMenuCaption(QStringLiteral("Artist")));
}

// Order matters here. The area is shown first; then the item views are made, the form drops any
// previous item and is initialised, and the captions, title and order combo are set before
// ChangeToMainMode fills the list. The guide is offered last.
void DetailsSection::OnCollectionChosen() {
    Guarded(kModule, "OpenCollection", [this] {
        // Shown first, so that its browser views start inside the window.
        Q_EMIT ShowRequested();
        AppState& app = App();
        // IsBusy stays true only until FillOrderBy has finished, before the list is filled.
        app.IsBusy = true;
        EnsureItemViews();
        itemForm_->Use(nullptr);
        itemForm_->Initialise();
        SetConfigureCaptions();
        Q_EMIT TitleChanged(CollectionWindowTitle());
        FillOrderBy();
        app.IsBusy = false;
        ChangeToMainMode();
        frmGettingStarted::DisplayGettingStarted(Window(), false);
    });
}

void DetailsSection::OnCaptionsChanged() {
    // Updates everything that shows captions: the form's caption set, the order entries, the menu
    // names and the title.
    Guarded(kModule, "ChooseCollection", [this] {
        if (itemForm_) {
            itemForm_->PopulateCaptionSet();
        }
        FillOrderBy();
        SetConfigureCaptions();
        Q_EMIT TitleChanged(CollectionWindowTitle(true));
    });
}

void DetailsSection::OpenLookupEditor(const QString& table) {
    Guarded("modTypes", "SetupLookup", [this, &table] {
        // Without a caption set, the table's own name is used as the caption. A table that matches
        // none of the four names does nothing.
        const QString caption = App().CaptionSet ? App().CaptionSet->Caption(table) : table;
        if (table == QStringLiteral("Category")) {
            SetupCategories(Window(), caption);
        } else if (table == QStringLiteral("SubCategory")) {
            SetupSubCategories(Window(), caption);
        } else if (table == QStringLiteral("Medium")) {
            SetupMedium(Window(), caption);
        } else if (table == QStringLiteral("Location")) {
            SetupLocations(Window(), caption);
        }
    });
}

QDialog* DetailsSection::OpenMakerLibrary() {
    // The library is opened without blocking and deletes itself when closed. It is given the
    // captioned word for "Artist" and the current item's artist when these exist. The dialog is
    // returned so that callers can wait for it to finish.
    return Guarded("frmArtists", "Show", [this]() -> QDialog* {
        auto* library = new frmArtistLibrary(Window());
        library->setAttribute(Qt::WA_DeleteOnClose);
        if (App().CaptionSet) {
            library->SetArtistCaption(App().CaptionSet->Caption(QStringLiteral("Artist")));
        }
        if (itemForm_ && itemForm_->GetCurrentChattel()) {
            library->SetCurrentItemArtist(itemForm_->GetCurrentChattel()->Artist());
        }
        library->open();
        return library;
    });
}

// Both accessors make the item views if they are missing.
uscHTMLScroller* DetailsSection::Scroller() {
    EnsureItemViews();
    return scroller_;
}

uscItemForm* DetailsSection::ItemForm() {
    EnsureItemViews();
    return itemForm_;
}

void DetailsSection::EnsureItemViews() {
    if (itemForm_) {
        return;
    }
    // View runs first, so the two host panes exist before the views are added to them.
    View(nullptr);
    // Made when the first collection opens rather than at start-up: each is a
    // browser view, and a user who only keeps the diary never needs them.
    itemForm_ = new uscItemForm(formHost_);
    itemForm_->setObjectName(QStringLiteral("uscItemForm1"));
    formHost_->layout()->addWidget(itemForm_);
    // ItemEditorMade is emitted before the scroller exists.
    Q_EMIT ItemEditorMade(itemForm_);
    scroller_ = new uscHTMLScroller(scrollerHost_);
    scroller_->setObjectName(QStringLiteral("uscHTMLScroller1"));
    scrollerHost_->layout()->addWidget(scroller_);
    // The scroller pane is visible only when the web display is on.
    scrollerHost_->setVisible(App().UseHTMLDisplay);
    scroller_->SetSaveQuestion(saveQuestion_);
    scroller_->Initialise();
    itemForm_->Initialise();

    // A click in the scroller loads that item into the form.
    connect(scroller_, &uscHTMLScroller::ItemClicked, itemForm_, &uscItemForm::LoadItem);
    connect(scroller_, &uscHTMLScroller::TitleChanged, this, &Section::TitleChanged);
    connect(scroller_, &uscHTMLScroller::ItemMenusEnabled, this, &DetailsSection::SetHasItems);
    // While edits are unsaved, Apply is on and the order combo is locked, so the list cannot be
    // reordered under pending changes.
    connect(itemForm_, &uscItemForm::ApplyStateChanged, this, [this](bool unsaved) {
        commands_->SetEnabled({QStringLiteral("btnApply")}, unsaved);
        orderBy_->setEnabled(!unsaved);
    });
    connect(itemForm_, &uscItemForm::ItemApplied, this,
            [this](bool) { itemForm_->EnableApply(true); });
    connect(itemForm_, &uscItemForm::ItemSaved, this, &DetailsSection::OnItemSaved);
    connect(itemForm_, &uscItemForm::MediaRequested, this,
            [this](qint32 itemId) { OpenMedia(itemId); });
    // Valuations, linked items and costs each refresh the form's summary when their dialog
    // finishes.
    connect(itemForm_, &uscItemForm::ValuationsRequested, this, [this](qint32 itemId) {
        connect(frmValuationHistory::Open(Window(), itemId), &QDialog::finished, itemForm_,
                &uscItemForm::RefreshSummary);
    });
    connect(itemForm_, &uscItemForm::LinkedItemsRequested, this, [this](qint32 itemId) {
        connect(OpenLinkedItems(Window(), App().CurrentCollectionType, itemId), &QDialog::finished,
                itemForm_, &uscItemForm::RefreshSummary);
    });
    connect(itemForm_, &uscItemForm::CostsRequested, this, [this](qint32 itemId) {
        const CItem* item = itemForm_->GetCurrentChattel();
        connect(frmChattelCostSchedule::Open(Window(), itemId, item ? item->Title() : QString()),
                &QDialog::finished, itemForm_, &uscItemForm::RefreshSummary);
    });
    connect(itemForm_, &uscItemForm::CaptionsRequested, this,
            [this] { frmCaptions::ShowCaptionEditor(Window()); });
    connect(itemForm_, &uscItemForm::FullScreenRequested, this, &DetailsSection::ShowFullScreen);
    // Changed lookup lists refill the form's choices.
    connect(&AppEvents::Instance(), &AppEvents::LookupListChanged, itemForm_,
            &uscItemForm::PopulateData);
    connect(&AppEvents::Instance(), &AppEvents::ItemRemoved, this, &DetailsSection::OnItemRemoved);
}

void DetailsSection::OnItemRemoved() {
    // Let go of the deleted item first: the list opens its first page, and
    // nothing may ask about saving an item that is gone.
    itemForm_->Use(nullptr);
    OrganiseItems(true);
    if (ItemList().IsEmpty()) {
        itemForm_->Initialise();
        // Empty again: the guide is offered as for a new collection.
        frmGettingStarted::DisplayGettingStarted(Window(), false);
    }
}

void DetailsSection::OnItemSaved() {
    Guarded(kModule, "uscItemForm1_ItemSaved", [this] {
        const CItem* item = itemForm_->GetCurrentChattel();
        // Only a new title or genre can move the item or change what the pages show, so any other
        // save leaves the list alone.
        if (!item || !itemForm_->TitleOrGenreChanged()) {
            return;
        }
        ShowItem(item->ID());
    });
}

void DetailsSection::ShowItem(qint32 itemId) {
    // The list is read again: a new title may move the item, and the pages
    // and the navigator show titles.
    Guarded(kModule, "ShowItem", [this, itemId] { ChooseItem(itemId, true); });
}

void DetailsSection::ShowListedItem(qint32 itemId) {
    Guarded(kModule, "ShowListedItem", [this, itemId] {
        // Nothing happens if the item is not on any page of the current list, and in that case the
        // save question is not even asked.
        if (!ItemList().PageKeyFor(ItemList().PositionOf(itemId)).isEmpty() &&
            saveQuestion_() != QStringLiteral("Cancel")) {
            ChooseItem(itemId, false);
        }
    });
}

void DetailsSection::ChooseItem(qint32 itemId, bool readList) {
    QWidget* window = Window();
    // The window stays disabled from the rebuild until the item is chosen.
    window->setEnabled(false);
    // Search results skip the rebuild because the list has not changed; saves and additions
    // re-read it.
    if (readList) {
        OrganiseItems(false);
    }
    const QString key = ItemList().PageKeyFor(ItemList().PositionOf(itemId));
    if (!key.isEmpty()) {
        ChangePage(key, false);
    }
    // No pending events are run here: this is reached from windows' closing
    // signals, and running them would delete such a window before its other
    // listeners heard it close. The page takes what is asked of it in order.
    if (scroller_) {
        scroller_->ForceChooseItem(itemId, false);
    }
    window->setEnabled(true);
}

// When the media window closes, the form reloads the item and ShowItem re-reads the list, since
// new media may change what the pages show.
void DetailsSection::OpenMedia(qint32 itemId, int startTab) {
    Guarded(kModule, "OpenMedia", [this, itemId, startTab] {
        // The item is read again when the window closes, which would drop
        // unsaved edits.
        if (saveQuestion_() == QStringLiteral("Cancel")) {
            return;
        }
        auto* media = new frmMedia(Window());
        media->setAttribute(Qt::WA_DeleteOnClose);
        media->SetChattel(itemId);
        media->SetStartTab(startTab);
        connect(media, &QDialog::finished, this, [this, itemId] {
            if (itemForm_) {
                itemForm_->ReloadItem();
            }
            ShowItem(itemId);
        });
        media->open();
    });
}

void DetailsSection::ShowFullScreen(qint32 photographId) {
    Guarded(kModule, "ShowFullScreen", [this, photographId] {
        // The photograph is loaded by ID only for its path; the window deletes itself when closed.
        CPhotograph photograph;
        photograph.Load(photographId);
        auto* window = new frmShowChattel(Window());
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->ShowFullScreenImage(photograph.Path());
    });
}
