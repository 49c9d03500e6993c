#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "collections/CCaptionSet.h"
#include "collections/CCollection.h"
#include "collections/CaptionFields.h"
#include "collections/ItemCommands.h"
#include "collections/frmCaptions.h"
#include "collections/frmGettingStarted.h"
#include "collections/frmNewItem.h"
#include "collections/modCollections.h"
#include "collections/uscCollections.h"
#include "core/AppEvents.h"
#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "core/modDatabase.h"
#include "core/modGeneral.h"
#include "diary/CReminders.h"
#include "display/frmConfigScroller.h"
#include "display/frmShowChattel.h"
#include "display/uscHTMLScroller.h"
#include "display/uscItemForm.h"
#include "layouts/OpenLinkedItems.h"
#include "media/CPhotograph.h"
#include "media/frmAddPhoto.h"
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
#include "ui/ItemNavigator.h"
#include "ui/UnloadAllForms.h"
#include "ui/WindowLayout.h"
#include "ui/frmSplash.h"
#include "valuations/frmChattelCostSchedule.h"
#include "valuations/frmValuationHistory.h"
#include "widgets/CurrentItemEditor.h"
#include "widgets/HelpFile.h"
#include "widgets/NotYetSection.h"

namespace {
const char kModule[] = "frmMain";

const QStringList kMenuNames = {"mnuItems", "mnuConfigure", "mnuMedia", "mnuPages",
                                "mnuPref",  "mnuSearch",    "mnuHelp"};

const char kStyle[] = R"(
#SectionPanel { background: #1f3b2d; }
#SectionPanel QPushButton {
    color: #f3efe2; background: transparent; border: none; border-left: 4px solid transparent;
    padding: 10px 14px; text-align: left; font-size: 11pt;
}
#SectionPanel QPushButton:hover:enabled { background: #2d5240; }
#SectionPanel QPushButton:checked { background: #3b6b53; border-left-color: #e0b64a; }
#SectionPanel QPushButton:disabled { color: #7f9487; }
#SectionBrand { color: #e0b64a; font-size: 15pt; font-weight: bold; padding: 16px 14px 12px; }
#picWelcome, .NotYet { background: #f6f3ea; }
#lblName { color: #23302a; font-size: 13pt; }
)";

QString Crlf(const QString& text) {
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
}  // namespace

frmMain::~frmMain() {
    // The guide must not call back into a window that is gone.
    frmGettingStarted::SetLookupTaskHandler({});
}

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent), openPage_(std::make_unique<ItemPageContent>()) {
    setObjectName(QStringLiteral("frmMain"));
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildSectionPanel());
    views_ = new QStackedWidget(central);
    views_->setObjectName(QStringLiteral("views"));
    views_->insertWidget(HomeView, BuildHomePage());
    collectionsHost_ = NewHost(QStringLiteral("CollectionsHost"));
    views_->addWidget(BuildDetailsArea());
    for (const View view : {DiaryView, ContactsView}) {
        hosted_[view].host = NewHost(QString());
    }
    webLinksHost_ = NewHost(QStringLiteral("WebLinksHost"));
    layout->addWidget(views_, 1);
    setCentralWidget(central);
    setStyleSheet(QString::fromLatin1(kStyle));
    BuildMenus();
    BuildToolbar();
    RegisterHandlers();
    AddSection(DiaryView,
               new NotYetSection(QStringLiteral("uscDiary1"), QStringLiteral("Diary"),
                                 QStringLiteral("The diary is not available in this version of "
                                                "Gaugemark yet. Your reminders are kept safe "
                                                "and are counted on the home page.")));
    AddSection(ContactsView,
               new NotYetSection(QStringLiteral("uscContacts1"), QStringLiteral("Contacts"),
                                 QStringLiteral("The address book is not available "
                                                "in this version of Gaugemark yet.")));
    connect(&AppEvents::Instance(), &AppEvents::CollectionChosen, this,
            &frmMain::OnCollectionChosen);
    connect(&AppEvents::Instance(), &AppEvents::CollectionCaptionsChanged, this,
            &frmMain::OnCaptionsChanged);
    // The new item's page is opened with the new item chosen, not the first.
    connect(&AppEvents::Instance(), &AppEvents::ItemAdded, this, &frmMain::ShowItem);
    frmGettingStarted::SetLookupTaskHandler(
        [this](QWidget*, const QString& task, std::function<void()> done) {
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
            done();
        });
    connect(&ItemList(), &CItemList::ProgressText, this, [this](const QString& text) {
        // Painted at once: the page is read before the window gets back to
        // its events.
        statusBar()->showMessage(text);
        statusBar()->repaint();
    });
    resize(1024, 720);
    WindowLayout(App().HomeFolder).RestoreGeometry(this);
    Form_Load();
}

QWidget* frmMain::BuildSectionPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("SectionPanel"));
    panel->setFixedWidth(170);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->setSpacing(2);
    auto* brand = new QLabel(QStringLiteral("Gaugemark"), panel);
    brand->setObjectName(QStringLiteral("SectionBrand"));
    layout->addWidget(brand);
    for (int i = 0; i < kSectionCount; ++i) {
        auto* button = new QPushButton(kSectionCaptions[i], panel);
        button->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        button->setCheckable(i != Help && i != Exit);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, [this, i] { SectionClicked(i); });
        cmdButton_[static_cast<size_t>(i)] = button;
        if (i == Help) {
            layout->addStretch(1);
        }
        layout->addWidget(button);
    }
    return panel;
}

