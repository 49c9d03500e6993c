/*
 * Checks that the main window's commands follow what is on screen. A Fixture lays out a home
 * folder, sends file addresses to a counter so nothing opens in the desktop's own programs, makes
 * two inventory collections and shows the main window; each test builds its own Fixture, and init
 * replaces the shared filter before every test so that order or narrowing cannot carry over. The
 * name lists group the commands by when they must be enabled: always, with a collection open, with
 * an inventory collection open, and only when the collection has items. EnabledTools reads the
 * current state, and the tests compare it with sums of these lists after each move between
 * sections and pages.
 */
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QMenu>

#include "MainWindowSteps.h"
#include "PagesMenuSteps.h"
#include "TestHome.h"
#include "core/HomeFolder.h"
#include "core/MessageService.h"
#include "core/modGeneral.h"
#include "display/uscItemForm.h"
#include "records/CItem.h"
#include "records/CItemList.h"
#include "search/CFilter.h"
#include "collections/ItemNavigator.h"

namespace {
// Enabled in every state, including before anything is opened.
const QStringList kAlways = {"mnuFile",         "mnuFileExit",  "mnuHelp", "mnuContents",
                             "mnuHelpHomepage", "mnuHelpAbout", "btnHelp"};
// Enabled with any collection open, even one with no items, and also in the Layouts section.
const QStringList kCollection = {"mnuClose",
                                 "mnuGettingStarted",
                                 "mnuItems",
                                 "mnuFileNewItem",
                                 "btnAdd",
                                 "mnuConfigure",
                                 "mnuConfigureCategories",
                                 "mnuConfigureSubCategories",
                                 "mnuConfigureMedium",
                                 "mnuConfigureLocations",
                                 "mnuConfigureArtistLibrary",
                                 "mnuConfigureFilter",
                                 "btnFilter",
                                 "mnuConfigureUseWebDisplay",
                                 "mnuPref",
                                 "mnuPrefItemScroller",
                                 "mnuPrefCaptions",
                                 "mnuPrefUseWebDisplay",
                                 "mnuSearch",
                                 "mnuToolsSearch",
                                 "cmbOrderBy",
                                 "btnAZ",
                                 "btnZA"};
// Enabled with an inventory collection open, but not in any section of the step list below.
const QStringList kChooseCollection = {"mnuConfigureCollections", "btnCollections"};
// Enabled only while the open collection has items.
const QStringList kWithItems = {"mnuMedia",
                                "mnuMultiAddPhotograph",
                                "mnuMultiAddDocument",
                                "mnuMultiAddVideoClip",
                                "mnuMultiAddVoiceRecording",
                                "mnuPages",
                                "mnuFileDeleteItem",
                                "mnuPrint",
                                "btnPrint",
                                "mnuSearchandReport",
                                "btnSearch",
                                "mnuTextSearch",
                                "btnTextualSearch"};
// Commands whose tooltip must say they are not built yet; with the list empty, the tooltip loop
// below checks nothing.
const QStringList kNotYet = {};

// Sorting both sides lets lists be compared whatever order the commands were registered or added
// together in.
QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

// The enabled tools, item pages left out.
QStringList EnabledTools(frmMain& main) {
    QStringList enabled;
    for (const QString& name : main.Commands().Names()) {
        // Page entries are named by page keys and left out, since how many there are depends on
        // the size of the list.
        if (!CItemList::IsPageKey(name) && main.Commands().Action(name)->isEnabled()) {
            enabled << name;
        }
    }
    return Sorted(enabled);
}

QList<QAction*> PageEntries(frmMain& main) {
    return OpenPagesMenu(main);
}

// Catches what would otherwise open in the desktop's own programs.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // How many file addresses were routed here instead of to the desktop.
    int opened = 0;
public Q_SLOTS:
    void open(const QUrl&) { ++opened; }
};

