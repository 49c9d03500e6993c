/*
 * Runs the application's main window: a SectionPanel of buttons on the left and a QStackedWidget
 * on the right whose index 0 is the home page and whose other indexes are host widgets that
 * Sections fill the first time they are needed. Menus and toolbar are built from tables into
 * commands_, which maps tool names to actions and handlers; every action's trigger goes through
 * Dispatch, which drops tools while loading or busy and may put the save question first. Changing
 * view passes MayLeave, the section's own question followed by the save question, and ShowView
 * calls Left on the old section and Entered on the new one. The constructor's order matters:
 * AddSections needs the combo box, the pages menu and commands_ already built.
 */
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDBusConnection>
#include <QDate>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "collections/modCollections.h"
#include "contacts/ContactsSection.h"
#include "contacts/clsContacts.h"
#include "core/AppState.h"
#include "core/ErrorHandling.h"
#include "core/MessageService.h"
#include "core/modGeneral.h"
#include "diary/CReminders.h"
#include "records/CItemList.h"
#include "search/CFilter.h"
#include "ui/MainMenuRows.h"
#include "ui/SectionPanel.h"
#include "ui/UnloadAllForms.h"
#include "ui/WebLinksSection.h"
#include "ui/frmSplash.h"
#include "widgets/CurrentItemEditor.h"
#include "widgets/HelpFile.h"
#include "widgets/NotYetSection.h"
#include "widgets/WindowLayout.h"

namespace {
const char kModule[] = "frmMain";

const char kStyle[] = R"(
#picWelcome, .NotYet { background: #f6f3ea; }
#lblName { color: #23302a; font-size: 13pt; }
)";

// The welcome text is composed with CRLF breaks and kept so in welcome_; only the label's copy is
// changed to plain line feeds.
QString Crlf(const QString& text) {
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
}  // namespace

frmMain::~frmMain() = default;

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The panel gets all eight captions, Help and Exit included; the index it reports on a click
    // is a Section value, as SectionClicked compares it.
    panel_ = new SectionPanel(QStringList(std::begin(kSectionCaptions), std::end(kSectionCaptions)),
                              Help, central);
    connect(panel_, &SectionPanel::Clicked, this, &frmMain::SectionClicked);
    layout->addWidget(panel_);
    views_ = new QStackedWidget(central);
    views_->setObjectName(QStringLiteral("views"));
    // Added first so the home page takes stack index 0, HomeView; the loop then adds hosts in View
    // order, so a stack index equals its View value.
    views_->addWidget(BuildHomePage());
    for (int view = HomeView + 1; view < kViewCount; ++view) {
        auto* host = new QWidget(views_);
        host->setLayout(new QVBoxLayout);
        host->layout()->setContentsMargins(0, 0, 0, 0);
        // hosted_[HomeView] is left without host or section, which is why ShowView and closeEvent
        // check the section before using it.
        hosted_[view].host = host;
        views_->addWidget(host);
    }
    layout->addWidget(views_, 1);
    setCentralWidget(central);
    setStyleSheet(QString::fromLatin1(kStyle));
    // Menus and toolbar before AddSections: DetailsSection is given cmbOrderBy_ and mnuPages_, and
    // each section registers its commands into the table they fill.
    BuildMenus();
    BuildToolbar();
    RegisterHandlers();
    AddSections();
    resize(1024, 720);
    // The default size is set first, so saved geometry, when there is any, overrides it.
    WindowLayout(App().HomeFolder).RestoreGeometry(this);
    Form_Load();
}