QWidget* frmMain::BuildHomePage() {
    auto* page = new QFrame(this);
    page->setObjectName(QStringLiteral("picWelcome"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(48, 48, 48, 48);
    auto* imgSplash = new QLabel(page);
    imgSplash->setObjectName(QStringLiteral("imgSplash"));
    imgSplash->setText(QStringLiteral(
        "<div style='font-size:28pt; font-weight:bold; color:#1f3b2d'>Gaugemark</div>"
        "<div style='font-size:11pt; color:#6b5a2e'>The railway collector's catalogue</div>"));
    layout->addWidget(imgSplash);
    layout->addSpacing(24);
    lblName_ = new QLabel(page);
    lblName_->setObjectName(QStringLiteral("lblName"));
    lblName_->setWordWrap(true);
    lblName_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(lblName_);
    layout->addStretch(1);
    return page;
}

QWidget* frmMain::BuildDetailsArea() {
    details_ = new QSplitter(Qt::Horizontal, this);
    details_->setObjectName(QStringLiteral("picDetails"));
    navigator_ = new ItemNavigator(details_);
    connect(navigator_, &ItemNavigator::PageChosen, this, [this](const QString& key) {
        // The tree's own click goes through the same path as the Pages menu.
        Dispatch(key);
    });
    scrollerHost_ = new QWidget(details_);
    scrollerHost_->setObjectName(QStringLiteral("SCROLLER"));
    scrollerHost_->setLayout(new QVBoxLayout);
    scrollerHost_->layout()->setContentsMargins(0, 0, 0, 0);
    formHost_ = new QWidget(details_);
    formHost_->setObjectName(QStringLiteral("DETAILS"));
    formHost_->setLayout(new QVBoxLayout);
    formHost_->layout()->setContentsMargins(0, 0, 0, 0);
    connect(details_, &QSplitter::splitterMoved, this,
            [this] { detailsSizes_ = details_->sizes(); });
    details_->setStretchFactor(0, 0);
    details_->setStretchFactor(1, 1);
    details_->setStretchFactor(2, 2);
    return details_;
}

QWidget* frmMain::NewHost(const QString& name) {
    auto* host = new QWidget(views_);
    host->setObjectName(name);
    host->setLayout(new QVBoxLayout);
    host->layout()->setContentsMargins(0, 0, 0, 0);
    views_->addWidget(host);
    return host;
}

void frmMain::AddSection(View view, ::Section* section) {
    Hosted& slot = hosted_[view];
    const bool shown = CurrentView() == view;
    if (slot.section) {
        if (shown) {
            slot.section->Left();
        }
        qDeleteAll(slot.host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        delete slot.section;
    }
    section->setParent(this);
    slot.section = section;
    slot.made = false;
    section->RegisterCommands(commands_);
    connect(section, &::Section::WebAddressChosen, this, &frmMain::WebSiteClicked);
    connect(section, &::Section::EmailAddressChosen, this, &frmMain::EmailClicked);
    connect(section, &::Section::ItemChosen, this, &frmMain::OpenItem);
    connect(section, &::Section::ShowRequested, this, [this, view] { ShowView(view); });
    connect(section, &::Section::TitleChanged, this, &QWidget::setWindowTitle);
    connect(section, &::Section::StatusChanged, this, [this](const QString& text) {
        // Painted at once: long work follows before the window gets back to
        // its events.
        statusBar()->showMessage(text);
        statusBar()->repaint();
    });
    connect(section, &::Section::ToolChosen, this, [this](const QString& name) {
        // As a click on the entry: nothing while it is off.
        const QAction* action = commands_.Action(name);
        if (!action || action->isEnabled()) {
            Dispatch(name);
        }
    });
    if (shown) {
        EnterView(view);
    }
}

QMenu* frmMain::AddMenu(const QString& name, const QString& caption) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    // Entries not built yet say so in their tip.
    menu->setToolTipsVisible(true);
    commands_.Register(name, menu->menuAction());
    return menu;
}

QAction* frmMain::AddTool(QMenu* menu, const QString& name, const QString& caption) {
    auto* action = new QAction(caption, this);
    commands_.Register(name, action, menu ? menu->objectName() : QString());
    connect(action, &QAction::triggered, this, [this, name] { Dispatch(name); });
    if (menu) {
        menu->addAction(action);
    }
    return action;
}

void frmMain::BuildMenus() {
    QMenu* file = AddMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    AddTool(file, QStringLiteral("mnuPrint"), QStringLiteral("&Print..."));
    AddTool(file, QStringLiteral("mnuClose"), QStringLiteral("&Close"));
    file->addSeparator();
    AddTool(file, QStringLiteral("mnuFileExit"), QStringLiteral("E&xit"));

    QMenu* items = AddMenu(QStringLiteral("mnuItems"), QStringLiteral("&Items"));
    AddTool(items, QStringLiteral("mnuFileNewItem"), QStringLiteral("&New Item..."));
    AddTool(items, QStringLiteral("mnuFileDeleteItem"), QStringLiteral("&Delete Item"));

    QMenu* configure = AddMenu(QStringLiteral("mnuConfigure"), QStringLiteral("&Configure"));
    AddTool(configure, QStringLiteral("mnuConfigureCollections"),
            QStringLiteral("Configure Inventories..."));
    configure->addSeparator();
    AddTool(configure, QStringLiteral("mnuConfigureCategories"), QStringLiteral("Category..."));
    AddTool(configure, QStringLiteral("mnuConfigureSubCategories"),
            QStringLiteral("Sub-Category..."));
    AddTool(configure, QStringLiteral("mnuConfigureMedium"), QStringLiteral("Medium..."));
    AddTool(configure, QStringLiteral("mnuConfigureLocations"), QStringLiteral("Location..."));
    AddTool(configure, QStringLiteral("mnuConfigureArtistLibrary"),
            QStringLiteral("Artist (Library)..."));
    configure->addSeparator();
    AddTool(configure, QStringLiteral("mnuConfigureFilter"), QStringLiteral("&Filter..."));
    AddTool(configure, QStringLiteral("mnuConfigureUseWebDisplay"),
            QStringLiteral("Use &Web Display"))
        ->setCheckable(true);

    QMenu* media = AddMenu(QStringLiteral("mnuMedia"), QStringLiteral("&Media"));
    AddTool(media, QStringLiteral("mnuMultiAddPhotograph"), QStringLiteral("&Photographs..."));
    AddTool(media, QStringLiteral("mnuMultiAddDocument"), QStringLiteral("&Documents..."));
    AddTool(media, QStringLiteral("mnuMultiAddVideoClip"), QStringLiteral("&Video Clips..."));
    AddTool(media, QStringLiteral("mnuMultiAddVoiceRecording"),
            QStringLiteral("Voice &Recordings..."));

    mnuPages_ = AddMenu(QStringLiteral("mnuPages"), QStringLiteral("P&ages"));

    QMenu* pref = AddMenu(QStringLiteral("mnuPref"), QStringLiteral("&Preferences"));
    AddTool(pref, QStringLiteral("mnuPrefItemScroller"), QStringLiteral("Item &Display..."));
    AddTool(pref, QStringLiteral("mnuPrefCaptions"), QStringLiteral("&Captions..."));
    AddTool(pref, QStringLiteral("mnuPrefUseWebDisplay"), QStringLiteral("Use &Web Display"))
        ->setCheckable(true);

    QMenu* search = AddMenu(QStringLiteral("mnuSearch"), QStringLiteral("&Search"));
    AddTool(search, QStringLiteral("mnuSearchandReport"), QStringLiteral("Search and &Report..."));
    AddTool(search, QStringLiteral("mnuToolsSearch"), QStringLiteral("&Search..."));
    AddTool(search, QStringLiteral("mnuTextSearch"), QStringLiteral("&Text Search..."));

    QMenu* help = AddMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    AddTool(help, QStringLiteral("mnuContents"), QStringLiteral("&Contents"));
    AddTool(help, QStringLiteral("mnuGettingStarted"), QStringLiteral("&Getting Started..."));
    AddTool(help, QStringLiteral("mnuHelpHomepage"), QStringLiteral("&Home Page"));
    help->addSeparator();
    AddTool(help, QStringLiteral("mnuHelpAbout"), QStringLiteral("&About Gaugemark..."));
}

void frmMain::BuildToolbar() {
    toolbar_ = addToolBar(QStringLiteral("Toolbar"));
    toolbar_->setObjectName(QStringLiteral("ToolBar"));
    toolbar_->setMovable(false);
    const std::pair<const char*, const char*> tools[] = {
        {"btnAdd", "Add"},
        {"btnCollections", "Configure Inventories"},
        {"btnFilter", "Filter"},
        {"btnSearch", "Search"},
        {"btnTextualSearch", "Text Search"},
        {"btnPrint", "Print"},
        {"btnApply", "Apply"},
    };
    for (const auto& [name, caption] : tools) {
        toolbar_->addAction(
            AddTool(nullptr, QString::fromLatin1(name), QString::fromLatin1(caption)));
    }
    toolbar_->addSeparator();
    toolbar_->addWidget(new QLabel(QStringLiteral(" Order by "), toolbar_));
    cmbOrderBy_ = new QComboBox(toolbar_);
    cmbOrderBy_->setObjectName(QStringLiteral("cmbOrderBy"));
    cmbOrderBy_->setMinimumWidth(160);
    commands_.Register(QStringLiteral("cmbOrderBy"), toolbar_->addWidget(cmbOrderBy_));
    connect(cmbOrderBy_, &QComboBox::activated, this, &frmMain::OrderByChosen);
    cmbOrderBy_->setEnabled(true);  // the toolbar action governs it
    for (const auto& [name, caption] : {std::pair{"btnAZ", "A-Z"}, std::pair{"btnZA", "Z-A"}}) {
        QAction* action = AddTool(nullptr, QString::fromLatin1(name), QString::fromLatin1(caption));
        action->setCheckable(true);
        toolbar_->addAction(action);
    }
    toolbar_->addSeparator();
    toolbar_->addAction(AddTool(nullptr, QStringLiteral("btnHelp"), QStringLiteral("Help")));
}

void frmMain::RegisterHandlers() {
    const auto noAction = [] {};
    for (const QString& menu : kMenuNames) {
        commands_.SetHandler(menu, noAction);
    }
    commands_.SetHandler(QStringLiteral("mnuFile"), noAction);
    commands_.SetHandler(QStringLiteral("cmbOrderBy"), noAction);
    commands_.SetHandler(
        QStringLiteral("mnuFileExit"),
        [this] {
            App().IsBusy = false;
            close();
        },
        true);
    commands_.SetHandler(QStringLiteral("mnuHelpAbout"), [this] { ShowAbout(); });
    commands_.SetHandler(QStringLiteral("mnuHelpHomepage"), [] {
        TraceEntry(QString::fromLatin1(kModule), QStringLiteral("SwitchToHomepage"));
    });
    commands_.SetHandler(QStringLiteral("mnuContents"), [this] { OpenHelp(); });
    commands_.SetHandler(QStringLiteral("btnHelp"), [this] { OpenHelp(); });
    commands_.SetHandler(QStringLiteral("btnAZ"), [this] {
        SetSortDirection("ASC");
        OrganiseItems(true);
    });
    commands_.SetHandler(QStringLiteral("btnZA"), [this] {
        SetSortDirection("DESC");
        OrganiseItems(true);
    });
    commands_.SetHandler(QStringLiteral("mnuClose"), [this] { ChangeToMainMode(); });
    const auto showCollections = [this] {
        ClearFilter();
        ShowCollectionsPage(App().CurrentCollectionType);
    };
    commands_.SetHandler(QStringLiteral("mnuConfigureCollections"), showCollections, true);
    commands_.SetHandler(QStringLiteral("btnCollections"), showCollections, true);
    const auto addItem = [this] { frmNewItem::AddItem(this); };
    commands_.SetHandler(QStringLiteral("mnuFileNewItem"), addItem, true);
    commands_.SetHandler(QStringLiteral("btnAdd"), addItem, true);
    commands_.SetHandler(QStringLiteral("mnuPrefCaptions"),
                         [this] { frmCaptions::ShowCaptionEditor(this); });
    commands_.SetHandler(
        QStringLiteral("mnuGettingStarted"),
        [this] { frmGettingStarted::DisplayGettingStarted(this, true); }, true);
    for (const auto& [tool, table] : {std::pair{"mnuConfigureCategories", "Category"},
                                      std::pair{"mnuConfigureSubCategories", "SubCategory"},
                                      std::pair{"mnuConfigureMedium", "Medium"},
                                      std::pair{"mnuConfigureLocations", "Location"}}) {
        commands_.SetHandler(QString::fromLatin1(tool),
                             [this, t = QString::fromLatin1(table)] { OpenLookupEditor(t); });
    }
    commands_.SetHandler(QStringLiteral("mnuConfigureArtistLibrary"),
                         [this] { OpenMakerLibrary(); });
    commands_.SetHandler(QStringLiteral("btnApply"), [this] {
        if (itemForm_) {
            itemForm_->Apply();
        }
    });
    commands_.SetHandler(QStringLiteral("mnuFileDeleteItem"), [this] { DeleteCurrentItem(); });
    const auto setupFilter = [this] {
        SetupFilter(this, [this] {
            FillOrderBy();
            if (itemForm_ && commands_.Action(QStringLiteral("btnApply"))->isEnabled()) {
                itemForm_->Apply();
            }
            OrganiseItems(true);
        });
    };
    commands_.SetHandler(QStringLiteral("mnuConfigureFilter"), setupFilter, true);
    commands_.SetHandler(QStringLiteral("btnFilter"), setupFilter, true);
    const auto search = [this] {
        frmSearch::Open(this, [this](qint32 itemId) { ShowListedItem(itemId); });
    };
    for (const char* tool : {"mnuSearchandReport", "mnuToolsSearch", "btnSearch"}) {
        commands_.SetHandler(QString::fromLatin1(tool), search, true);
    }
    const auto textSearch = [this] {
        frmFreeText::Run(this, [this](qint32 itemId) { ShowListedItem(itemId); });
    };
    commands_.SetHandler(QStringLiteral("mnuTextSearch"), textSearch, true);
    commands_.SetHandler(QStringLiteral("btnTextualSearch"), textSearch, true);
    const auto print = [this] {
        App().PrintFromMainWindow = true;
        frmReports::Open(this, itemForm_ && itemForm_->GetCurrentChattel()
                                   ? itemForm_->GetCurrentChattel()->ID()
                                   : 0);
    };
    commands_.SetHandler(QStringLiteral("mnuPrint"), print);
    commands_.SetHandler(QStringLiteral("btnPrint"), print);
    for (const auto& [tool, tab] : {std::pair{"mnuMultiAddPhotograph", frmMedia::PhotosTab},
                                    std::pair{"mnuMultiAddDocument", frmMedia::DocumentsTab},
                                    std::pair{"mnuMultiAddVideoClip", frmMedia::ClipsTab},
                                    std::pair{"mnuMultiAddVoiceRecording", frmMedia::ClipsTab}}) {
        commands_.SetHandler(QString::fromLatin1(tool), [this, tab] {
            if (itemForm_ && itemForm_->GetCurrentChattel()) {
                OpenMedia(itemForm_->GetCurrentChattel()->ID(), tab);
            }
        });
    }
    commands_.SetHandler(
        QStringLiteral("mnuPrefItemScroller"),
        [this] {
            auto* settings = new frmConfigScroller(this);
            settings->setAttribute(Qt::WA_DeleteOnClose);
            connect(settings, &frmConfigScroller::Applied, this, [this] { OrganiseItems(true); });
            settings->open();
        },
        true);
    // Both entries switch the one setting; each shows it ticked.
    for (const char* tool : {"mnuConfigureUseWebDisplay", "mnuPrefUseWebDisplay"}) {
        commands_.SetHandler(QString::fromLatin1(tool), [this] { SwtichWebDisplay(); });
    }
    commands_.SetEnabled(
        {QStringLiteral("mnuFile"), QStringLiteral("mnuFileExit"), QStringLiteral("mnuHelp"),
         QStringLiteral("mnuContents"), QStringLiteral("mnuHelpHomepage"),
         QStringLiteral("mnuHelpAbout"), QStringLiteral("btnHelp")},
        true);
    collectionCommands_.Leave();
    ShowWebDisplayTicked();
}

void frmMain::Form_Load() {
    Guarded(kModule, "Form_Load", [this] {
        setWindowTitle(kAppTitle);
        welcome_ = WelcomeText();
        lblName_->setText(Crlf(welcome_));
        ShowUnactionedReminders();
        loadComplete_ = true;
    });
}

void frmMain::ShowUnactionedReminders() {
    Guarded(kModule, "ShowUnactionedReminders", [this] {
        welcome_ = WithReminderNotice(welcome_, CReminders::CountDue(QDate::currentDate()));
        lblName_->setText(Crlf(welcome_));
    });
}

frmMain::View frmMain::CurrentView() const {
    return static_cast<View>(views_->currentIndex());
}

void frmMain::ShowView(View view) {
    const View before = CurrentView();
    if (before == view) {
        return;
    }
    if (hosted_[before].section) {
        hosted_[before].section->Left();
    }
    EnterView(view);
}

void frmMain::EnterView(View view) {
    Hosted& next = hosted_[view];
    if (next.section && !next.made) {
        next.host->layout()->addWidget(next.section->View(next.host));
        next.made = true;
    }
    views_->setCurrentIndex(view);
    if (next.section) {
        next.section->Entered();
    }
}

bool frmMain::MayLeave() {
    ::Section* current = hosted_[CurrentView()].section;
    if (current && !current->MayLeave()) {
        return false;
    }
    return CheckIfItemNeedsSaved() != QStringLiteral("Cancel");
}

QString frmMain::CheckIfItemNeedsSaved() {
    return GuardedOr(kModule, "CheckIfItemNeedsSaved", QStringLiteral("Cancel"), [this] {
        QString result = QStringLiteral("No");
        if (!itemEditor_ || !itemEditor_->HasCurrentItem() || !itemEditor_->CurrentItemChanged()) {
            return result;
        }
        result = MessageService::Instance().ShowMessage(
            QStringLiteral("Warning"),
            QStringLiteral("Do you want to save changes to item '") +
                itemEditor_->CurrentItemTitle() + QStringLiteral("'?"),
            QString(), true, true, false, true);
        if (result == QStringLiteral("Yes")) {
            if (!itemEditor_->SaveCurrentItem()) {
                result = QStringLiteral("Cancel");
            }
        } else if (result == QStringLiteral("No")) {
            itemEditor_->CancelCurrentItemChanges();
        }
        if (result != QStringLiteral("Cancel")) {
            itemEditor_->RestartEditing();
        }
        return result;
    });
}

void frmMain::Dispatch(const QString& toolName) {
    AppState& app = App();
    if (app.IsLoading || app.IsBusy) {
        return;
    }
    app.IsBusy = true;
    Guarded(kModule, "ActiveBar1_ToolClick", [this, &toolName] {
        if (CItemList::IsPageKey(toolName)) {
            if (CheckIfItemNeedsSaved() != QStringLiteral("Cancel")) {
                ChangePage(toolName);
            } else {
                // The click that was refused has chosen its page in the
                // navigator; once it is over, the open page is chosen again.
                QMetaObject::invokeMethod(
                    navigator_, [this] { navigator_->Select(ItemList().OpenPageKey()); },
                    Qt::QueuedConnection);
            }
            return;
        }
        const CommandTable::Command* command = commands_.Find(toolName);
        if (!command || !command->handler) {
            return;
        }
        if (command->asksFirst && CheckIfItemNeedsSaved() == QStringLiteral("Cancel")) {
            return;
        }
        command->handler();
    });
    app.IsBusy = false;
}

void frmMain::SectionClicked(int index) {
    Guarded(kModule, "cmdButton_Click", [this, index] {
        AppState& app = App();
        if (app.IsLoading || app.IsBusy || index == currentSection_) {
            return;
        }
        // Help opens beside whatever is shown, so only the item is asked about.
        if (index == Help ? CheckIfItemNeedsSaved() == QStringLiteral("Cancel") : !MayLeave()) {
            // The button must not look chosen when the switch was refused.
            cmdButton_[static_cast<size_t>(index)]->setChecked(false);
            return;
        }
        if (index == Help) {
            OpenHelp();
            return;
        }
        if (index == Exit) {
            close();
            return;
        }
        EnterSection(index);
    });
}

void frmMain::EnterSection(int index) {
    ClearFilter();
    AppState& app = App();
    if (index <= Spotting) {
        // Only these sections are kinds of collection.
        app.CurrentCollectionType = index;
    } else {
        collectionCommands_.Leave();
    }
    switch (index) {
        case Inventory:
        case Spotting: {
            const bool spotting = index == Spotting;
            commands_.Action(QStringLiteral("mnuConfigureCollections"))
                ->setText(spotting ? QStringLiteral("Configure Spotting Groups...")
                                   : QStringLiteral("Configure Inventories..."));
            commands_.Action(QStringLiteral("btnCollections"))
                ->setText(spotting ? QStringLiteral("Configure Spotting Groups")
                                   : QStringLiteral("Configure Inventories"));
            ShowCollectionsPage(index);
            break;
        }
        case Layouts:
            // The one layouts collection opens at once; there is no page of
            // collections to choose from.
            OpenCollectionOf(Layouts, CCollection::kLayoutsCollectionID);
            break;
        case Diary:
        case Contacts:
        case WWW:
            setWindowTitle(kAppTitle + QStringLiteral(" - ") + kSectionCaptions[index]);
            if (index == WWW) {
                WebLinks();
            }
            ShowView(index == Diary ? DiaryView : index == Contacts ? ContactsView : WebLinksView);
            break;
        default:
            return;
    }
    MarkSection(index);
}

void frmMain::OpenCollectionOf(int section, qint32 collectionId) {
    if (section == Layouts) {
        commands_.Action(QStringLiteral("mnuConfigureCollections"))
            ->setText(QStringLiteral("Configure Layouts..."));
    }
    GetCollections();
    OpenCollection(collectionId);
}

void frmMain::MarkSection(int index) {
    currentSection_ = index;
    for (int i = 0; i < kSectionCount; ++i) {
        cmdButton_[static_cast<size_t>(i)]->setChecked(i == index);
    }
}

void frmMain::OpenItem(qint32 collectionId, qint32 itemId) {
    Guarded(kModule, "OpenItem", [this, collectionId, itemId] {
        AppState& app = App();
        if (app.IsLoading || app.IsBusy || !MayLeave()) {
            return;
        }
        if (CurrentView() != DetailsView || app.CurrentCollectionID != collectionId) {
            CCollection collection;
            collection.Load(collectionId);
            const int type = collection.CollectionType();
            const int section = type == 1 ? Layouts : type == 2 ? Spotting : Inventory;
            ClearFilter();
            app.CurrentCollectionType = section;
            OpenCollectionOf(section, collectionId);
            MarkSection(section);
        }
        if (ItemList().PageKeyFor(ItemList().PositionOf(itemId)).isEmpty()) {
            // Hidden by the filter: the whole collection is shown again.
            ClearFilter();
        }
        ShowItem(itemId);
    });
}

QString frmMain::HelpFilePath() {
    return ::HelpFilePath();
}

void frmMain::OpenHelp() {
    Guarded(kModule, "OpenHelp", [] { OpenHelpFile(); });
}

QWebEngineView* frmMain::WebLinks() {
    // Created on first use: the web engine is too heavy to start for a user
    // who never opens this page.
    if (!uscOpening1_) {
        uscOpening1_ = new QWebEngineView(webLinksHost_);
        uscOpening1_->setObjectName(QStringLiteral("uscOpening1"));
        webLinksHost_->layout()->addWidget(uscOpening1_);
        uscOpening1_->load(QUrl::fromLocalFile(
            QDir(App().HomeFolder).filePath(QStringLiteral("Help/weblinks.html"))));
    }
    return uscOpening1_;
}

QString frmMain::WebLinksAddress() const {
    return webLinksAddress_;
}

void frmMain::EmailClicked(const QString& address) {
    Guarded(kModule, "EmailClicked", [&address] {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        const bool opened = QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + address));
        QApplication::restoreOverrideCursor();
        if (!opened) {
            MessageService::Instance().Notify(
                QStringLiteral("Information"),
                QStringLiteral("No e-mail program is set up on this computer."),
                MessagePresenter::Icon::Information);
        }
    });
}