QList<std::pair<QString, QString>> Locos(int count) {
    QList<std::pair<QString, QString>> items;
    for (int i = 1; i <= count; ++i) {
        // Running numbers in the opposite order to the titles.
        items.append({QString("Loco %1").arg(i, 3, 10, QChar('0')),
                      QString("N%1").arg(100 - i, 3, 10, QChar('0'))});
    }
    return items;
}

struct Fixture {
    Fixture() {
        HomeFolder::LayResources(home.Path());
        // Every file address goes to catcher.open instead of the desktop; the destructor removes
        // the handler so later tests get the default back.
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        // Collection 20 is given no items of its own and 21 gets thirty locos, which makes two
        // pages of the list.
        MakeInventory(20, "Big Four");
        MakeInventory(21, "Regions", Locos(30));
        ShowMain(main);
    }
    ~Fixture() { QDesktopServices::unsetUrlHandler("file"); }
    // Members are built in the order declared, home first; the constructor body runs only after
    // all three, main included, exist.
    TestHome home;
    UrlCatcher catcher;
    frmMain main;
};
}  // namespace

class TestCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test slot, so every test starts with the default order and no narrowing.
    void init() { App().CurrentFilter = std::make_unique<CFilter>(); }
    void commandsFollowTheView();
    void everyBuiltCommandRuns();
    void webDisplaySwitchesAndStays();
    void orderSurvivesSectionsAndConfigure();
};