// Each view of the window, by the place it takes in the view stack.
void frmMain::AddSections() {
    collections_ = new CollectionsSection;
    AddSection(CollectionsView, collections_);
    // The callback lets the details view put the same save question as this window.
    details_ =
        new DetailsSection(cmbOrderBy_, mnuPages_, [this] { return CheckIfItemNeedsSaved(); });
    // The editor the details view makes becomes the one CheckIfItemNeedsSaved asks about.
    connect(details_, &DetailsSection::ItemEditorMade, this, &frmMain::SetItemEditor);
    AddSection(DetailsView, details_);
    // Light until a collection opens; made now so that the windows it opens
    // for the guide already belong to this one.
    MakeView(DetailsView);
    AddSection(DiaryView,
               new NotYetSection(QStringLiteral("uscDiary1"), QStringLiteral("Diary"),
                                 QStringLiteral("The diary is not available in this version of "
                                                "Gaugemark yet. Your reminders are kept safe "
                                                "and are counted on the home page.")));
    contacts_ = new ContactsSection;
    AddSection(ContactsView, contacts_);
    webLinks_ = new WebLinksSection;
    AddSection(WebLinksView, webLinks_);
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

void frmMain::AddSection(View view, ::Section* section) {
    Hosted& slot = hosted_[view];
    const bool shown = CurrentView() == view;
    // Replacing a section: the old one is told it is left if its view is on screen, its built view
    // is deleted from the host, and the section itself is deleted.
    if (slot.section) {
        if (shown) {
            slot.section->Left();
        }
        qDeleteAll(slot.host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        delete slot.section;
    }
    section->setParent(this);
    slot.section = section;
    // Reset so the next MakeView builds the new section's view into the emptied host.
    slot.made = false;
    section->RegisterCommands(commands_);
    connect(section, &::Section::WebAddressChosen, this, &frmMain::WebSiteClicked);
    connect(section, &::Section::EmailAddressChosen, this, &frmMain::EmailClicked);
    connect(section, &::Section::ItemChosen, this, &frmMain::OpenItem);
    // The view is captured by value, so a section always asks for the view it was added at.
    connect(section, &::Section::ShowRequested, this, [this, view] { ShowView(view); });
    connect(section, &::Section::TitleChanged, this, &QWidget::setWindowTitle);
    connect(section, &::Section::StatusChanged, this, [this](const QString& text) {
        // Painted at once: long work follows before the window gets back to
        // its events.
        statusBar()->showMessage(text);
        statusBar()->repaint();
    });
    connect(section, &::Section::ToolChosen, this, [this](const QString& name) {
        // As a click on the entry: nothing while it is off. The list of
        // pages stays usable while the menu is refreshed.
        const QAction* action = commands_.Action(name);
        // Dispatched when the name has no action, when its action is enabled, or when it names a
        // page of the item list even though its menu entry is off.
        if (!action || action->isEnabled() || CItemList::IsPageKey(name)) {
            Dispatch(name);
        }
    });
    // A section put in place of the view on screen is built and entered at once, so the screen
    // never stays empty.
    if (shown) {
        EnterView(view);
    }
}

QMenu* frmMain::AddMenu(const QString& name, const QString& caption) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    // Entries not built yet say so in their tip.
    menu->setToolTipsVisible(true);
    // The menu is registered under its own name through its menu action, so it can be switched on
    // and off like any tool.
    commands_.Register(name, menu->menuAction());
    // Opening a menu is all it does; its entries follow it on and off.
    commands_.SetHandler(name, [] {});
    return menu;
}

QAction* frmMain::AddTool(QMenu* menu, const QString& name, const QString& caption,
                          QKeySequence::StandardKey key) {
    auto* action = new QAction(caption, this);
    // With the default UnknownKey no shortcut is set.
    action->setShortcuts(key);
    if (key == QKeySequence::Quit && action->shortcuts().isEmpty()) {
        // Some desktops leave quitting to the window's close key; the menu
        // still offers the usual one.
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
    // Menu tools are registered under their menu's name; toolbar tools have none.
    commands_.Register(name, action, menu ? menu->objectName() : QString());
    // The name is captured by value; every trigger of any built action goes through Dispatch,
    // never straight to a handler.
    connect(action, &QAction::triggered, this, [this, name] { Dispatch(name); });
    if (menu) {
        menu->addAction(action);
    }
    return action;
}

void frmMain::BuildMenus() {
    QMenu* menu = nullptr;
    // Line and tool rows attach to the most recent Menu row, so the table has to open with a Menu
    // row.
    for (const MainMenuRow& row : kMainMenuRows) {
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromLatin1(row.caption);
        if (row.kind == MainMenuRow::Menu) {
            menu = AddMenu(name, caption);
        } else if (row.kind == MainMenuRow::Line) {
            menu->addSeparator();
        } else {
            QAction* action = AddTool(menu, name, caption, row.key);
            action->setCheckable(row.kind == MainMenuRow::Ticked);
        }
    }
    // Found by object name among the menus just built; it stays null if no Menu row is named
    // mnuPages.
    mnuPages_ = findChild<QMenu*>(QStringLiteral("mnuPages"));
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
    // The combo box is registered through the action addWidget returns, so enabling that action
    // governs the box.
    commands_.Register(QStringLiteral("cmbOrderBy"), toolbar_->addWidget(cmbOrderBy_));
    cmbOrderBy_->setEnabled(true);  // the toolbar action governs it
    for (const auto& [name, caption] : {std::pair{"btnAZ", "A-Z"}, std::pair{"btnZA", "Z-A"}}) {
        QAction* action = AddTool(nullptr, QString::fromLatin1(name), QString::fromLatin1(caption));
        action->setCheckable(true);
        toolbar_->addAction(action);
    }
    toolbar_->addSeparator();
    toolbar_->addAction(AddTool(nullptr, QStringLiteral("btnHelp"), QStringLiteral("Help")));
    // Saving the item is the toolbar's alone; the standard key reaches it.
    commands_.Action(QStringLiteral("btnApply"))->setShortcuts(QKeySequence::Save);
}

void frmMain::RegisterHandlers() {
    commands_.SetHandler(
        QStringLiteral("mnuFileExit"),
        [this] {
            // Dispatch has set IsBusy before running this handler, and closeEvent refuses to close
            // while busy, so it is cleared first.
            App().IsBusy = false;
            close();
        },
        true);
    commands_.SetHandler(QStringLiteral("mnuHelpAbout"), [this] { ShowAbout(); });
    commands_.SetHandler(QStringLiteral("mnuHelpHomepage"), [] {
        // The home page entry only leaves a trace entry.
        TraceEntry(QString::fromLatin1(kModule), QStringLiteral("SwitchToHomepage"));
    });
    commands_.SetHandler(QStringLiteral("mnuContents"), [this] { OpenHelp(); });
    commands_.SetHandler(QStringLiteral("btnHelp"), [this] { OpenHelp(); });
    // Only these File and Help entries are switched on here; every other entry stays as the
    // sections set it.
    commands_.SetEnabled(
        {QStringLiteral("mnuFile"), QStringLiteral("mnuFileExit"), QStringLiteral("mnuHelp"),
         QStringLiteral("mnuContents"), QStringLiteral("mnuHelpHomepage"),
         QStringLiteral("mnuHelpAbout"), QStringLiteral("btnHelp")},
        true);
}

void frmMain::Form_Load() {
    Guarded(kModule, "Form_Load", [this] {
        setWindowTitle(kAppTitle);
        welcome_ = WelcomeText();
        lblName_->setText(Crlf(welcome_));
        ShowUnactionedReminders();
        // Set last inside the guarded body, so a failure earlier in loading leaves LoadComplete
        // false.
        loadComplete_ = true;
    });
}

void frmMain::ShowUnactionedReminders() {
    Guarded(kModule, "ShowUnactionedReminders", [this] {
        // The notice is added to the welcome text using the count of reminders due today.
        welcome_ = WithReminderNotice(welcome_, CReminders::CountDue(QDate::currentDate()));
        lblName_->setText(Crlf(welcome_));
    });
}

frmMain::View frmMain::CurrentView() const {
    // Valid only because stack indexes and View values match, as the constructor builds them.
    return static_cast<View>(views_->currentIndex());
}

void frmMain::ShowView(View view) {
    const View before = CurrentView();
    if (before == view) {
        return;
    }
    // The home view has no section, so leaving it needs no call.
    if (hosted_[before].section) {
        hosted_[before].section->Left();
    }
    EnterView(view);
}

void frmMain::EnterView(View view) {
    // The view is built before it is made current, and Entered follows the switch so the section
    // starts with its view on screen.
    MakeView(view);
    views_->setCurrentIndex(view);
    if (::Section* next = hosted_[view].section) {
        next->Entered();
    }
}

void frmMain::MakeView(View view) {
    Hosted& slot = hosted_[view];
    if (slot.section && !slot.made) {
        // Each section's View is asked for once; made stops a second copy being added to the host.
        slot.host->layout()->addWidget(slot.section->View(slot.host));
        slot.made = true;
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
    // Any failure while asking or saving gives "Cancel", so an error keeps the user where they
    // are.
    return GuardedOr(kModule, "CheckIfItemNeedsSaved", QStringLiteral("Cancel"), [this] {
        QString result = QStringLiteral("No");
        // No editor, no current item or an unchanged item needs no question and answers "No".
        if (!itemEditor_ || !itemEditor_->HasCurrentItem() || !itemEditor_->CurrentItemChanged()) {
            return result;
        }
        result = MessageService::Instance().ShowMessage(
            QStringLiteral("Warning"),
            QStringLiteral("Do you want to save changes to item '") +
                itemEditor_->CurrentItemTitle() + QStringLiteral("'?"),
            QString(), true, true, false, true);
        if (result == QStringLiteral("Yes")) {
            // A save that fails turns "Yes" into "Cancel", so the caller does not move on and lose
            // the changes.
            if (!itemEditor_->SaveCurrentItem()) {
                result = QStringLiteral("Cancel");
            }
        } else if (result == QStringLiteral("No")) {
            itemEditor_->CancelCurrentItemChanges();
        }
        // After either "Yes" or "No" the editor starts editing the item again.
        if (result != QStringLiteral("Cancel")) {
            itemEditor_->RestartEditing();
        }
        return result;
    });
}

void frmMain::Dispatch(const QString& toolName) {
    AppState& app = App();
    // The busy flag blocks re-entry: a tool triggered while a handler runs, for example during
    // processed events, is dropped rather than queued.
    if (app.IsLoading || app.IsBusy) {
        return;
    }
    app.IsBusy = true;
    Guarded(kModule, "ActiveBar1_ToolClick", [this, &toolName] {
        // Page keys go straight to the details view, bypassing the command table and its save
        // question.
        if (CItemList::IsPageKey(toolName)) {
            details_->PageChosen(toolName);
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
    // Cleared after Guarded returns, whether the handler finished or failed inside it.
    app.IsBusy = false;
}

void frmMain::SectionClicked(int index) {
    Guarded(kModule, "cmdButton_Click", [this, index] {
        AppState& app = App();
        // Clicking the section already shown does nothing.
        if (app.IsLoading || app.IsBusy || index == currentSection_) {
            return;
        }
        // Help opens beside whatever is shown, so only the item is asked about.
        if (index == Help ? CheckIfItemNeedsSaved() == QStringLiteral("Cancel") : !MayLeave()) {
            panel_->Refuse(index);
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
    // Inventory, Layouts and Spotting are indexes 0 to 2, each opened by the collections view.
    if (index <= Spotting) {
        // Only these sections are kinds of collection; theirs is the view
        // that opens them.
        collections_->ShowKind(index);
    } else {
        // Indexed by the section minus Diary: Diary 3 gives 0, DiaryView; WWW 5 gives 2,
        // WebLinksView. Help and Exit never get here, as SectionClicked handles them first.
        static constexpr View kViewOf[] = {DiaryView, ContactsView, WebLinksView};
        setWindowTitle(kAppTitle + QStringLiteral(" - ") + kSectionCaptions[index]);
        ShowView(kViewOf[index - Diary]);
    }
    MarkSection(index);
}

void frmMain::MarkSection(int index) {
    currentSection_ = index;
    panel_->Mark(index);
}

void frmMain::OpenItem(qint32 collectionId, qint32 itemId) {
    Guarded(kModule, "OpenItem", [this, collectionId, itemId] {
        AppState& app = App();
        if (app.IsLoading || app.IsBusy || !MayLeave()) {
            return;
        }
        // The collection is only reopened when another view is shown or another collection is
        // open; the section it returns becomes the marked one.
        if (CurrentView() != DetailsView || app.CurrentCollectionID != collectionId) {
            MarkSection(collections_->OpenCollectionOf(collectionId));
        }
        // An item with no page key is not in the filtered list.
        if (ItemList().PageKeyFor(ItemList().PositionOf(itemId)).isEmpty()) {
            // Hidden by the filter: the whole collection is shown again.
            ClearCurrentFilter();
        }
        details_->ShowItem(itemId);
    });
}

QString frmMain::HelpFilePath() {
    return ::HelpFilePath();
}

void frmMain::OpenHelp() {
    Guarded(kModule, "OpenHelp", [] { OpenHelpFile(); });
}

QString frmMain::WebLinksAddress() const {
    return webLinks_->Address();
}

void frmMain::OfferContactsOnBus() {
    Guarded(kModule, "OfferContactsOnBus", [this] {
        // Only where the desktop runs a session bus: none is started for us.
        if (!contacts_ || !qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
            return;
        }
        // The bus entry is parented to this window; asking for the address book raises the window
        // and goes through SectionClicked, so the usual leave and save questions apply.
        auto* entry = new clsContacts(
            contacts_,
            [this] {
                showNormal();
                raise();
                activateWindow();
                SectionClicked(Contacts);
            },
            this);
        entry->Register(QDBusConnection::sessionBus());
    });
}

void frmMain::EmailClicked(const QString& address) {
    Guarded(kModule, "EmailClicked", [&address] {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        const bool opened = QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + address));
        // The cursor is restored before any message, so the notice is not shown under the busy
        // cursor.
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
        // Already on the WWW view nothing is asked; any other view must allow leaving first.
        if (CurrentView() != WebLinksView && !MayLeave()) {
            return;
        }
        MarkSection(WWW);
        setWindowTitle(kAppTitle + QStringLiteral(" - WWW"));
        ShowView(WebLinksView);
        // Lets the switched view paint before the address starts loading.
        QApplication::processEvents();
        webLinks_->Load(address);
    });
}

frmSplash* frmMain::ShowAbout() {
    auto* about = new frmSplash(this);
    // The dialog deletes itself once closed; the returned pointer is only good until then.
    about->setAttribute(Qt::WA_DeleteOnClose);
    connect(about, &frmSplash::SaveQuestionNeeded, this,
            [this](QString* answer) { *answer = CheckIfItemNeedsSaved(); });
    connect(about, &QDialog::finished, this, [this, about] {
        // When the dialog launched a backup the main window closes, still passing the questions in
        // closeEvent.
        if (about->BackupLaunched()) {
            close();
        }
    });
    about->open();
    return about;
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Closing is refused while loading or busy, or when the user chooses to stay.
    if (App().IsLoading || App().IsBusy || !MayLeave()) {
        event->ignore();
        return;
    }
    if (::Section* current = hosted_[CurrentView()].section) {
        current->Left();
    }
    WindowLayout layout(App().HomeFolder);
    layout.SaveGeometry(this);
    // Details sizes are written only when the details view has any, leaving earlier saved sizes as
    // they were otherwise.
    if (!details_->DetailsSizes().isEmpty()) {
        layout.SaveDetailsSizes(details_->DetailsSizes());
    }
    UnloadAllForms();
    event->accept();
    // Quitting follows unloading the other windows, so the program ends even if some window would
    // keep it running.
    QCoreApplication::quit();
}