void frmMain::WebSiteClicked(const QString& address) {
    Guarded(kModule, "WebSiteClicked", [this, &address] {
        if (CurrentView() != WebLinksView && !MayLeave()) {
            return;
        }
        QWebEngineView* view = WebLinks();
        collectionCommands_.Leave();
        MarkSection(WWW);
        setWindowTitle(kAppTitle + QStringLiteral(" - WWW"));
        ShowView(WebLinksView);
        QApplication::processEvents();
        webLinksAddress_ = QUrl::fromUserInput(address).toString();
        view->load(QUrl(webLinksAddress_));
    });
}

void frmMain::SetSortDirection(const QString& direction) {
    App().SortDirection = direction;
    commands_.Action(QStringLiteral("btnAZ"))->setChecked(direction == QStringLiteral("ASC"));
    commands_.Action(QStringLiteral("btnZA"))->setChecked(direction == QStringLiteral("DESC"));
}

void frmMain::EnableMenus() {
    SetSortDirection(App().SortDirection);
    const int count =
        App().HasDb()
            ? App()
                  .Db()
                  .Scalar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE CollectionID = ?"),
                          {App().CurrentCollectionID})
                  .toInt()
            : 0;
    App().NoItems = count == 0;
    collectionCommands_.Enable(App().CurrentCollectionType == 1, !App().NoItems);
}