// Section by section, only what acts on what is shown can be clicked; what
// is not built yet is off and says so.
void TestCommands::commandsFollowTheView() {
    Fixture f;
    frmMain& main = f.main;
    QCOMPARE(EnabledTools(main), Sorted(kAlways));
    for (const QString& name : kNotYet) {
        // Each command not built yet carries the kNotYet tooltip, and a built one such as New Item
        // must not.
        QCOMPARE(main.Commands().Action(name)->toolTip(), CommandTable::kNotYet);
    }
    QVERIFY(main.Commands().Action("mnuFileNewItem")->toolTip() != CommandTable::kNotYet);

    QVERIFY(OpenFromPage(main, frmMain::Inventory, 20));
    QCOMPARE(EnabledTools(main), Sorted(kAlways + kCollection + kChooseCollection));
    // Kept so that reopening the collection after the WWW section can be checked to bring the
    // inventory type back.
    const int inventoryType = App().CurrentCollectionType;

    // Back on the collections page nothing acts on the collection left.
    main.findChild<QAction*>("btnCollections")->trigger();
    QCOMPARE(main.CurrentView(), frmMain::CollectionsView);
    QCOMPARE(EnabledTools(main), Sorted(kAlways));

    QVERIFY(OpenFromPage(main, frmMain::Inventory, 21));
    QCOMPARE(EnabledTools(main), Sorted(kAlways + kCollection + kChooseCollection + kWithItems));
    // Thirty items make two page entries, and the last one is enabled because it has items.
    QCOMPARE(PageEntries(main).size(), 2);
    QVERIFY(PageEntries(main).last()->isEnabled());

    struct Step {
        int section;
        QStringList enabled;
    };
    const QList<Step> steps = {
        {frmMain::Layouts, kAlways + kCollection},
        {frmMain::Diary, kAlways},
        {frmMain::Layouts, kAlways + kCollection},
        {frmMain::Contacts, kAlways},
        {frmMain::WWW, kAlways},
        {frmMain::Layouts, kAlways + kCollection},
        {frmMain::Spotting, kAlways},
        {frmMain::Layouts, kAlways + kCollection},
    };
    // Layouts alternates with each other section, so every switch is checked both away from a
    // collection section and back to it.
    for (const Step& step : steps) {
        ClickSection(main, step.section);
        QCOMPARE(main.CurrentSection(), step.section);
        QCOMPARE(EnabledTools(main), Sorted(step.enabled));
        for (QAction* page : PageEntries(main)) {
            QVERIFY(!page->isEnabled());  // the layouts collection is empty
        }
    }

    // The toolbar's Add on a page with no collection adds nothing anywhere,
    // and the section is no collection type.
    ClickSection(main, frmMain::WWW);
    const int items = App().Db().Scalar("SELECT COUNT(*) FROM Items").toInt();
    // With no collection shown, Add opens no window and adds no row, and the WWW section keeps
    // collection type 1.
    QVERIFY(DialogsOpenedBy(main.findChild<QAction*>("btnAdd")).isEmpty());
    QCOMPARE(App().Db().Scalar("SELECT COUNT(*) FROM Items").toInt(), items);
    QCOMPARE(App().CurrentCollectionType, 1);
    ClickSection(main, frmMain::Help);
    // Help opens one file address, counted once by the catcher, and leaves the section and
    // collection type as WWW set them.
    QCOMPARE(f.catcher.opened, 1);
    QCOMPARE(App().CurrentCollectionType, 1);
    QCOMPARE(main.CurrentSection(), int(frmMain::WWW));
    QVERIFY(OpenFromPage(main, frmMain::Inventory, 21));
    QCOMPARE(App().CurrentCollectionType, inventoryType);
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

// Each built command of a collection with items, clicked through its menu
// entry or button, does its work.
void TestCommands::everyBuiltCommandRuns() {
    Fixture f;
    frmMain& main = f.main;
    QVERIFY(OpenFromPage(main, frmMain::Inventory, 21));
    // The first item of the page opens in the form.
    QVERIFY(WaitUntil([&] { return main.ItemForm()->GetCurrentChattel() != nullptr; }));

    // Each command paired with the one window class it must open; after every one the details view
    // must still be showing.
    const std::pair<const char*, const char*> windows[] = {
        {"mnuFileNewItem", "frmNewItem"},
        {"btnAdd", "frmNewItem"},
        {"mnuConfigureCategories", "frmListEditor"},
        {"mnuConfigureSubCategories", "frmListEditor"},
        {"mnuConfigureMedium", "frmListEditor"},
        {"mnuConfigureLocations", "frmListEditor"},
        {"mnuConfigureArtistLibrary", "frmArtistLibrary"},
        {"mnuConfigureFilter", "frmFilter"},
        {"btnFilter", "frmFilter"},
        {"mnuSearchandReport", "frmSearch"},
        {"mnuToolsSearch", "frmSearch"},
        {"btnSearch", "frmSearch"},
        {"mnuMultiAddPhotograph", "frmMedia"},
        {"mnuMultiAddDocument", "frmMedia"},
        {"mnuMultiAddVideoClip", "frmMedia"},
        {"mnuMultiAddVoiceRecording", "frmMedia"},
        {"mnuPrefItemScroller", "frmConfigScroller"},
        {"mnuPrefCaptions", "frmCaptions"},
        {"mnuGettingStarted", "frmGettingStarted"},
        {"mnuHelpAbout", "frmSplash"},
        {"mnuPrint", "frmReports"},
        {"btnPrint", "frmReports"},
    };
    for (const auto& [tool, window] : windows) {
        QCOMPARE(DialogsOpenedBy(main.findChild<QAction*>(tool)), QStringList{window});
        QCOMPARE(main.CurrentView(), frmMain::DetailsView);
    }

    // Delete asks first; No keeps the item.
    MessageService::Instance().QueueAnswer("No");
    main.findChild<QAction*>("mnuFileDeleteItem")->trigger();
    QCOMPARE(MessageService::Instance().History().last().text,
             QString("Are you sure you wish to delete this item?"));
    QCOMPARE(ItemList().Count(), 30);

    // Z-A and A-Z set the shared sort direction to DESC and ASC.
    main.findChild<QAction*>("btnZA")->trigger();
    QCOMPARE(App().SortDirection, QString("DESC"));
    main.findChild<QAction*>("btnAZ")->trigger();
    QCOMPARE(App().SortDirection, QString("ASC"));
    // The last page entry selects the second page in the tree; Close then goes back to the first
    // page key and keeps the details view.
    PageEntries(main).last()->trigger();
    QCOMPARE(main.Navigator()->SelectedKey(), QString("P000026000030"));
    main.findChild<QAction*>("mnuClose")->trigger();
    QCOMPARE(main.CurrentView(), frmMain::DetailsView);
    QCOMPARE(main.Navigator()->SelectedKey(), QString("P000001000025"));
    ClickSection(main, frmMain::Diary);
    // In the Diary section no collection or item command opens a window, and the diary view stays.
    for (const QString& tool : kCollection + kWithItems) {
        QVERIFY2(DialogsOpenedBy(main.findChild<QAction*>(tool)).isEmpty(), qPrintable(tool));
    }
    QCOMPARE(main.CurrentView(), frmMain::DiaryView);
    QVERIFY(MessageService::Instance().Errors().isEmpty());
}

// Either entry switches the page beside the form; both show the setting,
// and the next run starts with it.
void TestCommands::webDisplaySwitchesAndStays() {
    Fixture f;
    frmMain& main = f.main;
    QVERIFY(OpenFromPage(main, frmMain::Inventory, 21));
    // The pane beside the form; it is visible exactly when UseHTMLDisplay is on.
    QWidget* pane = main.findChild<QWidget*>("SCROLLER");
    const bool was = App().UseHTMLDisplay;
    QCOMPARE(pane->isVisible(), was);
    // Either entry flips the setting, and afterwards both checkmarks, the pane and the stored
    // value read by GetUseHTMLScroller must all agree.
    for (const char* tool : {"mnuConfigureUseWebDisplay", "mnuPrefUseWebDisplay"}) {
        const bool before = App().UseHTMLDisplay;
        main.findChild<QAction*>(tool)->trigger();
        QCOMPARE(App().UseHTMLDisplay, !before);
        QCOMPARE(pane->isVisible(), !before);
        QCOMPARE(main.findChild<QAction*>("mnuConfigureUseWebDisplay")->isChecked(), !before);
        QCOMPARE(main.findChild<QAction*>("mnuPrefUseWebDisplay")->isChecked(), !before);
        QCOMPARE(GetUseHTMLScroller(), !before);
    }
    // Two flips brought back the starting value, so this third one turns it over again; the pane
    // must then have a width greater than zero.
    main.findChild<QAction*>("mnuConfigureUseWebDisplay")->trigger();
    QVERIFY(pane->width() > 0);
    // What the page shows is the open page of the list.
    QCOMPARE(main.OpenPageContent().Entries.size(), 25);
}

// The order chosen stays through another section and through the
// collections page; only the narrowing of a filter goes.
void TestCommands::orderSurvivesSectionsAndConfigure() {
    Fixture f;
    frmMain& main = f.main;
    QVERIFY(OpenFromPage(main, frmMain::Inventory, 21));
    auto* combo = main.findChild<QComboBox*>("cmbOrderBy");
    // findText gives -1 when no entry has that text, which the next check rejects.
    const int target = combo->findText("Inventory No");
    QVERIFY(target >= 0);
    combo->setFocus();
    // Arrow keys move one entry per press toward the target, so the change comes through the
    // combo's own key handling as it would for a user.
    const Qt::Key key = target > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up;
    while (combo->currentIndex() != target) {
        QTest::keyClick(combo, key);
    }
    // By inventory number N070 is the lowest, so Loco 030 leads the page.
    QCOMPARE(main.OpenPageContent().Entries.first().Caption, QString("Loco 030"));

    // The combo text, the filter's order and the first caption must all still agree.
    const auto orderKept = [&] {
        return combo->currentText() == "Inventory No" &&
               App().CurrentFilter->OrderBy() == CFilter::InventoryNumber &&
               main.OpenPageContent().Entries.first().Caption == "Loco 030";
    };
    ClickSection(main, frmMain::Diary);
    QVERIFY(OpenFromPage(main, frmMain::Inventory, 21));
    QVERIFY(orderKept());
    // A trip through the collections page must keep the order as well.
    main.findChild<QAction*>("mnuConfigureCollections")->trigger();
    QVERIFY(OpenFromPage(main, frmMain::Inventory, 21));
    QVERIFY(orderKept());
}

QTEST_MAIN(TestCommands)
#include "test_ui_commands.moc"