void frmMain::DisableMenus() {
    collectionCommands_.Disable();
}

void frmMain::EnableNoItemsMenus() {
    collectionCommands_.SetHasItems(true);
}

void frmMain::DisableNoItemsMenus() {
    collectionCommands_.SetHasItems(false);
}

frmSplash* frmMain::ShowAbout() {
    auto* about = new frmSplash(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    connect(about, &frmSplash::SaveQuestionNeeded, this,
            [this](QString* answer) { *answer = CheckIfItemNeedsSaved(); });
    connect(about, &QDialog::finished, this, [this, about] {
        if (about->BackupLaunched()) {
            close();
        }
    });
    about->open();
    return about;
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (App().IsLoading || App().IsBusy) {
        event->ignore();
        return;
    }
    if (!MayLeave()) {
        event->ignore();
        return;
    }
    if (::Section* current = hosted_[CurrentView()].section) {
        current->Left();
    }
    WindowLayout layout(App().HomeFolder);
    layout.SaveGeometry(this);
    if (!detailsSizes_.isEmpty()) {
        layout.SaveDetailsSizes(detailsSizes_);
    }
    UnloadAllForms();
    event->accept();
    QCoreApplication::quit();
}

void frmMain::ChangeToMainMode() {
    EnableMenus();
    toolbar_->show();
    SetMainMode();
}

void frmMain::SetMainMode() {
    Guarded(kModule, "SetMainMode", [this] { LayOutDetails(); });
    OrganiseItems(true);
}

void frmMain::ClearFilter() {
    if (App().CurrentFilter) {
        App().CurrentFilter->ClearFilter();
    } else {
        App().CurrentFilter = std::make_unique<CFilter>();
    }
}

void frmMain::ShowWebDisplayTicked() {
    for (const char* tool : {"mnuConfigureUseWebDisplay", "mnuPrefUseWebDisplay"}) {
        commands_.Action(QString::fromLatin1(tool))->setChecked(App().UseHTMLDisplay);
    }
}

void frmMain::SwtichWebDisplay() {
    Guarded(kModule, "SwitchWebDisplay", [this] {
        AppState& app = App();
        app.UseHTMLDisplay = !app.UseHTMLDisplay;
        SetUseHTMLScroller(app.UseHTMLDisplay);
        ShowWebDisplayTicked();
        LayOutDetails();
    });
}

void frmMain::LayOutDetails() {
    const bool html = App().UseHTMLDisplay;
    scrollerHost_->setVisible(html);
    // The user's own division, from this run or the last, comes first.
    if (detailsSizes_.isEmpty()) {
        detailsSizes_ = WindowLayout(App().HomeFolder).DetailsSizes();
    }
    if (detailsSizes_.size() == 3 && (!html || detailsSizes_[1] > 0)) {
        details_->setSizes(detailsSizes_);
        return;
    }
    if (!html) {
        return;
    }
    int width = App().HasDb() ? SystemValue(false, QStringLiteral("DefaultWidth")).toInt() : 0;
    if (width <= 0) {
        // No width of its own: a share of the screen by its class.
        width = App().ScreenWidthClass >= 1280 ? 380 : App().ScreenWidthClass >= 1024 ? 320 : 260;
    }
    const int navigator = 160;
    // Before the window is first laid out the area has no width yet.
    const int available = qMax(details_->width(), this->width() - 170);
    const int rest = qMax(300, available - navigator - width);
    details_->setSizes({navigator, width, rest});
}

void frmMain::OrganiseItems(bool showFirstPage) {
    Guarded(kModule, "SetMainMode", [this, showFirstPage] {
        DisableMenus();
        CItemList& list = ItemList();
        list.OrganiseItems(showFirstPage);
        navigator_->Rebuild(list.Pages(), QString());
        RebuildPagesMenu();
        *openPage_ = ItemPageContent();
        if (!list.IsEmpty() && !list.PageToOpen().isEmpty()) {
            ChangePage(list.PageToOpen());
        } else if (scroller_) {
            scroller_->ShowPage(*openPage_, false);
        }
        EnableMenus();
    });
}

void frmMain::RebuildPagesMenu() {
    for (QAction* action : mnuPages_->actions()) {
        commands_.Unregister(action->objectName());
        mnuPages_->removeAction(action);
        action->deleteLater();
    }
    const auto viaDispatch = [] {};
    for (const ItemPage& page : ItemList().Pages()) {
        auto* action = new QAction(page.Caption, mnuPages_);
        // Registered so that an entry is off whenever the menu is.
        commands_.Register(page.Key, action, mnuPages_->objectName());
        commands_.SetHandler(page.Key, viaDispatch);
        connect(action, &QAction::triggered, this, [this, key = page.Key] { Dispatch(key); });
        mnuPages_->addAction(action);
    }
}

void frmMain::ChangePage(const QString& key, bool chooseFirst) {
    Guarded(kModule, "ChangePage", [this, &key, chooseFirst] {
        *openPage_ = ItemList().OpenPage(key);
        statusBar()->clearMessage();
        navigator_->Select(key);
        if (scroller_) {
            scroller_->ShowPage(*openPage_, chooseFirst);
        }
    });
}

const ItemPageContent& frmMain::OpenPageContent() const {
    return *openPage_;
}

void frmMain::FillOrderBy() {
    Guarded(kModule, "FillOrderBy", [this] {
        App().OrderByReady = false;
        const qint32 collection = App().CurrentCollectionID;
        const int current = App().CurrentFilter ? App().CurrentFilter->OrderBy() : CFilter::Title;
        cmbOrderBy_->clear();
        const QStringList entries = OrderByEntries(collection);
        for (int i = 0; i < entries.size(); ++i) {
            const int code = SortCodeForEntry(collection, i, entries[i]);
            cmbOrderBy_->addItem(entries[i], code);
            if (code == current) {
                cmbOrderBy_->setCurrentIndex(i);
            }
        }
        App().OrderByReady = true;
    });
}

void frmMain::OrderByChosen(int index) {
    if (!App().OrderByReady || index < 0 || !App().CurrentFilter) {
        return;
    }
    App().CurrentFilter->SetOrderBy(cmbOrderBy_->itemData(index).toInt());
    OrganiseItems(true);
}

uscCollections* frmMain::CollectionsPage() {
    // Created on first use: the browser view is too heavy to start for a user
    // who opens only the diary.
    if (!uscCollections1_) {
        uscCollections1_ = new uscCollections(collectionsHost_);
        uscCollections1_->setObjectName(QStringLiteral("uscCollections1"));
        collectionsHost_->layout()->addWidget(uscCollections1_);
        connect(uscCollections1_, &uscCollections::TitleChanged, this, &QWidget::setWindowTitle);
    }
    return uscCollections1_;
}

void frmMain::ShowCollectionsPage(int section) {
    Guarded(kModule, "ShowCollectionsPage", [this, section] {
        collectionCommands_.Leave();
        CollectionsPage()->ShowSection(section);
        ShowView(CollectionsView);
    });
}

void frmMain::SetConfigureCaptions() {
    for (const auto& [tool, field] :
         {std::pair{"mnuConfigureCategories", "Category"},
          std::pair{"mnuConfigureSubCategories", "SubCategory"},
          std::pair{"mnuConfigureMedium", "Medium"}, std::pair{"mnuConfigureLocations", "Location"},
          std::pair{"mnuConfigureArtistLibrary", "Artist"}}) {
        commands_.Action(QString::fromLatin1(tool))
            ->setText(ConfigureMenuCaption(QString::fromLatin1(field)));
    }
}

void frmMain::OnCollectionChosen(qint32) {
    Guarded(kModule, "OpenCollection", [this] {
        AppState& app = App();
        app.IsBusy = true;
        EnsureItemViews();
        itemForm_->Use(nullptr);
        itemForm_->Initialise();
        SetConfigureCaptions();
        setWindowTitle(CollectionWindowTitle());
        FillOrderBy();
        app.IsBusy = false;
        ChangeToMainMode();
        ShowView(DetailsView);
        frmGettingStarted::DisplayGettingStarted(this, false);
    });
}

void frmMain::OnCaptionsChanged() {
    Guarded(kModule, "ChooseCollection", [this] {
        if (itemForm_) {
            itemForm_->PopulateCaptionSet();
        }
        FillOrderBy();
        SetConfigureCaptions();
        setWindowTitle(CollectionWindowTitle(true));
    });
}

void frmMain::OpenLookupEditor(const QString& table) {
    Guarded("modTypes", "SetupLookup", [this, &table] {
        const QString caption = App().CaptionSet ? App().CaptionSet->Caption(table) : table;
        if (table == QStringLiteral("Category")) {
            SetupCategories(this, caption);
        } else if (table == QStringLiteral("SubCategory")) {
            SetupSubCategories(this, caption);
        } else if (table == QStringLiteral("Medium")) {
            SetupMedium(this, caption);
        } else if (table == QStringLiteral("Location")) {
            SetupLocations(this, caption);
        }
    });
}

QDialog* frmMain::OpenMakerLibrary() {
    return Guarded("frmArtists", "Show", [this]() -> QDialog* {
        auto* library = new frmArtistLibrary(this);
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

uscHTMLScroller* frmMain::Scroller() {
    EnsureItemViews();
    return scroller_;
}

uscItemForm* frmMain::ItemForm() {
    EnsureItemViews();
    return itemForm_;
}

void frmMain::EnsureItemViews() {
    if (itemForm_) {
        return;
    }
    // Made when the first collection opens rather than at start-up: each is a
    // browser view, and a user who only keeps the diary never needs them.
    itemForm_ = new uscItemForm(formHost_);
    itemForm_->setObjectName(QStringLiteral("uscItemForm1"));
    formHost_->layout()->addWidget(itemForm_);
    SetItemEditor(itemForm_);
    scroller_ = new uscHTMLScroller(scrollerHost_);
    scroller_->setObjectName(QStringLiteral("uscHTMLScroller1"));
    scrollerHost_->layout()->addWidget(scroller_);
    scrollerHost_->setVisible(App().UseHTMLDisplay);
    scroller_->SetSaveQuestion([this] { return CheckIfItemNeedsSaved(); });
    scroller_->Initialise();
    itemForm_->Initialise();

    connect(scroller_, &uscHTMLScroller::ItemClicked, itemForm_, &uscItemForm::LoadItem);
    connect(scroller_, &uscHTMLScroller::TitleChanged, this, &QWidget::setWindowTitle);
    connect(scroller_, &uscHTMLScroller::ItemMenusEnabled, this, [this](bool enabled) {
        if (enabled) {
            EnableNoItemsMenus();
        } else {
            DisableNoItemsMenus();
        }
    });
    connect(itemForm_, &uscItemForm::ApplyStateChanged, this, [this](bool unsaved) {
        commands_.SetEnabled({QStringLiteral("btnApply")}, unsaved);
        cmbOrderBy_->setEnabled(!unsaved);
    });
    connect(itemForm_, &uscItemForm::ItemApplied, this,
            [this](bool) { itemForm_->EnableApply(true); });
    connect(itemForm_, &uscItemForm::ItemSaved, this, &frmMain::OnItemSaved);
    connect(itemForm_, &uscItemForm::MediaRequested, this,
            [this](qint32 itemId) { OpenMedia(itemId); });
    connect(itemForm_, &uscItemForm::ValuationsRequested, this, [this](qint32 itemId) {
        connect(frmValuationHistory::Open(this, itemId), &QDialog::finished, itemForm_,
                &uscItemForm::RefreshSummary);
    });
    connect(itemForm_, &uscItemForm::LinkedItemsRequested, this, [this](qint32 itemId) {
        connect(OpenLinkedItems(this, App().CurrentCollectionType, itemId), &QDialog::finished,
                itemForm_, &uscItemForm::RefreshSummary);
    });
    connect(itemForm_, &uscItemForm::CostsRequested, this, [this](qint32 itemId) {
        const CItem* item = itemForm_->GetCurrentChattel();
        connect(frmChattelCostSchedule::Open(this, itemId, item ? item->Title() : QString()),
                &QDialog::finished, itemForm_, &uscItemForm::RefreshSummary);
    });
    connect(itemForm_, &uscItemForm::CaptionsRequested, this,
            [this] { frmCaptions::ShowCaptionEditor(this); });
    connect(itemForm_, &uscItemForm::FullScreenRequested, this, &frmMain::ShowFullScreen);
    connect(&AppEvents::Instance(), &AppEvents::LookupListChanged, itemForm_,
            &uscItemForm::PopulateData);
    connect(&AppEvents::Instance(), &AppEvents::ItemRemoved, this, [this](qint32) {
        // Let go of the deleted item first: the list opens its first page,
        // and nothing may ask about saving an item that is gone.
        itemForm_->Use(nullptr);
        OrganiseItems(true);
        if (ItemList().IsEmpty()) {
            itemForm_->Initialise();
            // Empty again: the guide is offered as for a new collection.
            frmGettingStarted::DisplayGettingStarted(this, false);
        }
    });
}

void frmMain::OnItemSaved() {
    Guarded(kModule, "uscItemForm1_ItemSaved", [this] {
        const CItem* item = itemForm_->GetCurrentChattel();
        if (!item || !itemForm_->TitleOrGenreChanged()) {
            return;
        }
        ShowItem(item->ID());
    });
}

void frmMain::ShowItem(qint32 itemId) {
    Guarded(kModule, "ShowItem", [this, itemId] {
        setEnabled(false);
        // The list is read again: a new title may move the item, and the
        // pages and the navigator show titles.
        OrganiseItems(false);
        const QString key = ItemList().PageKeyFor(ItemList().PositionOf(itemId));
        if (!key.isEmpty()) {
            ChangePage(key, false);
        }
        // No pending events are run here: this is reached from windows'
        // closing signals, and running them would delete such a window
        // before its other listeners heard it close. The page takes what
        // is asked of it in order.
        if (scroller_) {
            scroller_->ForceChooseItem(itemId, false);
        }
        setEnabled(true);
    });
}

void frmMain::ShowListedItem(qint32 itemId) {
    Guarded(kModule, "ShowListedItem", [this, itemId] {
        const QString key = ItemList().PageKeyFor(ItemList().PositionOf(itemId));
        if (key.isEmpty() || CheckIfItemNeedsSaved() == QStringLiteral("Cancel")) {
            return;
        }
        setEnabled(false);
        ChangePage(key, false);
        if (scroller_) {
            scroller_->ForceChooseItem(itemId, false);
        }
        setEnabled(true);
    });
}

void frmMain::OpenMedia(qint32 itemId, int startTab) {
    Guarded(kModule, "OpenMedia", [this, itemId, startTab] {
        // The item is read again when the window closes, which would drop
        // unsaved edits.
        if (CheckIfItemNeedsSaved() == QStringLiteral("Cancel")) {
            return;
        }
        auto* media = new frmMedia(this);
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

void frmMain::ShowFullScreen(qint32 photographId) {
    Guarded(kModule, "ShowFullScreen", [this, photographId] {
        CPhotograph photograph;
        photograph.Load(photographId);
        auto* window = new frmShowChattel(this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->ShowFullScreenImage(photograph.Path());
    });
}

void frmMain::DeleteCurrentItem() {
    Guarded(kModule, "DeleteItem", [this] {
        if (itemForm_) {
            RemoveCurrentItem(itemForm_->GetCurrentChattel());
        }
    });
}
